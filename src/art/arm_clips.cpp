#include "art/arm_clips.h"

#include <memory>
#include <string>
#include <vector>

#include "art/clip_set.h"
#include "engine/anim.h"

namespace art {

using engine::AnimationClip;
using engine::Keyframe;
using engine::TrackProperty;
using engine::Vec3;

namespace {

std::shared_ptr<AnimationClip> clip(std::string name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    return c;
}

// Every clip keys both the place and the turn, so a clip cut short leaves nothing askew.
void pose(AnimationClip& c, const std::string& path, std::vector<Keyframe> position, std::vector<Keyframe> rotation) {
    c.tracks.push_back({path, TrackProperty::Position, std::move(position)});
    c.tracks.push_back({path, TrackProperty::Rotation, std::move(rotation)});
}

}  // namespace

const std::vector<std::shared_ptr<const AnimationClip>>& armClips() {
    // Clips are made once and shared by every arm. A positive pitch at the shoulder lowers the
    // hand, a negative one lifts it towards the face.
    static const auto clips = [] {
        const Vec3 s = armRig(Side::Left, duskRoad()).parts.front().pivot;
        std::vector<std::shared_ptr<const AnimationClip>> all;
        // Running, the free fist pumps low at the edge of the view, out of the way of the road.
        const Vec3 low = s + Vec3{-0.03f, -0.08f, -0.02f};
        auto run = clip("Run", 0.6f, true);
        pose(*run, "", {{0.0f, low}, {0.3f, low + Vec3{0.0f, 0.03f, 0.03f}}, {0.6f, low}},
             {{0.0f, {22, 0, 6}}, {0.3f, {8, 0, 0}}, {0.6f, {22, 0, 6}}});
        run->tracks.push_back({"forearm", TrackProperty::Rotation, {{0.0f, {0, 0, 0}}, {0.3f, {-8, 0, 0}}, {0.6f, {0, 0, 0}}}});
        all.push_back(run);
        auto hide = clip("Hide", 0.25f, false);
        pose(*hide, "", {{0.0f, s}, {0.25f, s + Vec3{0.0f, -0.45f, -0.1f}}}, {{0.0f, {0, 0, 0}}, {0.25f, {30, 0, 0}}});
        all.push_back(hide);
        auto trip = clip("Trip", 0.4f, false);
        pose(*trip, "", {{0.0f, s}, {0.2f, s + Vec3{-0.05f, 0.08f, 0.0f}}, {0.4f, s}},
             {{0.0f, {0, 0, 0}}, {0.2f, {-40, 0, -25}}, {0.4f, {0, 0, 0}}});
        all.push_back(trip);
        // Down out of sight for the grenade, up behind the head, and over: the hand lets go in
        // front of the eye.
        auto toss = clip("Throw", 0.7f, false);
        pose(*toss, "",
             {{0.0f, s}, {0.15f, s + Vec3{0.0f, -0.3f, -0.05f}}, {0.3f, s + Vec3{-0.05f, 0.05f, -0.15f}},
              {0.45f, s + Vec3{0.0f, 0.05f, 0.1f}}, {0.7f, s}},
             {{0.0f, {0, 0, 0}}, {0.15f, {40, 0, 0}}, {0.3f, {-60, 0, 20}}, {0.45f, {-20, 0, 0}}, {0.7f, {10, 0, 0}}});
        toss->events = {{0.15f, "EventLoadProp"}, {0.45f, "EventThroProp"}};
        all.push_back(toss);
        // Reaching down for the lid: the eye looks down at the crate, so the arm stays low and
        // to the side, out of the way of the lid.
        auto open = clip("Open", 0.5f, false);
        pose(*open, "", {{0.0f, s}, {0.5f, s + Vec3{-0.05f, -0.25f, 0.3f}}}, {{0.0f, {0, 0, 0}}, {0.5f, {40, 0, -15}}});
        all.push_back(open);
        return all;
    }();
    return clips;
}

void addArmClips(engine::Animator& animator) {
    addClipSet(animator, armClips(), "pAnimState",
               {{0, "Run"}, {10, "Hide"}, {20, "Trip"}, {30, "Throw"}, {40, "Open"}});
}

namespace {

// The gun arm breathes a little while ready.
std::shared_ptr<AnimationClip> readyClip(std::string name) {
    auto ready = clip(std::move(name), 0.8f, true);
    pose(*ready, "", {{0.0f, {}}, {0.4f, {0.0f, 0.008f, 0.004f}}, {0.8f, {}}}, {{0.0f, {}}, {0.8f, {}}});
    return ready;
}

}  // namespace

const std::vector<std::shared_ptr<const AnimationClip>>& gunArmClips() {
    static const auto clips = [] {
        std::vector<std::shared_ptr<const AnimationClip>> all;
        // One ready pose a gun: it puts the flash just past that gun's muzzle.
        for (Gun g : kGuns) {
            auto ready = readyClip("GunReady " + std::string(gunName(g)));
            const Vec3 flash = muzzleOf(g) + Vec3{0.0f, 0.0f, 0.09f};
            ready->tracks.push_back({"ArmRoot/MuzzleFlash", TrackProperty::Position, {{0.0f, flash}}});
            all.push_back(ready);
        }
        all.push_back(readyClip("GunReady"));
        auto shot = clip("GunShot", 0.12f, false);
        pose(*shot, "", {{0.0f, {0.0f, 0.006f, -0.04f}}, {0.12f, {}}}, {{0.0f, {-7, 0, 0}}, {0.12f, {}}});
        all.push_back(shot);
        const Vec3 down{0.0f, -0.4f, -0.15f};
        auto hidden = clip("GunHidden", 0.3f, false);
        pose(*hidden, "", {{0.0f, {}}, {0.3f, down}}, {{0.0f, {}}, {0.3f, {20, 0, 0}}});
        all.push_back(hidden);
        auto change = clip("GunChange", 0.5f, false);
        pose(*change, "", {{0.0f, down}, {0.5f, {}}}, {{0.0f, {20, 0, 0}}, {0.5f, {}}});
        all.push_back(change);
        auto open = clip("GunOpen", 0.4f, false);
        pose(*open, "", {{0.0f, {}}, {0.4f, {0.02f, -0.4f, -0.1f}}}, {{0.0f, {}}, {0.4f, {25, 0, 0}}});
        all.push_back(open);
        return all;
    }();
    return clips;
}

void addGunArmClips(engine::Animator& animator, std::span<const Gun> gunOfWeapon) {
    for (const auto& c : gunArmClips()) animator.addClip(c);
    animator.addTransition("WeaponType", 100, "GunHidden");
    animator.addTransition("WeaponType", 333, "GunChange");
    for (std::size_t weapon = 0; weapon < gunOfWeapon.size(); ++weapon) {
        animator.addTransition("WeaponType", static_cast<int>(weapon),
                               "GunReady " + std::string(gunName(gunOfWeapon[weapon])));
    }
    animator.addTransition("WeaponState", 0, "GunReady");
    animator.addTransition("WeaponState", 1, "GunShot");
    animator.addTransition("WeaponState", 10, "GunOpen");
}

}  // namespace art
