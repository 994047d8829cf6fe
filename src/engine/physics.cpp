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
    // Room for every collider in every list now, while objects are being created, so the
    // frames of a run never grow them.
    if (colliders_.size() <= touching_.capacity()) return;
    const std::size_t room = colliders_.size() * 2;
    for (auto& bucket : byLayer_) bucket.reserve(room);
    touching_.reserve(room);
    touchingNow_.reserve(room);
    entering_.reserve(room);
}

void Physics::remove(BoxCollider* collider) {
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                    [collider](const Entry& e) { return e.collider == collider; }),
                     colliders_.end());
    if (collider->order_ < byOrder_.size()) byOrder_[collider->order_].reset();
}

std::size_t Physics::colliderCount() const { return colliders_.size(); }

BoxCollider* Physics::overlapPoint2D(platform::Vec2 point, int layer) const {
    BoxCollider* best = nullptr;
    for (const Entry& e : colliders_) {
        BoxCollider* c = e.collider;
        if (c->layer != layer || !c->isActiveAndEnabled()) continue;
        if (best && best->order_ < c->order_) continue;
        Vec3 min, max;
        c->worldBounds(min, max);
        if (point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y) best = c;
    }
    return best;
}

void Physics::clear() {
    colliders_.clear();
    touching_.clear();
    byOrder_.clear();
}

void Physics::step(Scene& scene) {
    touchingNow_.clear();
    for (auto& bucket : byLayer_) bucket.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Entry& e = colliders_[i];
        if (!e.collider->isActiveAndEnabled()) continue;
        e.collider->worldBounds(e.min, e.max);
        byLayer_[static_cast<std::size_t>(e.collider->layer & (kLayerCount - 1))].push_back(static_cast<std::uint32_t>(i));
    }
    // Only layers that meet are compared: a runner against the road's objects, not the
    // objects against each other.
    for (int la = 0; la < kLayerCount; ++la) {
        const auto& a = byLayer_[static_cast<std::size_t>(la)];
        if (a.empty() || !layerMask_[la]) continue;
        for (int lb = la; lb < kLayerCount; ++lb) {
            if (!((layerMask_[la] >> lb) & 1u)) continue;
            const auto& b = byLayer_[static_cast<std::size_t>(lb)];
            for (std::size_t i = 0; i < a.size(); ++i) {
                const Entry& ea = colliders_[a[i]];
                for (std::size_t j = la == lb ? i + 1 : 0; j < b.size(); ++j) {
                    const Entry& eb = colliders_[b[j]];
                    if (ea.max.x < eb.min.x || eb.max.x < ea.min.x || ea.max.z < eb.min.z || eb.max.z < ea.min.z ||
                        ea.max.y < eb.min.y || eb.max.y < ea.min.y) {
                        continue;
                    }
                    std::uint32_t lo = std::min(ea.collider->order_, eb.collider->order_);
                    std::uint32_t hi = std::max(ea.collider->order_, eb.collider->order_);
                    touchingNow_.push_back((static_cast<std::uint64_t>(lo) << 32) | hi);
                }
            }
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
