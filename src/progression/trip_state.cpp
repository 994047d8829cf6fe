/*
 * Keeps the trip, help and robbery state in statics and applies the rules that change it. The map
 * rules draw a risk and open distances or trade in the profile; without a profile the unlock rules
 * do nothing. GetDecisionTargetSubMenuID picks the next screen by trying, in order, a help
 * mission, a forced outcome, the trade lock, a robbery and a draw between trade and help. It also
 * writes the state that screen reads, so it has to run before the screen opens.
 */
#include "progression/trip_state.h"

#include <string>

#include "core/game_refs.h"
#include "engine/log.h"
#include "engine/random.h"
#include "progression/loot_manager.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "ui/menu_manager.h"

int clHelpState::mode = clHelpState::cMODE_IDLE;
int clHelpState::lastCharacterIdx = 0;
bool clHelpState::rewardPending = false;
int clRobbedState::consumableProductToSteal = -1;

int clTripState::metaRunLength = 0;
int clTripState::targetDistance = 5;
bool clTripState::onMission = false;
int clTripState::missionType = clTripState::cMISSION_TYPE_HELP;
int clTripState::riskFactor = 0;
int clTripState::lastActivityType = clTripState::cACTIVITY_NONE;
int clTripState::debugForceActivity = -1;
int clTripState::pTripsStarted[3] = {0, 0, 0};
int clTripState::pTripsFinished = 0;

void clTripState::mCountTripStart() {
    // Only three distances are counted: 75 gives index 1, while the starting value 5 gives -1 and
    // leaves the counters alone.
    const int index = targetDistance == 50 ? 0 : targetDistance == 75 ? 1 : targetDistance == 100 ? 2 : -1;
    if (index >= 0) ++pTripsStarted[index];
}

void clTripState::mResetStatics() {
    metaRunLength = 0;
    targetDistance = 5;
    onMission = false;
    missionType = cMISSION_TYPE_HELP;
    riskFactor = 0;
    lastActivityType = cACTIVITY_NONE;
    debugForceActivity = -1;
    pTripsStarted[0] = pTripsStarted[1] = pTripsStarted[2] = 0;
    pTripsFinished = 0;
}

void clTripState::CalculateRiskForCurrentRun() { riskFactor = engine::random().range(0, 25); }

void clTripState::EvaluateMapUnlockDistanceOption() {
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!profile) return;
    // The two tests need different metaRunLength values, so one call opens at most one distance,
    // and a long trip, 2, opens none. A lock that is already open is not written again.
    if (metaRunLength == 1 && profile->mGetIsLockedLongDistance()) profile->mSetLockedLongDistance(false);
    if (metaRunLength == 0 && profile->mGetIsLockedMediumDistance()) profile->mSetLockedMediumDistance(false);
}

void clTripState::EvaluateMapUnlockTradeOption() {
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (profile && profile->mGetIsLockedTrade() && profile->mGetStatHelped() > 0) profile->mSetLockedTrade(false);
}

namespace {

int askForHelp() {
    // mEnterMode also sets rewardPending to false here, so asking for help drops a reward that was
    // still waiting.
    clHelpState::mEnterMode(clHelpState::cMODE_ASK_HELP);
    return clMenuManager::SUB_IDX_HELP;
}

}  // namespace

int clTripState::GetDecisionTargetSubMenuID() {
    if (onMission) {
        if (missionType == cMISSION_TYPE_HELP) {
            // Each call makes the reward due again, so calling this twice for one mission would
            // undo the once-only rule. onMission stays set until ClearMission or mResetStatics.
            clHelpState::mEnterMode(clHelpState::cMODE_MISSION_COMPLETED);
            return clMenuManager::SUB_IDX_HELP;
        }
        engine::log().error("no sub menu defined for mission type: " + std::to_string(missionType));
        return clMenuManager::SUB_IDX_MAIN_MENU;
    }

    if (debugForceActivity != -1) {
        // Recorded for forced outcomes too, so a forced robbery also rules out an ordinary one on
        // the next trip.
        lastActivityType = debugForceActivity;
        switch (debugForceActivity) {
            case cACTIVITY_TRADE:
                return clMenuManager::SUB_IDX_TRADE;
            case cACTIVITY_ROBBED:
                // Make sure there is something to take.
                if (clShop* shop = clGameRefs::pShop.get()) shop->mIncProductStock(0, clLootManager::GenerateRandomLootType());
                clRobbedState::consumableProductToSteal = clLootManager::GetPlayerStealableConsumableProductID();
                return clMenuManager::SUB_IDX_ROBBED;
            case cACTIVITY_HELP:
                return askForHelp();
            default:
                break;
        }
    }

    // Until trade is unlocked every trip meets someone who needs help. Without a profile the
    // unlocks are unknown: keep to the locked game's behaviour.
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!profile || profile->mGetIsLockedTrade()) {
        lastActivityType = cACTIVITY_HELP;
        return askForHelp();
    }

    // Robbery with chance (riskFactor - 1) / 100, never twice in a row.
    int draw = engine::random().range(0, 100);
    // draw is 0..99, and 0 never robs: with riskFactor 10 the draws 1..9 do, 9 in 100. The target
    // is looked up only after the draw succeeds.
    if (draw != 0 && draw < riskFactor && lastActivityType != cACTIVITY_ROBBED) {
        int target = clLootManager::GetPlayerStealableConsumableProductID();
        if (target == -1) {
            // This path skips the alternation below, so a trade can directly follow a trade.
            lastActivityType = cACTIVITY_TRADE;  // nothing to steal: a trader instead
            return clMenuManager::SUB_IDX_TRADE;
        }
        lastActivityType = cACTIVITY_ROBBED;
        clRobbedState::consumableProductToSteal = target;
        return clMenuManager::SUB_IDX_ROBBED;
    }

    // Trade and help tend to alternate.
    int activity = engine::random().range(1, 3);
    // The draw gives 1 or 2, trade or help. Five retries make a repeat rare but still possible,
    // and the limit guarantees that the loop ends.
    for (int retry = 0; retry < 5 && activity == lastActivityType; ++retry) activity = engine::random().range(1, 3);
    lastActivityType = activity;
    if (activity == cACTIVITY_TRADE) return clMenuManager::SUB_IDX_TRADE;
    return askForHelp();
}
