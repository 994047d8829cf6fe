/*
 * Holds the state of a trip and picks the screen that follows it. The choice runs down a fixed
 * order: a help mission, a forced debug outcome, the help screen while trade is locked, a robbery
 * draw, and last a draw between trade and help. Besides returning a screen number it changes
 * lastActivityType and the statics of the help and robbery screens, so a second call for the same
 * trip can give another answer.
 */
#include "progression/sub_map.h"

#include <string>

#include "frame/game_refs.h"
#include "menus/menu_manager.h"
#include "platform/clock_random_log.h"
#include "progression/loot_manager.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "progression/sub_help.h"
#include "progression/sub_robbed.h"

int clSubMap::metaRunLength = 0;
int clSubMap::targetDistance = 5;
bool clSubMap::onMission = false;
int clSubMap::missionType = clSubMap::cMISSION_TYPE_HELP;
int clSubMap::riskFactor = 0;
int clSubMap::lastActivityType = clSubMap::cACTIVITY_NONE;
int clSubMap::debugForceActivity = -1;

void clSubMap::mResetStatics() {
    metaRunLength = 0;
    targetDistance = 5;
    onMission = false;
    missionType = cMISSION_TYPE_HELP;
    riskFactor = 0;
    lastActivityType = cACTIVITY_NONE;
    debugForceActivity = -1;
}

void clSubMap::CalculateRiskForCurrentRun() { riskFactor = platform::random().range(0, 25); }

namespace {

int askForHelp() {
    clSubHelp::mode = clSubHelp::cMODE_ASK_HELP;
    return clMenuManager::SUB_IDX_HELP;
}

}  // namespace

int clSubMap::GetDecisionTargetSubMenuID() {
    if (onMission) {
        if (missionType == cMISSION_TYPE_HELP) {
            clSubHelp::mode = clSubHelp::cMODE_MISSION_COMPLETED;
            return clMenuManager::SUB_IDX_HELP;
        }
        platform::log().error("no sub menu defined for mission type: " + std::to_string(missionType));
        return clMenuManager::SUB_IDX_MAIN_MENU;
    }

    // Comes before the trade lock, so a forced trade or robbery works in a locked game too.
    if (debugForceActivity != -1) {
        lastActivityType = debugForceActivity;
        switch (debugForceActivity) {
            case cACTIVITY_TRADE:
                return clMenuManager::SUB_IDX_TRADE;
            case cACTIVITY_ROBBED:
                // Make sure there is something to take.
                if (clShop* shop = clGameRefs::pShop.get()) shop->mIncProductStock(0, clLootManager::GenerateRandomLootType());
                clSubRobbed::consumableProductToSteal = clLootManager::GetPlayerStealableConsumableProductID();
                return clMenuManager::SUB_IDX_ROBBED;
            case cACTIVITY_HELP:
                return askForHelp();
            // Another forced value falls through to the ordinary choice below.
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
    int draw = platform::random().range(0, 100);
    // The upper bound is left out, so draw is 0..99. With riskFactor 24 the draws 1..23 lead to a
    // robbery, 23 in 100; with 0 or 1 none does.
    if (draw != 0 && draw < riskFactor && lastActivityType != cACTIVITY_ROBBED) {
        int target = clLootManager::GetPlayerStealableConsumableProductID();
        if (target == -1) {
            lastActivityType = cACTIVITY_TRADE;  // nothing to steal: a trader instead
            return clMenuManager::SUB_IDX_TRADE;
        }
        lastActivityType = cACTIVITY_ROBBED;
        clSubRobbed::consumableProductToSteal = target;
        return clMenuManager::SUB_IDX_ROBBED;
    }

    // Trade and help tend to alternate.
    int activity = platform::random().range(1, 3);
    // After a trade, another trade needs the first draw and all five retries to repeat it, 1 in 64
    // with even draws. After a robbery neither 1 nor 2 matches, so there is no retry.
    for (int retry = 0; retry < 5 && activity == lastActivityType; ++retry) activity = platform::random().range(1, 3);
    lastActivityType = activity;
    if (activity == cACTIVITY_TRADE) return clMenuManager::SUB_IDX_TRADE;
    return askForHelp();
}
