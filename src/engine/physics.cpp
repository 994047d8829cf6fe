// Box overlaps and contact-enter delivery. Pairs are keyed by the two colliders' creation
// ordinals, so the frame's contacts come out sorted and a replay delivers them identically.
#include "platform/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace engine {

using platform::Vec3;

void BoxCollider::worldBounds(Vec3& min, Vec3& max) const {
    const platform::Mat4& w = node().transform().worldMatrix();
    Vec3 c = w.transformPoint(center);
    Vec3 scale{std::hypot(w.m[0], w.m[1], w.m[2]), std::hypot(w.m[4], w.m[5], w.m[6]),
               std::hypot(w.m[8], w.m[9], w.m[10])};
    Vec3 half{size.x * scale.x * 0.5f, size.y * scale.y * 0.5f, size.z * scale.z * 0.5f};
    min = c - half;
    max = c + half;
}

void BoxCollider::onCreate() { physics().add(this); }
void BoxCollider::onDestroy() { physics().remove(this); }

void Physics::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    if (collide) {
        layerMask_[a] |= 1u << b;
        layerMask_[b] |= 1u << a;
    } else {
        layerMask_[a] &= ~(1u << b);
        layerMask_[b] &= ~(1u << a);
    }
}

bool Physics::layersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    return (layerMask_[a] >> b) & 1u;
}

void Physics::add(BoxCollider* collider) {
    collider->order_ = nextOrder_++;
    colliders_.push_back({collider, {}, {}});
    if (byOrder_.size() <= collider->order_) byOrder_.resize(collider->order_ + 1);
    byOrder_[collider->order_] = collider;
}

void Physics::remove(BoxCollider* collider) {
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                    [collider](const Entry& e) { return e.collider == collider; }),
                     colliders_.end());
    if (collider->order_ < byOrder_.size()) byOrder_[collider->order_].reset();
}

std::size_t Physics::colliderCount() const { return colliders_.size(); }

void Physics::clear() {
    colliders_.clear();
    touching_.clear();
    byOrder_.clear();
}

void Physics::step(Scene& scene) {
    touchingNow_.clear();
    for (Entry& e : colliders_) {
        if (e.collider->isActiveAndEnabled()) {
            e.collider->worldBounds(e.min, e.max);
        } else {
            e.min = {1, 1, 1};  // an empty box meets nothing
            e.max = {0, 0, 0};
        }
    }
    const std::size_t n = colliders_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& a = colliders_[i];
        if (a.min.x > a.max.x) continue;
        const std::uint32_t mask = layerMask_[a.collider->layer & (kLayerCount - 1)];
        if (!mask) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            const Entry& b = colliders_[j];
            if (!((mask >> (b.collider->layer & (kLayerCount - 1))) & 1u)) continue;
            if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.z < b.min.z || b.max.z < a.min.z ||
                a.max.y < b.min.y || b.max.y < a.min.y) {
                continue;
            }
            std::uint32_t lo = std::min(a.collider->order_, b.collider->order_);
            std::uint32_t hi = std::max(a.collider->order_, b.collider->order_);
            touchingNow_.push_back((static_cast<std::uint64_t>(lo) << 32) | hi);
        }
    }
    std::sort(touchingNow_.begin(), touchingNow_.end());
    entering_.clear();
    std::set_difference(touchingNow_.begin(), touchingNow_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(entering_));
    touching_.swap(touchingNow_);
    for (std::uint64_t key : entering_) {
        auto lo = static_cast<std::uint32_t>(key >> 32);
        auto hi = static_cast<std::uint32_t>(key & 0xffffffffu);
        BoxCollider* a = lo < byOrder_.size() ? byOrder_[lo].get() : nullptr;
        BoxCollider* b = hi < byOrder_.size() ? byOrder_[hi].get() : nullptr;
        if (!a || !b) continue;
        // Each component of either node hears once about the other node's collider.
        Node& na = a->node();
        Node& nb = b->node();
        for (std::size_t i = 0; i < na.components().size(); ++i) {
            Component* c = na.components()[i].get();
            if (c != a) scene.deliverContact(*c, *b);
        }
        for (std::size_t i = 0; i < nb.components().size(); ++i) {
            Component* c = nb.components()[i].get();
            if (c != b) scene.deliverContact(*c, *a);
        }
    }
}

Physics& physics() {
    static Physics fallback;
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->physics() : fallback;
}

}  // namespace engine
