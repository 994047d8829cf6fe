/*
 * Plays both halves of a help mission at the roadside. On the first frame the mode decides which
 * half is shown: the request with YES and NO, or the thanks with a single button and the reward.
 * YES starts the mission run and NO goes back to the main menu; pAnswered lets one answer through
 * per screen. The reward reaches shop and profile through clGameRefs, changes statistics and stock
 * first, saves, and then shows its popup.
 */
#include "screens/sub_help.h"

#include <algorithm>

#include "art/icons.h"
#include "core/game_refs.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/world_text.h"
#include "progression/loot_manager.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "run/weapon.h"
#include "screens/popups/popup_info.h"
#include "screens/sub_map.h"
#include "ui/background_base.h"
#include "ui/background_manager.h"
#include "ui/layout_binding.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"
#include "ui/random_character.h"

namespace {
using K = clMenuKit;
using L = clLocStrings;

constexpr stWidgetLayout kLayout[] = {
    {"Bubble", {0.5f, 1.0f, 0.0f, -2.7f}, {8.0f, 3.0f}},
    {"Yes", {0.5f, 0.0f, -2.1f, 1.8f}, {3.8f, 1.5f}},
    {"No", {0.5f, 0.0f, 2.1f, 1.8f}, {3.8f, 1.5f}},
    {"Alone", {0.5f, 0.0f, 0.0f, 1.8f}, {4.4f, 1.5f}},
};

// Without a popup manager the message is dropped; mGiveReward has already saved the reward by
// then.
void showPopup(int aType, const std::string& aMessage) {
    if (clPopupManager* popups = clPopupManager::GetInstance()) {
        popups->RequestPopupOK(aType, "", aMessage, L::mGet(L::cLST_POPUP_BTN_OK), "", true);
    }
}
}  // namespace

clSubHelp::clSubHelp() : clSubRoadside(clBackgroundManager::BG_ID_HELP) {}

void clSubHelp::onFirstFrame() {
    clSubRoadside::onFirstFrame();
    clBackgroundBase* background = clBackgroundManager::mCurrentScript();
    // Null when there is no background or it carries no stranger. The screen goes on without one,
    // so each later use tests the pointer.
    clRandomCharacter* stranger = background ? background->randomCharacter.get() : nullptr;
    pStranger = stranger;
    if (!stranger) engine::log().error("Unable to get randomchar components out of background instance.");
    auto* helpBackground = dynamic_cast<clBackgroundHelp*>(background);
    if (mode == cMODE_MISSION_COMPLETED) {
        if (clMenuTouchComponent* yes = tcBtnYes.get()) yes->node().setActive(false);
        if (clMenuTouchComponent* no = tcBtnNo.get()) {
            // The one button left carries on: it sits in the middle and reads "ok".
            const engine::Vec3 at = no->node().transform().localPosition();
            no->node().transform().setLocalPosition({0.0f, at.y, at.z});
            K::mSetText(K::mLabelOf(no), L::mGet(L::cLST_POPUP_BTN_OK));
            pDefaultButton = no;
        }
        K::mSetText(txtMessage.get(), L::mGet(L::cLST_SUB_HELP_MSG_THANKS));
        if (stranger) {
            // The index was stored when the stranger asked for help, so the same person says
            // thanks.
            stranger->ActivateCharacterWithID(lastCharacterIdx);
            stranger->PlaySaluteAnimation();
        }
        if (helpBackground) helpBackground->RandomizeHelpCompleted();
        // Once per finished mission, however often this screen is made.
        if (rewardPending) {
            // Cleared before the reward is given and whatever mGiveReward returns, so a visit that
            // found the ammunition full is not paid again later.
            rewardPending = false;
            mGiveReward();
        }
    } else {
        if (helpBackground) helpBackground->RandomizeHelpRequest();
        // A negative result is stored as 0, so the thanks scene does not ask for a negative index.
        if (stranger) lastCharacterIdx = std::max(0, stranger->ActivateRandomChar());
        K::mSetText(txtMessage.get(), L::mGet(L::cLST_SUB_HELP_MSG_ASK));
    }
}

// Tops up the drawn stock and stops there. With 12 rounds held and a capacity of 30 it stores 30
// and returns 18 as the number added. Draws are independent, so a full stock can come up several
// times and use up tries. A missing shop gives the same -1, 0 as full stocks.
std::pair<int, int> clSubHelp::mRefillRandomAmmo() {
    clShop* shop = clGameRefs::pShop.get();
    if (!shop) return {-1, 0};
    for (int pick = 0; pick < cAMMO_PICKS; ++pick) {
        const int meta = engine::random().range(0, 4);
        const int slot = clWeapon::cAMMO_META_ID_TO_SHOP_ID[static_cast<std::size_t>(meta)];
        const int capacity = clWeapon::GetMaxAmmoForCurrentWeaponLevel(meta);
        const int have = std::max(0, shop->mGetProductStock(0, slot));
        if (have >= capacity) continue;
        shop->mSetProductStock(0, slot, capacity);
        return {meta, capacity - have};
    }
    return {-1, 0};
}

// Any unit that is neither shotgun nor grenade reads as bullets, and exactly 1 takes the singular.
// No space is put between number and unit here, so a gap has to come from the unit's own text.
std::string clSubHelp::mAmmoMessage(int aAmmoMeta, int aAdded) {
    const bool one = aAdded == 1;
    const clLocText* unit = one ? &L::cLST_AMMO_BULLET : &L::cLST_AMMO_BULLETS;
    if (aAmmoMeta == clWeapon::cMETA_ID_AMMO_SHOTGUN) unit = one ? &L::cLST_AMMO_SHELL : &L::cLST_AMMO_SHELLS;
    if (aAmmoMeta == clWeapon::cMETA_ID_AMMO_GRENADE) unit = one ? &L::cLST_AMMO_GRENADE : &L::cLST_AMMO_GRENADES;
    return L::mGet(L::cLST_POPUP_MSG_YOU_EARNED) + "\n+" + std::to_string(aAdded) + L::mGet(*unit);
}

// Needs both profile and shop and returns before counting anything if one is missing. The help is
// counted even when the ammunition branch then finds nothing to fill.
bool clSubHelp::mGiveReward() {
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    clShop* shop = clGameRefs::pShop.get();
    if (!profile || !shop) return false;
    profile->mIncStatHelped();
    clTripState::EvaluateMapUnlockTradeOption();
    if (engine::random().range(0, 2) == 0) {
        const int slot = clLootManager::GenerateRandomLootType();
        shop->mIncProductStock(0, slot);
        // Saved before the popup is requested, so the item is kept even if the game ends while the
        // popup is open.
        profile->mSaveData();
        const int meta = clLootManager::GetLootMetaIdFromShopConsumableId(slot);
        // The popup takes its icon from this static, so it is set before the request.
        clPopupLootInfo::iconToDisplay = meta;
        const std::string name = meta >= 0 ? L::mGet(*L::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]) : std::string();
        showPopup(clPopupManager::POPUP_ID_LOOT_INFO, L::mGet(L::cLST_SUB_HELP_MSG_YOU_GOT) + "\n+1 " + name);
        return true;
    }
    const auto [meta, added] = mRefillRandomAmmo();
    // Saved even when nothing was refilled, because the helped count has changed.
    profile->mSaveData();
    if (meta < 0) return false;  // every stock already full: nothing to show
    clPopupAmmoInfo::iconToDisplay = meta;
    showPopup(clPopupManager::POPUP_ID_AMMO_INFO, mAmmoMessage(meta, added));
    return true;
}

void clSubHelp::NTF_BTN_DECISION_YES() {
    // Once, and only when there is someone to help.
    if (pAnswered || mode != cMODE_ASK_HELP) return;
    pAnswered = true;
    mDisableTouches();
    clSubMap::StartRunForMissionHelp();
}

// Also serves the single "ok" button of the thanks scene, which is the NO button moved to the
// middle. Only that scene resets the mode and clears the mission; refusing a request leaves both
// as they are.
void clSubHelp::NTF_BTN_DECISION_NO() {
    if (pAnswered) return;
    pAnswered = true;
    mDisableTouches();
    if (mode == cMODE_MISSION_COMPLETED) {
        mode = cMODE_IDLE;
        clTripState::ClearMission();
    }
    if (clMenuManager* menus = clMenuManager::GetInstance()) menus->RequestMenuIndex(clMenuManager::SUB_IDX_MAIN_MENU);
}

engine::Node* clSubHelp::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    auto* screen = mBuildRoot<clSubHelp>(aScene, "SubHelp", "Help", layout);
    engine::Node* main = &screen->pMainPivot->node();
    screen->mBuildBubble(aScene, layout, 0.75f, {0.92f, 0.8f});
    screen->tcBtnYes =
        mBuildAnswer(aScene, main, layout, "Yes", L::mGet(L::cLST_BTN_YES), K::cMOSS, "NTF_BTN_DECISION_YES");
    screen->tcBtnNo = mBuildAnswer(aScene, main, layout, "No", L::mGet(L::cLST_BTN_NO), K::cSLATE, "NTF_BTN_DECISION_NO");
    // YES is the default for the request; onFirstFrame hands the role to the NO button when the
    // mission is done.
    screen->pDefaultButton = screen->tcBtnYes;
    return &screen->node();
}
