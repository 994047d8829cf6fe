// Box overlaps and contact-enter delivery. Pairs are keyed by the two colliders' creation
// ordinals, so the frame's contacts come out sorted and a replay delivers them identically.
#include "engine/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/scene.h"

namespace engine {

using engine::Vec3;

void BoxCollider::worldBounds(Vec3& min, Vec3& max) const {
    const Transform& t = node().transform();
    const std::uint32_t version = t.worldVersion();
    Cache& k = cache_;
    if (k.valid && k.worldVersion == version && k.center == center && k.size == size) {
        min = k.min;
        max = k.max;
        return;
    }
    const engine::Mat4& w = t.worldMatrix();
    const float linear[9] = {w.m[0], w.m[1], w.m[2], w.m[4], w.m[5], w.m[6], w.m[8], w.m[9], w.m[10]};
    if (!k.scaleValid || !std::equal(linear, linear + 9, k.linear)) {
        std::copy(linear, linear + 9, k.linear);
        k.scale = {std::hypot(w.m[0], w.m[1], w.m[2]), std::hypot(w.m[4], w.m[5], w.m[6]),
                   std::hypot(w.m[8], w.m[9], w.m[10])};
        k.scaleValid = true;
    }
    Vec3 c = w.transformPoint(center);
    Vec3 half{size.x * k.scale.x * 0.5f, size.y * k.scale.y * 0.5f, size.z * k.scale.z * 0.5f};
    min = c - half;
    max = c + half;
    k.worldVersion = version;
    k.center = center;
    k.size = size;
    k.min = min;
    k.max = max;
    k.valid = true;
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

void Physics::add(BoxCollider* collider) {
    collider->order_ = nextOrder_++;
    colliders_.push_back(collider);
    if (byOrder_.size() <= collider->order_) byOrder_.resize(collider->order_ + 1);
    byOrder_[collider->order_] = collider;
    // Room for every collider in every list now, while objects are being created, so the
    // frames of a run never grow them.
    if (colliders_.size() <= touching_.capacity()) return;
    const std::size_t room = colliders_.size() * 2;
    for (auto& bucket : byLayer_) bucket.reserve(room);
    for (auto& bucket : odd_) bucket.reserve(room);
    touching_.reserve(room);
    touchingNow_.reserve(room);
    entering_.reserve(room);
}

void Physics::remove(BoxCollider* collider) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
    if (collider->order_ < byOrder_.size()) byOrder_[collider->order_].reset();
}

std::size_t Physics::colliderCount() const { return colliders_.size(); }

BoxCollider* Physics::overlapPoint2D(engine::Vec2 point, int layer) const {
    BoxCollider* best = nullptr;
    float bestZ = 0.0f;
    for (BoxCollider* c : colliders_) {
        if (c->layer != layer || !c->isActiveAndEnabled()) continue;
        Vec3 min, max;
        c->worldBounds(min, max);
        if (point.x < min.x || point.x > max.x || point.y < min.y || point.y > max.y) continue;
        const float z = 0.5f * (min.z + max.z);
        if (best && (z > bestZ || (z == bestZ && best->order_ < c->order_))) continue;
        best = c;
        bestZ = z;
    }
    return best;
}

void Physics::clear() {
    colliders_.clear();
    touching_.clear();
    byOrder_.clear();
}

// Inlined into the sweeps: it runs for every pair of boxes whose z extents meet.
[[gnu::always_inline]] inline void Physics::addPair(const Swept& ea, const Swept& eb) {
    if (ea.max.x < eb.min.x || eb.max.x < ea.min.x || ea.max.z < eb.min.z || eb.max.z < ea.min.z ||
        ea.max.y < eb.min.y || eb.max.y < ea.min.y) {
        return;
    }
    std::uint32_t lo = std::min(ea.order, eb.order);
    std::uint32_t hi = std::max(ea.order, eb.order);
    touchingNow_.push_back((static_cast<std::uint64_t>(lo) << 32) | hi);
}

// Within one layer: each box against those starting along the road before it ends.
// The sweeps read the lists through plain pointers and sizes held in locals: a pair's
// push_back could otherwise alias them, and every turn would read the sizes again.
void Physics::sweepLayer(int layer) {
    const Swept* list = byLayer_[layer].data();
    const std::size_t count = byLayer_[layer].size();
    for (std::size_t i = 0; i < count; ++i) {
        const Swept& si = list[i];
        const float to = si.to;
        for (std::size_t j = i + 1; j < count && list[j].from <= to; ++j) addPair(si, list[j]);
    }
    const Swept* odd = odd_[layer].data();
    const std::size_t oddCount = odd_[layer].size();
    for (std::size_t i = 0; i < oddCount; ++i) {
        for (std::size_t j = i + 1; j < oddCount; ++j) addPair(odd[i], odd[j]);
        for (std::size_t j = 0; j < count; ++j) addPair(odd[i], list[j]);
    }
}

// Across two layers: every pair whose z extents meet is seen once, from whichever box starts
// first (the first layer's on a tie).
void Physics::sweepLayers(int layerA, int layerB) {
    const Swept* a = byLayer_[layerA].data();
    const Swept* b = byLayer_[layerB].data();
    const std::size_t aCount = byLayer_[layerA].size(), bCount = byLayer_[layerB].size();
    std::size_t start = 0;
    for (std::size_t i = 0; i < aCount; ++i) {
        const Swept& sa = a[i];
        const float from = sa.from, to = sa.to;
        while (start < bCount && b[start].from < from) ++start;
        for (std::size_t j = start; j < bCount && b[j].from <= to; ++j) addPair(sa, b[j]);
    }
    start = 0;
    for (std::size_t j = 0; j < bCount; ++j) {
        const Swept& sb = b[j];
        const float from = sb.from, to = sb.to;
        while (start < aCount && a[start].from <= from) ++start;
        for (std::size_t i = start; i < aCount && a[i].from <= to; ++i) addPair(a[i], sb);
    }
    const Swept* oddA = odd_[layerA].data();
    const Swept* oddB = odd_[layerB].data();
    const std::size_t oddACount = odd_[layerA].size(), oddBCount = odd_[layerB].size();
    for (std::size_t i = 0; i < oddACount; ++i) {
        for (std::size_t j = 0; j < bCount; ++j) addPair(oddA[i], b[j]);
        for (std::size_t j = 0; j < oddBCount; ++j) addPair(oddA[i], oddB[j]);
    }
    for (std::size_t j = 0; j < oddBCount; ++j) {
        for (std::size_t i = 0; i < aCount; ++i) addPair(a[i], oddB[j]);
    }
}

void Physics::step(Scene& scene) {
    touchingNow_.clear();
    for (auto& bucket : byLayer_) bucket.clear();
    for (auto& bucket : odd_) bucket.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        // Colliders and their nodes are all over the heap: ask for them a few turns ahead.
        if (i + 8 < colliders_.size()) {
            __builtin_prefetch(colliders_[i + 8]);
            __builtin_prefetch(&colliders_[i + 8]->cache_);
        }
        if (i + 4 < colliders_.size()) colliders_[i + 4]->node().prefetch();
        BoxCollider* c = colliders_[i];
        const int layer = c->layer & (kLayerCount - 1);
        // A box on a layer that meets none is never compared.
        if (!layerMask_[layer] || !c->isActiveAndEnabled()) continue;
        Swept s;
        c->worldBounds(s.min, s.max);
        s.from = std::min(s.min.z, s.max.z);
        s.to = std::max(s.min.z, s.max.z);
        s.order = c->order_;
        (s.from <= s.to ? byLayer_ : odd_)[layer].push_back(s);
    }
    for (auto& bucket : byLayer_) {
        std::sort(bucket.begin(), bucket.end(), [](const Swept& a, const Swept& b) { return a.from < b.from; });
    }
    // Only layers that meet are compared: a runner against the road's objects, not the
    // objects against each other.
    for (int la = 0; la < kLayerCount; ++la) {
        if (byLayer_[la].empty() && odd_[la].empty()) continue;
        for (int lb = la; lb < kLayerCount; ++lb) {
            if (!((layerMask_[la] >> lb) & 1u)) continue;
            if (la == lb) {
                sweepLayer(la);
            } else {
                sweepLayers(la, lb);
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

}  // namespace engine
