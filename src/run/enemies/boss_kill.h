// What every boss reports when its life runs out.
#pragma once

#include "progression/mission_system.h"

namespace enemies {

inline constexpr int cMISSION_EVENT_BOSS_KILL = 14;

inline void notifyBossKill() { clMissionSystem::NotifyMissionEvent(cMISSION_EVENT_BOSS_KILL, 1, nullptr); }

}  // namespace enemies
