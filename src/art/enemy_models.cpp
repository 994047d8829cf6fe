/*
 * Builds the fighters' and pickups' simple meshes out of boxes and gives animators the zombie and
 * tank clips. Each mesh function lists its boxes on every call, but once() uploads them only when
 * the slot in gCache is empty; cache() clears the slots when the renderer changes. The clips don't
 * depend on a renderer: each set is made on first use and shared by every animator it is added to.
 */
#include "art/enemy_models.h"

#include <array>
#include <memory>

#include "art/low_poly.h"
#include "platform/anim.h"

namespace art {

using platform::Color;
using platform::MeshData;
using platform::MeshId;

namespace {
struct Cache {
    const platform::Renderer* renderer = nullptr;
    MeshId shadow = platform::kNoMesh, blood = platform::kNoMesh, marker = platform::kNoMesh;
    std::array<MeshId, 3> crates{}, boxes{};
};
Cache gCache;
Cache& cache() {
    platform::Renderer* current = &platform::renderer();
    if (gCache.renderer != current) {
        gCache = {};
        gCache.renderer = current;
    }
    return gCache;
}
// When the slot is filled, data is ignored, so a mesh that comes in several looks needs a slot for
// each. Take the slot from cache(), which first drops ids made by another renderer.
MeshId once(MeshId& slot, const MeshData& data) {
    if (slot == platform::kNoMesh) slot = platform::renderer().createMesh(data);
    return slot;
}
}  // namespace

MeshId shadowMesh() {
    MeshData m;
    addBox(m, {0, 0.02f, 0}, {1.3f, 0.02f, 1.0f}, {0.08f, 0.08f, 0.08f, 1});
    return once(cache().shadow, m);
}

MeshId bloodPoolMesh() {
    MeshData m;
    // Centred 0.01 higher than the shadow's box and equally thick, so the pool's top stays above a
    // shadow on the same spot.
    addBox(m, {0, 0.03f, 0}, {1.8f, 0.02f, 1.4f}, {0.45f, 0.02f, 0.03f, 1});
    addBox(m, {0.6f, 0.03f, 0.7f}, {0.6f, 0.02f, 0.5f}, {0.4f, 0.02f, 0.03f, 1});
    return once(cache().blood, m);
}

MeshId crateLookMesh(int look) {
    // An unknown look falls back to crate 0, so 7 gives the first one. The same index picks the
    // colour, the height and the cache slot, so a fourth look means growing all three arrays and
    // this check.
    const std::size_t i = look >= 0 && look < 3 ? static_cast<std::size_t>(look) : 0;
    MeshData m;
    const Color wood[3] = {{0.6f, 0.42f, 0.2f, 1}, {0.5f, 0.36f, 0.18f, 1}, {0.35f, 0.4f, 0.3f, 1}};
    const float h[3] = {1.2f, 1.0f, 0.9f};
    addBox(m, {0, h[i] * 0.5f, 0}, {1.6f, h[i], 1.4f}, wood[i]);
    // The lid rests on the body: for look 0 the body spans 0 to 1.2 and the lid 1.2 to 1.3,
    // overhanging by 0.05 on each side.
    addBox(m, {0, h[i] + 0.05f, 0}, {1.7f, 0.1f, 1.5f}, shade(wood[i], 0.7f));
    addBox(m, {0, h[i] * 0.5f, 0.72f}, {0.3f, 0.3f, 0.05f}, {0.85f, 0.75f, 0.2f, 1});
    return once(cache().crates[i], m);
}

MeshId ammoBoxMesh(int kind) {
    const std::size_t i = kind >= 0 && kind < 3 ? static_cast<std::size_t>(kind) : 0;
    // Stripe colours match the ammunition counters: red machine gun, orange shells, blue 9 mm.
    const Color stripe[3] = {{0.85f, 0.2f, 0.15f, 1}, {0.95f, 0.6f, 0.1f, 1}, {0.2f, 0.45f, 0.9f, 1}};
    MeshData m;
    addBox(m, {0, 0.35f, 0}, {1.2f, 0.7f, 0.9f}, {0.3f, 0.36f, 0.22f, 1});
    // The stripe starts just inside the front face at 0.45 and stands out to 0.475, so the two
    // faces never share a plane.
    addBox(m, {0, 0.45f, 0.46f}, {1.0f, 0.2f, 0.03f}, stripe[i]);
    addBox(m, {0, 0.75f, 0}, {0.5f, 0.08f, 0.2f}, {0.2f, 0.2f, 0.2f, 1});
    return once(cache().boxes[i], m);
}

MeshId markerMesh() {
    MeshData m;
    addBox(m, {0, 2.2f, 0}, {0.25f, 0.6f, 0.25f}, {1.0f, 0.85f, 0.2f, 1});
    addBox(m, {0, 1.7f, 0}, {0.25f, 0.25f, 0.25f}, {1.0f, 0.85f, 0.2f, 1});
    return once(cache().marker, m);
}

void addZombieClips(engine::Animator& animator) {
    using engine::AnimationClip;
    using engine::TrackProperty;
    static const auto clips = [] {
        std::vector<std::shared_ptr<const AnimationClip>> all;
        auto make = [&](const char* name, float length, bool loop, std::vector<engine::Keyframe> pos,
                        std::vector<engine::Keyframe> rot) {
            auto c = std::make_shared<AnimationClip>();
            c->name = name;
            c->length = length;
            c->loop = loop;
            // An empty list adds no track: ZombieIdle passes no turns and so keys only the
            // position.
            if (!pos.empty()) c->tracks.push_back({"Body", TrackProperty::Position, std::move(pos)});
            if (!rot.empty()) c->tracks.push_back({"Body", TrackProperty::Rotation, std::move(rot)});
            all.push_back(c);
        };
        // A shambling lurch: the body bobs and rolls from foot to foot.
        make("ZombieWalk", 0.8f, true, {{0.0f, {0, 0, 0}}, {0.2f, {0, 0.12f, 0}}, {0.4f, {0, 0, 0}}, {0.6f, {0, 0.12f, 0}}, {0.8f, {0, 0, 0}}},
             {{0.0f, {12, 0, -8}}, {0.4f, {12, 0, 8}}, {0.8f, {12, 0, -8}}});
        make("ZombieIdle", 2.0f, true, {{0.0f, {0, 0, 0}}, {1.0f, {0, 0.04f, 0}}, {2.0f, {0, 0, 0}}}, {});
        make("ZombieEat", 0.5f, true, {{0.0f, {0, 0, 0}}, {0.25f, {0, -0.2f, 0.3f}}, {0.5f, {0, 0, 0}}},
             {{0.0f, {30, 0, 0}}, {0.25f, {45, 0, 0}}, {0.5f, {30, 0, 0}}});
        make("ZombieDie", 0.6f, false, {{0.0f, {0, 0, 0}}, {0.6f, {0, -0.3f, -0.8f}}}, {{0.0f, {0, 0, 0}}, {0.6f, {-85, 0, 10}}});
        return all;
    }();
    for (const auto& c : clips) animator.addClip(c);
    animator.addTransition("zombieState_int", 0, "ZombieWalk");
    animator.addTransition("zombieState_int", 1, "ZombieIdle");
    animator.addTransition("zombieState_int", 2, "ZombieEat");
    // No clip is tied to 3: the values go from 2 straight to 4.
    animator.addTransition("zombieState_int", 4, "ZombieDie");
}

void addTankClips(engine::Animator& animator) {
    using engine::AnimationClip;
    using engine::TrackProperty;
    static const auto clips = [] {
        std::vector<std::shared_ptr<const AnimationClip>> all;
        auto make = [&](const char* name, float length, bool loop, std::vector<engine::Keyframe> pos) {
            auto c = std::make_shared<AnimationClip>();
            c->name = name;
            c->length = length;
            c->loop = loop;
            c->tracks.push_back({"Hull", TrackProperty::Position, std::move(pos)});
            all.push_back(c);
            // The list holds the clip as const, but the caller gets it back writable; that is how
            // TankIn receives its event after being added.
            return c;
        };
        // A single key holds the hull at z 60, the very place where TankExit ends, so going from
        // one to the other makes no jump. TankEnter likewise ends at 0, where TankIn begins.
        make("TankOut", 0.5f, false, {{0.0f, {0, 0, 60}}});
        make("TankEnter", 0.2f, false, {{0.0f, {0, 0, -30}}, {0.2f, {0, 0, 0}}});
        // Rides beside the runner with a gentle rock; every second the turret asks for a missile.
        auto in = make("TankIn", 1.0f, true, {{0.0f, {0, 0, 0}}, {0.5f, {0, 0.08f, 0}}, {1.0f, {0, 0, 0}}});
        in->events = {{0.5f, "RequestFireTankMissile"}};
        make("TankExit", 2.0f, false, {{0.0f, {0, 0, 0}}, {2.0f, {0, 0, 60}}});
        make("TankDead", 0.5f, false, {{0.0f, {0, -1, 0}}});
        return all;
    }();
    for (const auto& c : clips) animator.addClip(c);
    animator.addTransition("pState", 0, "TankOut");
    animator.addTransition("pState", 1, "TankEnter");
    animator.addTransition("pState", 2, "TankIn");
    animator.addTransition("pState", 3, "TankExit");
    animator.addTransition("pState", 4, "TankDead");
}

}  // namespace art
