/*
 * Destroys the shop and puts the statics of the other progression classes back; clGameRefs::pShop
 * is null afterwards, so a new shop must exist before a profile loads into it.
 */
#include "progression/statics_reset.h"

#include "core/game_refs.h"
#include "progression/mission_switch.h"
#include "progression/mission_system.h"
#include "progression/run_power_ups.h"
#include "progression/shop.h"
#include "progression/trip_loot.h"
#include "progression/trip_state.h"

void resetProgressionStatics() {
    clGameRefs::pShop.reset();
    clMissionSystem::mResetStatics();
    clMissionSwitch::mResetStatics();
    clRunPowerUps::mResetStatics();
    clTripState::mResetStatics();
    clRobbedState::mResetStatics();
    clHelpState::mResetStatics();
    clTripLoot::mResetStatics();
}
