// Colliders as the game sees them: axis-aligned boxes on a layer, and one contact-enter call
// per pair on the frame the two boxes start to overlap. Nothing else: no forces, no rigid
// bodies, no stay or exit calls.
//
// Which layers meet is a table set once (setLayersCollide). Each frame, after every late
// update and before destroyed objects are freed, the engine finds the pairs that overlap now
// and did not last frame, and calls onContact(other node's collider) once on every other
// component of both nodes, pairs ordered by the two
// colliders' creation order, so a replay sees the same calls in the same order. Inactive or
// disabled colliders touch nothing; a collider that comes back counts as a new contact.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"

namespace engine {

class Scene;

inline constexpr int kLayerCount = 16;

class BoxCollider : public Component {
public:
    engine::Vec3 center;                   // local to the node, scaled with it
    engine::Vec3 size{1.0f, 1.0f, 1.0f};   // full extents, scaled with the node
    int layer = 0;                           // 0 .. kLayerCount-1

    // World-space box (rotation ignored: road objects are axis-aligned).
    void worldBounds(engine::Vec3& min, engine::Vec3& max) const;
    std::uint32_t order() const { return order_; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    friend class Physics;
    std::uint32_t order_ = 0;
    // The last box worked out and what it came from: a collider that did not move since, nor
    // change its box, costs a comparison. The node's world scale is kept apart, as a moving
    // object keeps its scale.
    struct Cache {
        std::uint32_t worldVersion = 0;
        engine::Vec3 center, size;
        engine::Vec3 min, max;
        float linear[9] = {};  // the world matrix's rotation and scale part the scale came from
        engine::Vec3 scale;
        bool valid = false, scaleValid = false;
    };
    mutable Cache cache_;
};

class Physics {
public:
    void setLayersCollide(int layerA, int layerB, bool collide);

    // Registered by BoxCollider itself.
    void add(BoxCollider* collider);
    void remove(BoxCollider* collider);
    std::size_t colliderCount() const;

    // The collider on `layer` whose box holds the point in the x-y plane; when several do, the
    // front one (the smallest z: cameras look along +z, so a popup's button laid over a
    // screen's answers), then the earliest created. Null when none. Inactive or disabled
    // colliders are not there. Touch controls hit-test with it.
    BoxCollider* overlapPoint2D(engine::Vec2 point, int layer) const;

    // Finds this frame's new contacts and delivers them through the scene.
    void step(Scene& scene);
    void clear();

private:
    std::uint32_t nextOrder_ = 1;
    std::uint32_t layerMask_[kLayerCount] = {};
    std::vector<BoxCollider*> colliders_;  // in creation order
    std::vector<std::uint64_t> touching_;      // pairs overlapping last frame, sorted
    std::vector<std::uint64_t> touchingNow_;   // reused every frame
    std::vector<std::uint64_t> entering_;
    std::vector<ComponentRef<BoxCollider>> byOrder_;  // ordinal -> collider, for delivery
    // This frame's live colliders per layer, each list ordered along the road (z) for the
    // sweep and holding all the sweep reads; reused every frame.
    struct Swept {
        float from, to;  // the box's extent in z
        engine::Vec3 min, max;
        std::uint32_t order;
    };
    std::vector<Swept> byLayer_[kLayerCount];
    std::vector<Swept> odd_[kLayerCount];  // boxes with no usable z extent (NaN): checked against all
    void sweepLayer(int layer);
    void sweepLayers(int layerA, int layerB);
    void addPair(const Swept& a, const Swept& b);
};

Physics& physics();

}  // namespace engine
