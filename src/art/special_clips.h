// Key-frame clips of the three special units. The clips move the child "Body" of each unit and
// carry the events that time its shots, throws and hit windows:
// - the air strike's "Enemy_G_AirStrike_Idle" and "Enemy_G_AirStrike_Attack" (played by name;
//   the pass calls "FireMissiles", "StartMachineGun", "StopMachineGun", "AnimationEnded");
// - the zombie boss's clips picked by "pState" 0 to 4 ("LoadWeaponProp", "LoadDoubleWeaponProp",
//   "FireWeapon", "FireDoubleWeapon");
// - the truck boss's clips picked by "pState" 1 to 8 ("IdleCycle", "OffRoadIdleCyle", "CanBeHit",
//   "Skid", "DeathJump", "DeathAnimationCompleted").
#pragma once

namespace engine {
class Animator;
}

namespace art {

// Where the truck drives ahead of the runner, and how far it swerves off the road.
inline constexpr float kTruckAhead = 24.0f;
inline constexpr float kTruckSwerve = 9.0f;

void addAirStrikeClips(engine::Animator& animator);
void addZombieBossClips(engine::Animator& animator);
void addTruckBossClips(engine::Animator& animator);

}  // namespace art
