// What every boss reports when its life runs out.
#pragma once

#include "progression/mission_system.h"

namespace enemies {

inline void notifyBossKill() { clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_BOSS_KILL, 1, nullptr); }

}  // namespace enemies
