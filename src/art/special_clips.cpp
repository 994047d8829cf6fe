#include "art/special_clips.h"

#include <memory>
#include <vector>

#include "art/clip_set.h"
#include "engine/anim.h"

namespace art {

using engine::AnimationClip;
using engine::ClipEvent;
using engine::Keyframe;
using engine::Track;
using engine::TrackProperty;

namespace {

using Clips = std::vector<std::shared_ptr<const AnimationClip>>;

std::shared_ptr<AnimationClip> clip(Clips& all, const char* name, float length, bool loop, std::vector<Track> tracks,
                                    std::vector<ClipEvent> events = {}) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    c->tracks = std::move(tracks);
    c->events = std::move(events);
    all.push_back(c);
    return c;
}

Track body(TrackProperty property, std::vector<Keyframe> keys) { return {"Body", property, std::move(keys)}; }

const Clips& airStrikeClips() {
    static const Clips clips = [] {
        Clips all;
        // Out of sight high above the road.
        clip(all, "Enemy_G_AirStrike_Idle", 0.5f, false, {body(TrackProperty::Position, {{0.0f, {0, 80, -40}}})});
        // One pass: in low from behind the runner, rockets as it comes over, the gun while it
        // crosses the road ahead, then up and away.
        clip(all, "Enemy_G_AirStrike_Attack", 4.0f, false,
             {body(TrackProperty::Position,
                   {{0.0f, {0, 16, -30}}, {1.0f, {0, 11, -2}}, {2.6f, {0, 9, 30}}, {4.0f, {0, 22, 90}}}),
              body(TrackProperty::Rotation, {{0.0f, {12, 0, 0}}, {1.0f, {6, 0, -8}}, {2.6f, {4, 0, 8}}, {4.0f, {-18, 0, 0}}})},
             {{0.9f, "FireMissiles"}, {1.3f, "StartMachineGun"}, {3.0f, "StopMachineGun"}, {4.0f, "AnimationEnded"}});
        return all;
    }();
    return clips;
}

const Clips& zombieBossClips() {
    static const Clips clips = [] {
        Clips all;
        const Track sway = body(TrackProperty::Rotation, {{0.0f, {0, 0, -3}}, {0.7f, {0, 0, 3}}, {1.4f, {0, 0, -3}}});
        clip(all, "BossIdle", 1.4f, true, {sway});
        // Bends to pick a barrel, rears up, throws.
        clip(all, "BossAttack1", 1.6f, false,
             {body(TrackProperty::Rotation, {{0.0f, {0, 0, 0}}, {0.4f, {25, 0, 0}}, {0.9f, {-20, 0, 0}}, {1.3f, {15, 0, 0}}, {1.6f, {0, 0, 0}}})},
             {{0.45f, "LoadWeaponProp"}, {1.25f, "FireWeapon"}});
        // Both hands: two barrels, thrown one after the other.
        clip(all, "BossAttack2", 2.0f, false,
             {body(TrackProperty::Rotation,
                   {{0.0f, {0, 0, 0}}, {0.4f, {25, 0, 0}}, {0.9f, {-20, 0, 0}}, {1.3f, {15, -15, 0}}, {1.65f, {15, 15, 0}}, {2.0f, {0, 0, 0}}})},
             {{0.4f, "LoadWeaponProp"}, {0.5f, "LoadDoubleWeaponProp"}, {1.25f, "FireWeapon"}, {1.6f, "FireDoubleWeapon"}});
        clip(all, "BossDie", 1.0f, false,
             {body(TrackProperty::Rotation, {{0.0f, {0, 0, 0}}, {0.3f, {-15, 0, 0}}, {1.0f, {-88, 0, 0}}})});
        clip(all, "BossDead", 0.5f, false, {body(TrackProperty::Rotation, {{0.0f, {-88, 0, 0}}})});
        return all;
    }();
    return clips;
}

const Clips& truckBossClips() {
    static const Clips clips = [] {
        Clips all;
        const float a = kTruckAhead, s = kTruckSwerve;
        const Track level = body(TrackProperty::Rotation, {{0.0f, {0, 0, 0}}});
        // Overtakes the runner from behind and takes its place ahead.
        clip(all, "TruckEnter", 2.4f, false,
             {body(TrackProperty::Position, {{0.0f, {3.5f, 0, -25}}, {1.6f, {3.5f, 0, a + 6}}, {2.4f, {0, 0, a}}}), level},
             {{1.6f, "Skid"}, {2.4f, "IdleCycle"}});
        // Rumbles ahead; each cycle it can be hit and throws once from the back.
        clip(all, "TruckIdle", 1.5f, true,
             {body(TrackProperty::Position, {{0.0f, {0, 0, a}}, {0.75f, {0.4f, 0.06f, a - 1}}, {1.5f, {0, 0, a}}}),
              body(TrackProperty::Rotation, {{0.0f, {0, 0, 0}}, {0.75f, {0, 2, 1}}, {1.5f, {0, 0, 0}}})},
             {{0.1f, "CanBeHit"}, {1.4f, "IdleCycle"}});
        // Swerves off the road to one side, idles there three times, comes back.
        for (float side : {-1.0f, 1.0f}) {
            clip(all, side < 0 ? "TruckGoLeft" : "TruckGoRight", 3.2f, true,
                 {body(TrackProperty::Position,
                       {{0.0f, {0, 0, a}}, {0.6f, {side * s, 0, a + 3}}, {2.4f, {side * s, 0, a + 3}}, {3.2f, {0, 0, a}}}),
                  body(TrackProperty::Rotation,
                       {{0.0f, {0, 0, 0}}, {0.3f, {0, side * 25, 0}}, {0.6f, {0, 0, 0}}, {2.4f, {0, 0, 0}}, {2.8f, {0, -side * 25, 0}}, {3.2f, {0, 0, 0}}})},
                 {{0.05f, "Skid"}, {1.0f, "OffRoadIdleCyle"}, {1.9f, "OffRoadIdleCyle"}, {3.15f, "OffRoadIdleCyle"}});
        }
        // Bucks, jumps on its own blast, rolls over and slides back down the road.
        clip(all, "TruckDie", 2.6f, false,
             {body(TrackProperty::Position,
                   {{0.0f, {0, 0, a}}, {0.4f, {0, 0, a}}, {0.9f, {1, 4, a + 4}}, {1.5f, {2, 0, a + 8}}, {2.6f, {2, 0, a + 10}}}),
              body(TrackProperty::Rotation, {{0.0f, {0, 0, 0}}, {0.4f, {-10, 0, 0}}, {0.9f, {-30, 20, 70}}, {1.5f, {0, 40, 180}}, {2.6f, {0, 40, 180}}})},
             {{0.4f, "DeathJump"}, {2.5f, "DeathAnimationCompleted"}});
        clip(all, "TruckDead", 0.5f, false,
             {body(TrackProperty::Position, {{0.0f, {2, 0, a + 10}}}), body(TrackProperty::Rotation, {{0.0f, {0, 40, 180}}})});
        // Drives away ahead once the runner is done for.
        clip(all, "TruckLeave", 2.0f, false, {body(TrackProperty::Position, {{0.0f, {0, 0, a}}, {2.0f, {0, 0, a + 90}}}), level});
        return all;
    }();
    return clips;
}

}  // namespace

void addAirStrikeClips(engine::Animator& animator) {
    for (const auto& c : airStrikeClips()) animator.addClip(c);
}

void addZombieBossClips(engine::Animator& animator) {
    addClipSet(animator, zombieBossClips(), "pState",
               {{0, "BossIdle"}, {1, "BossAttack1"}, {2, "BossAttack2"}, {3, "BossDie"}, {4, "BossDead"}});
}

void addTruckBossClips(engine::Animator& animator) {
    addClipSet(animator, truckBossClips(), "pState",
               {{1, "TruckEnter"}, {2, "TruckGoLeft"}, {3, "TruckGoRight"}, {4, "TruckIdle"}, {5, "TruckDie"},
                {6, "TruckDead"}, {8, "TruckLeave"}});
}

}  // namespace art
