/*
 * Builds the box meshes of guns, shots and muzzle flash when each is first asked for, and keeps
 * their ids in one cache tied to the current renderer. The three mesh functions go through
 * cache(), which empties the ids if the renderer has changed, and create a mesh only where the
 * slot still reads kNoMesh. Apart from that, addGunArmClips gives an animator a shared set of arm
 * clips and the transitions on "WeaponType" and "WeaponState" that choose between them.
 */
#include "art/weapon_models.h"

#include <array>
#include <memory>

#include "art/low_poly.h"
#include "platform/anim.h"

namespace art {

using platform::Color;
using platform::MeshData;
using platform::MeshId;
using platform::Vec3;

namespace {
const Color kSteel{0.22f, 0.23f, 0.25f, 1};
const Color kGrip{0.35f, 0.22f, 0.12f, 1};
const Color kOlive{0.3f, 0.34f, 0.2f, 1};

struct Cache {
    const platform::Renderer* renderer = nullptr;
    // The mesh functions take kNoMesh as "not made yet", so the value-initialised ids in these
    // arrays have to compare equal to it.
    std::array<MeshId, 12> guns{};
    std::array<MeshId, 5> bullets{};
    MeshId flash = platform::kNoMesh;
};
Cache gCache;

Cache& cache() {
    platform::Renderer* current = &platform::renderer();
    // Mesh ids mean something only to the renderer that made them, so another renderer's address
    // drops them all and each mesh is made again on demand.
    if (gCache.renderer != current) {
        // The reset also nulls the renderer pointer, so the new one has to be stored after it;
        // otherwise the cache would be emptied on every call.
        gCache = {};
        gCache.renderer = current;
    }
    return gCache;
}

// Barrel length and thickness tell the guns apart in the corner of a phone screen.
MeshData gunData(int model) {
    MeshData m;
    switch (model) {
        case 0:  // machine gun: long barrel, magazine, stock
        case 1:
        case 4:
            addBox(m, {0, 0, 0.35f}, {0.16f, 0.2f, 1.3f}, kSteel);
            addBox(m, {0, -0.2f, 0.35f}, {0.1f, 0.3f, 0.16f}, kSteel);
            addBox(m, {0, -0.05f, -0.45f}, {0.14f, 0.22f, 0.4f}, kGrip);
            break;
        case 8:  // shotgun: thick twin barrel and wooden pump
            addBox(m, {0, 0, 0.3f}, {0.2f, 0.18f, 1.1f}, kSteel);
            addBox(m, {0, -0.13f, 0.4f}, {0.18f, 0.1f, 0.4f}, kGrip);
            addBox(m, {0, -0.08f, -0.4f}, {0.16f, 0.24f, 0.4f}, kGrip);
            break;
        case 7:  // launcher tube
            addBox(m, {0, 0, 0.3f}, {0.3f, 0.3f, 1.6f}, kOlive);
            break;
        // Also covers 2, 3, 5, 6 and 9 to 11, the indexes with no case above.
        default:  // pistol
            addBox(m, {0, 0, 0.12f}, {0.12f, 0.14f, 0.45f}, kSteel);
            addBox(m, {0, -0.16f, -0.02f}, {0.1f, 0.22f, 0.12f}, kGrip);
            break;
    }
    return m;
}
}  // namespace

MeshId gunMesh(int modelIndex) {
    Cache& c = cache();
    // An index out of range shares slot 5, which gunData draws as the pistol: -1 and 12 both give
    // the mesh of gun 5. A larger gun range needs the array size and this bound changed together.
    const std::size_t i = modelIndex >= 0 && modelIndex < 12 ? static_cast<std::size_t>(modelIndex) : 5;
    if (c.guns[i] == platform::kNoMesh) c.guns[i] = platform::renderer().createMesh(gunData(static_cast<int>(i)));
    return c.guns[i];
}

MeshId bulletMesh(int kind) {
    Cache& c = cache();
    // A kind outside 0 to 4 falls back to the regular shot in slot 0.
    const std::size_t i = kind >= 0 && kind < 5 ? static_cast<std::size_t>(kind) : 0;
    if (c.bullets[i] == platform::kNoMesh) {
        MeshData m;
        if (i == 2) {  // rocket: body and fins
            addBox(m, {0, 0, 0}, {0.22f, 0.22f, 0.9f}, kOlive);
            addBox(m, {0, 0, -0.4f}, {0.5f, 0.08f, 0.16f}, kSteel);
        } else {
            // Kind 3 is half as long as the others, 0.25 against 0.5; kinds 0, 1 and 4 look alike
            // but each has its own mesh.
            addBox(m, {0, 0, 0}, {0.08f, 0.08f, i == 3 ? 0.25f : 0.5f}, {1.0f, 0.85f, 0.35f, 1});
        }
        c.bullets[i] = platform::renderer().createMesh(m);
    }
    return c.bullets[i];
}

MeshId muzzleFlashMesh() {
    Cache& c = cache();
    if (c.flash == platform::kNoMesh) {
        MeshData m;
        addBox(m, {0, 0, 0.1f}, {0.35f, 0.35f, 0.2f}, {1.0f, 0.8f, 0.25f, 1});
        addBox(m, {0, 0, 0.25f}, {0.18f, 0.18f, 0.35f}, {1.0f, 0.95f, 0.6f, 1});
        c.flash = platform::renderer().createMesh(m);
    }
    return c.flash;
}

void addGunArmClips(engine::Animator& animator) {
    using engine::AnimationClip;
    using engine::TrackProperty;
    // Built on the first call and shared by every animator passed in later; only the registering
    // below is repeated per animator.
    static const auto clips = [] {
        std::vector<std::shared_ptr<const AnimationClip>> all;
        auto make = [&](const char* name, float length, bool loop, std::vector<engine::Keyframe> pos,
                        std::vector<engine::Keyframe> rot) {
            auto c = std::make_shared<AnimationClip>();
            c->name = name;
            c->length = length;
            c->loop = loop;
            c->tracks.push_back({"", TrackProperty::Position, std::move(pos)});
            // An empty rotation list adds no track at all, so such a clip leaves the arm's
            // rotation alone.
            if (!rot.empty()) c->tracks.push_back({"", TrackProperty::Rotation, std::move(rot)});
            all.push_back(c);
        };
        // The rest pose that the clips start from or end on; moving it here keeps them joined. The
        // middle key of GunReady is written out separately and has to be moved by hand.
        const Vec3 ready{0.45f, -0.45f, 0.7f};
        make("GunReady", 0.8f, true, {{0.0f, ready}, {0.4f, {0.45f, -0.41f, 0.72f}}, {0.8f, ready}}, {});
        // The kick starts at full strength on the first key and eases back. It is the only clip
        // that keys rotation, so its last key has to return to zero or the tilt would carry over
        // into GunReady.
        make("GunShot", 0.12f, false, {{0.0f, {0.45f, -0.42f, 0.58f}}, {0.12f, ready}},
             {{0.0f, {-12, 0, 0}}, {0.12f, {0, 0, 0}}});
        make("GunHidden", 0.3f, false, {{0.0f, ready}, {0.3f, {0.45f, -1.4f, 0.4f}}}, {});
        // Starts at the point where GunHidden ends, so a gun lowered by one is raised by the other
        // without a jump.
        make("GunChange", 0.5f, false, {{0.0f, {0.45f, -1.4f, 0.4f}}, {0.5f, ready}}, {});
        make("GunOpen", 0.4f, false, {{0.0f, ready}, {0.4f, {0.3f, -1.2f, 0.5f}}}, {});
        return all;
    }();
    for (const auto& c : clips) animator.addClip(c);
    animator.addTransition("WeaponType", 100, "GunHidden");
    animator.addTransition("WeaponType", 333, "GunChange");
    // Weapons 0 to 8 share one pose; the gun's look comes from gunMesh, not from the clip. A
    // further weapon number gets no transition unless this bound grows.
    for (int weapon = 0; weapon < 9; ++weapon) animator.addTransition("WeaponType", weapon, "GunReady");
    animator.addTransition("WeaponState", 0, "GunReady");
    animator.addTransition("WeaponState", 1, "GunShot");
    animator.addTransition("WeaponState", 10, "GunOpen");
}

}  // namespace art
