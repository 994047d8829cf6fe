/*
 * Runs the camp, the menu between trips: weapon upgrades, statistics, stash and settings in four
 * tabs, plus the free loot button and the ways to the map, missions and store. mBuildTemplate lays
 * out the nodes and leaves most values blank; onFirstFrame and the Refresh methods fill them from
 * profile and shop. Button presses arrive as named notifications, go through one message table and
 * end in the NTF methods. Methods that change stock or levels save the profile and then refresh
 * the texts that depend on them. The video reward and its count-down are polled in onUpdate.
 */
#include "screens/sub_main.h"

#include <algorithm>
#include <cstdio>

#include "art/icons.h"
#include "core/game_refs.h"
#include "engine/runtime.h"
#include "engine/backends/clock.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "core/game_data.h"
#include "progression/loot_manager.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "progression/trip_state.h"
#include "run/road/road_manager.h"
#include "run/weapon.h"
#include "screens/popups/popup_info.h"
#include "screens/popups/popup_weapon_upgrade.h"
#include "screens/sound_switches.h"
#include "screens/sub_game_over.h"
#include "screens/weapon_display.h"
#include "ui/background_manager.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"

namespace {

using K = clMenuKit;
using L = clLocStrings;
// Drawing layers from back to front: the tab frame, the panels of rows and cells, button faces,
// texts, and last the marks and icons that lie on a button.
constexpr int kFrame = K::cLAYER_SCREEN;
constexpr int kRow = K::cLAYER_SCREEN + 1;
constexpr int kFace = K::cLAYER_SCREEN + 2;
constexpr int kText = K::cLAYER_SCREEN + 3;
constexpr int kMark = K::cLAYER_SCREEN + 4;

// The camp's layout, in design units: x from the middle of the frame (anchor 0.5) or from an
// edge, y from the bottom (anchor 0) or the top (anchor 1).
constexpr stWidgetLayout kLayout[] = {
    {"Logo", {0.5f, 1.0f, 0.0f, -2.0f}, {8.4f, 1.5f}},
    {"Hint", {0.5f, 1.0f, 0.0f, -3.35f}, {8.0f, 1.1f}},
    {"MissionsEntry", {0.5f, 1.0f, -2.2f, -4.6f}, {4.2f, 0.95f}},
    {"StoreEntry", {0.5f, 1.0f, 2.2f, -4.6f}, {4.2f, 0.95f}},
    {"FreeLoot", {0.0f, 0.0f, 2.15f, 1.55f}, {3.7f, 1.5f}},
    {"Map", {1.0f, 0.0f, -2.55f, 1.55f}, {4.5f, 1.6f}},
    {"Tab0", {0.5f, 0.0f, -3.27f, 3.75f}, {2.1f, 1.0f}},
    {"Tab1", {0.5f, 0.0f, -1.09f, 3.75f}, {2.1f, 1.0f}},
    {"Tab2", {0.5f, 0.0f, 1.09f, 3.75f}, {2.1f, 1.0f}},
    {"Tab3", {0.5f, 0.0f, 3.27f, 3.75f}, {2.1f, 1.0f}},
    {"Frame", {0.5f, 0.0f, 0.0f, 9.35f}, {8.8f, 10.3f}},
    // Weapons tab, per row (y is the row's middle; the rows follow 2.35 apart).
    {"WeaponRow", {0.5f, 0.0f, 0.0f, 13.05f}, {8.5f, 2.15f}},
    {"WeaponModel", {0.5f, 0.0f, -3.05f, 0.05f}, {2.1f, 0.0f}},
    {"WeaponName", {0.5f, 0.0f, -1.85f, 0.6f}, {2.45f, 0.5f}},
    {"WeaponLevelLabel", {0.5f, 0.0f, 0.7f, 0.6f}, {0.75f, 0.35f}},
    {"WeaponLevel", {0.5f, 0.0f, 1.95f, 0.6f}, {0.6f, 0.45f}},
    // Four cells 0.98 apart, each 0.9 wide: the last ends clear of the upgrade button.
    {"WeaponCell", {0.5f, 0.0f, -1.47f, 0.05f}, {0.9f, 0.0f}},
    // What the gun is for, along the row's foot, between its model and the upgrade button.
    {"WeaponUse", {0.5f, 0.0f, 0.03f, -0.86f}, {3.9f, 0.3f}},
    {"WeaponParts", {0.5f, 0.0f, 3.3f, 0.55f}, {1.2f, 0.45f}},
    {"WeaponPartsIcon", {0.5f, 0.0f, 2.45f, 0.55f}, {0.55f, 0.55f}},
    {"WeaponUpgrade", {0.5f, 0.0f, 3.05f, -0.35f}, {2.0f, 0.8f}},
    {"WeaponMark", {0.5f, 0.0f, 3.95f, 0.05f}, {0.6f, 0.6f}},
    // Statistics tab: ten rows from the top down, the best run first.
    {"StatRow", {0.5f, 0.0f, 0.0f, 13.55f}, {8.3f, 0.95f}},
    // Stash tab: a grid of three by two.
    {"StashCell", {0.5f, 0.0f, -2.8f, 11.5f}, {2.6f, 3.6f}},
    // Settings tab.
    {"Sound", {0.5f, 0.0f, 0.0f, 12.2f}, {5.8f, 1.4f}},
    {"MoreSettings", {0.5f, 0.0f, 0.0f, 10.3f}, {5.8f, 1.3f}},
    {"Debug", {0.5f, 0.0f, 0.0f, 7.0f}, {2.6f, 0.9f}},
};
constexpr float kWeaponRowStep = 2.35f;
constexpr float kWeaponCellStep = 0.98f;
// Equal to the row height, so the statistics rows touch. Ten rows run from y 13.55 down to 5.0,
// and the last ends at 4.525, just inside the frame; an eleventh would not fit.
constexpr float kStatRowStep = 0.95f;

// Carries the scene and the current layout through mBuildTemplate and turns the design units of
// the table into scene units. The layout is taken once, when the builder is made, so everything it
// places is scaled alike.
struct Builder {
    engine::Scene& scene;
    clMenuLayout layout = clMenuLayout::mCurrent();
    const stWidgetLayout& row(std::string_view name) const { return clMenuLayout::mFind(kLayout, name); }
    // Shifts a copy of the table's anchor, so dx and dy are in design units and are scaled with
    // the rest. For "StatRow" with dy -0.95 the point is that of y 12.6 instead of 13.55.
    engine::Vec3 at(std::string_view name, float dx = 0.0f, float dy = 0.0f, float z = 0.0f) const {
        stAnchor a = row(name).at;
        a.dx += dx;
        a.dy += dy;
        return layout.mPoint(a, z);
    }
    engine::Vec2 size(std::string_view name) const { return layout.mSize(row(name).size); }
    float len(float design) const { return layout.mLength(design); }
    // Units differ between the parameters: where is already in scene units, as at() returns it,
    // while height and box are design units and are scaled here. Passing a size that size() has
    // scaled would scale it twice.
    engine::WorldText* text(engine::Node* parent, const std::string& name, engine::Vec3 where, const std::string& value,
                            float height, engine::Vec2 box, engine::Color color = K::cPAPER,
                            engine::TextAlign align = engine::TextAlign::Center) const {
        return K::mText(scene, name, parent, where, value, len(height), color, kText, layout.mSize(box), align);
    }
    // The table row gives place and size, and dx, dy move the button from there, so several
    // buttons can share one row, as the three in the developer panel do.
    clMenuTouchComponent* button(engine::Node* parent, const std::string& name, std::string_view rowName,
                                 const std::string& label, engine::Color face, const std::string& notification,
                                 float dx = 0.0f, float dy = 0.0f) const {
        return K::mButton(scene, name, parent, at(rowName, dx, dy, -0.02f), size(rowName), label, face, notification, kFace);
    }
};

// The weapon index used throughout the camp: 0 machine gun, 1 shotgun, 2 pistol, 3 grenade. The
// use texts, upgrade notifications, ammunition products, tableOf, levelOf and the rows of the
// weapons tab follow the same order, so a change here has to be made in each of them.
const std::array<const clLocText*, 4> kWeaponNames = {&L::cLST_WEAPON_MACHINEGUN, &L::cLST_WEAPON_SHOTGUN,
                                                      &L::cLST_WEAPON_PISTOL, &L::cLST_WEAPON_GRENADE};
const std::array<const clLocText*, 4> kWeaponUses = {&L::cLST_WEAPON_USE_MACHINEGUN, &L::cLST_WEAPON_USE_SHOTGUN,
                                                     &L::cLST_WEAPON_USE_PISTOL, &L::cLST_WEAPON_USE_GRENADE};
// These must match the names in the message table below letter for letter; a press under an
// unlisted name finds no method.
const std::array<const char*, 4> kUpgradeNotifications = {"NTF_BTN_UPGRADE_MACHINEGUN", "NTF_BTN_UPGRADE_SHOTGUN",
                                                          "NTF_BTN_UPGRADE_PISTOL", "NTF_BTN_UPGRADE_GRENADE"};
// The ammunition product of each weapon (machine gun, shotgun, pistol, grenades).
constexpr std::array<int, 4> kAmmoProducts = {clCategoryConsumablesDefs::cSHOP_PRODUCT_MACHINEGUN_AMMO,
                                              clCategoryConsumablesDefs::cSHOP_PRODUCT_SHOTGUN_AMMO,
                                              clCategoryConsumablesDefs::cSHOP_PRODUCT_PISTOL_AMMO,
                                              clCategoryConsumablesDefs::cSHOP_PRODUCT_GRENADES_AMMO};

// The pistol, index 2, is handled by the default, so a number out of range also gets the pistol's
// table. TryUpgradeWeapon therefore checks the range before it calls this.
const clWeapon::stUpgradeTable& tableOf(int aWeapon) {
    switch (aWeapon) {
        case 0: return clWeapon::cWEAPON_LEVEL_MACHINEGUN;
        case 1: return clWeapon::cWEAPON_LEVEL_SHOTGUN;
        case 3: return clWeapon::cWEAPON_LEVEL_GRENADE;
        default: return clWeapon::cWEAPON_LEVEL_PISTOL;
    }
}

// Returns a reference into the caller's structure, which has to outlive it. Writing through it
// changes that structure only; TryUpgradeWeapon hands the whole of it back to the profile
// afterwards.
int& levelOf(clProfileManagerDefs::stWeaponLevel& aLevels, int aWeapon) {
    switch (aWeapon) {
        case 0: return aLevels.machineGunLevel;
        case 1: return aLevels.shotGunLevel;
        case 3: return aLevels.grenadeLevel;
        default: return aLevels.pistolLevel;
    }
}

// Reads a stock without changing it. A missing shop or a negative count gives 0, so the callers
// can print the number or compare it with a price directly.
int stock(int aSlot) {
    const clShop* shop = clGameRefs::pShop.get();
    return shop ? std::max(0, shop->mGetProductStock(0, aSlot)) : 0;
}

clPopupManager* popups() { return clPopupManager::GetInstance(); }

// The camp's buttons: what it hears while shown (with the ad manager's answers to its video).
const auto& messages() {
    using Table = engine::MessageTable<clSubMain>;
    // Built on the first call and shared from then on. It serves twice: receiveMessage dispatches
    // through it and mHeardNames returns its names, so one entry both makes a button heard and
    // ties it to its method.
    static const engine::MessageTable table{
        Table::on("NTF_BTN_WEAPONS", &clSubMain::NTF_BTN_WEAPONS),
        Table::on("NTF_BTN_STATS", &clSubMain::NTF_BTN_STATS),
        Table::on("NTF_BTN_STASH", &clSubMain::NTF_BTN_STASH),
        Table::on("NTF_BTN_OPTIONS", &clSubMain::NTF_BTN_OPTIONS),
        Table::on("NTF_BTN_MAP", &clSubMain::NTF_BTN_MAP),
        Table::on("NTF_BTN_SETTINGS", &clSubMain::NTF_BTN_SETTINGS),
        Table::on("NTF_BTN_UPGRADE_MACHINEGUN", &clSubMain::NTF_BTN_UPGRADE_MACHINEGUN),
        Table::on("NTF_BTN_UPGRADE_SHOTGUN", &clSubMain::NTF_BTN_UPGRADE_SHOTGUN),
        Table::on("NTF_BTN_UPGRADE_PISTOL", &clSubMain::NTF_BTN_UPGRADE_PISTOL),
        Table::on("NTF_BTN_UPGRADE_GRENADE", &clSubMain::NTF_BTN_UPGRADE_GRENADE),
        Table::on("NTF_BTN_FREE_LOOT", &clSubMain::NTF_BTN_FREE_LOOT),
        Table::on("NTF_SOUND_BTN", &clSubMain::NTF_SOUND_BTN),
        Table::on("NTF_BTN_GAME_CENTER", &clSubMain::NTF_BTN_GAME_CENTER),
        Table::on("NTF_BTN_LIKE", &clSubMain::NTF_BTN_LIKE),
        Table::on("NTF_BTN_RATE_APP", &clSubMain::NTF_BTN_RATE_APP),
        Table::on("NTF_DBG_FORCE_TRADE", &clSubMain::NTF_DBG_FORCE_TRADE),
        Table::on("NTF_DBG_FORCE_HELP", &clSubMain::NTF_DBG_FORCE_HELP),
        Table::on("NTF_DBG_FORCE_ROBBED", &clSubMain::NTF_DBG_FORCE_ROBBED),
        Table::on("NTF_BTN_MISSIONS", &clSubMain::NTF_BTN_MISSIONS),
        Table::on("NTF_BTN_STORE", &clSubMain::NTF_BTN_STORE),
        Table::on("NTF_QUIT_RESULT", &clSubMain::NTF_QUIT_RESULT),
    };
    return table;
}

}  // namespace

// The video notifications are offered to mOnVideoNotification first. What it takes stops there,
// and the button table is asked only about the rest.
bool clSubMain::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    return mOnVideoNotification(aName) || messages().dispatch(*this, aName, aMessage);
}

// Holds the table's names only; the video notifications are added separately in RegisterObservers.
std::span<const std::string_view> clSubMain::mHeardNames() const { return messages().names(); }

void clSubMain::RegisterObservers() {
    clSubMenu::RegisterObservers();
    // The ad answers are not in the button table, so they have to be observed in addition to what
    // the base class registers.
    mObserve(cVIDEO_NOTIFICATIONS);
}

void clSubMain::UnRegisterObservers() {
    clSubMenu::UnRegisterObservers();
    // Leaving while a video is on its way: the waiting note goes with the screen, and a late
    // answer finds nobody listening.
    mCancelVideoRequest();
}

void clSubMain::SpringInComponents() {
    clSubMenu::SpringInComponents();
    // The side pivots that belong to the camp. SpringOutComponents lists the same three, so
    // whatever is brought in here is also sent out; a new pivot has to be added to both. A pivot
    // that is not set is skipped.
    for (auto* pivot : {pTopPivot.get(), pLeftPivot.get(), pRightPivot.get()}) {
        if (pivot) pivot->SpringToShowingPosition(0.0f);
    }
}

void clSubMain::SpringOutComponents() {
    clSubMenu::SpringOutComponents();
    for (auto* pivot : {pTopPivot.get(), pLeftPivot.get(), pRightPivot.get()}) {
        if (pivot) pivot->SpringToHiddenPosition(0.0f);
    }
}

bool clSubMain::mOnBackKey() {
    // Back closes an open tab; at the camp itself it asks whether to close the game.
    if (activeTabIndex != cTAB_NONE) {
        ActivateTab(cTAB_NONE);
        return true;
    }
    // Without a popup manager the question cannot be asked, and false tells the caller that the
    // key was not used.
    clPopupManager* manager = popups();
    if (!manager) return false;
    // The answer does not come back from this call: the popup sends it later as NTF_QUIT_RESULT.
    // YES is the first button, which is why the handler looks for RESULT_BTN_A.
    manager->RequestPopupYesNo(clPopupManager::POPUP_ID_YES_NO_A, clLocStrings::mGet(clLocStrings::cLST_POPUP_TITLE_QUIT),
                               clLocStrings::mGet(clLocStrings::cLST_POPUP_MSG_QUIT),
                               clLocStrings::mGet(clLocStrings::cLST_BTN_YES), clLocStrings::mGet(clLocStrings::cLST_BTN_NO),
                               "NTF_QUIT_RESULT", true);
    return true;
}

void clSubMain::NTF_QUIT_RESULT(const clNotification& aNotification) {
    // Any result but the first button's leaves the game running.
    if (aNotification.mGetInt("result", -1) != clPopupManager::RESULT_BTN_A) return;
    // Everything is on disk before the window goes.
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mSaveData();
    if (engine::Runtime* runtime = engine::Runtime::current()) runtime->requestQuit();
}

// Sets the camp up in a fixed order: developer panel hidden, music, road put away, background,
// then the tabs and their values. The mission popup is requested last, when the screen behind it
// is filled.
void clSubMain::onFirstFrame() {
    if (engine::Node* debug = debugPivot.get()) debug->setActive(false);
    pCheatCount = 0;
    // Logged but not fatal: the steps that follow do not use the pivot themselves.
    if (!pMainPivot) engine::log().error("Main Pivot is null");
    clSubGameOver::PlayMusic();
    if (clRoadManager* road = clRoadManager::GetInstance()) road->SetDefaultRoadMode();
    clRoadManager::Hide();
    clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_CAMP);
    // Starts with no tab open. ActivateTab refreshes just the tab it opens, so with none open the
    // calls below have to fill the texts. RefreshWeapons matters even now, because it also sets
    // the mark on the weapons tab, which shows while the tabs are closed.
    ActivateTab(cTAB_NONE);
    RefreshFreeLootButton();
    RefreshStash();
    RefreshStatistics();
    RefreshWeapons();
    mSetSoundTint();
    mRefreshMissionEntries();
    // Missions completed since the last visit are rewarded here, one after the other.
    clMissionSystem* missions = clMissionSystem::GetInstance();
    // From here to the end of the method this local hides the helper function popups().
    clPopupManager* popups = clPopupManager::GetInstance();
    if (missions && popups && missions->MissionsAcomplished()) {
        // The title, message and button texts are left empty in the request, and what it returns
        // is kept in pMissionRewardPopup.
        pMissionRewardPopup = popups->RequestPopupOK(clPopupManager::POPUP_ID_MISSION_REWARD, "", "", "", "", true);
    }
}

// Hides both entries at once while the missions are not active, and then leaves their texts
// untouched. Otherwise the first entry shows progress: with 3 missions done it reads "3/", the
// number of playable missions and the word for missions in the current language.
void clSubMain::mRefreshMissionEntries() {
    const bool on = clMissionSystem::mIsActive();
    if (engine::Node* entries = missionEntries.get()) entries->setActive(on);
    if (!on) return;
    K::mSetText(txtMissionsEntry.get(),
                std::to_string(clMissionSystem::GetMissionsAcomplishedCount()) + "/" +
                    std::to_string(clMissionDefs::PLAYABLE_MISSION_COUNT) + " " +
                    std::string(clMissionLocStrings::mAt(clMissionLocStrings::cMSTR_UPPERCASE_MISSIONS,
                                                         clGameData::pLocalization.pLanguageIdx)));
    K::mSetText(txtStoreEntry.get(), L::mGet(L::cLST_SUB_SHOP_TITLE));
}

void clSubMain::NTF_BTN_MISSIONS() {
    // The entry is hidden while missions are inactive; the test also covers a notification that
    // arrives by another way.
    if (!clMissionSystem::mIsActive()) return;
    if (clMenuManager* menus = clMenuManager::GetInstance()) menus->RequestMenuIndex(clMenuManager::SUB_IDX_MISSIONS);
}

void clSubMain::NTF_BTN_STORE() {
    if (!clMissionSystem::mIsActive()) return;
    if (clMenuManager* menus = clMenuManager::GetInstance()) menus->RequestMenuIndex(clMenuManager::SUB_IDX_SHOP);
}

// Opens one tab, or closes them with cTAB_NONE. The range test relies on cTAB_NONE being the
// lowest id and cTAB_SETTINGS the highest; anything outside counts as none. The logo and the tab
// frame exclude each other, so exactly one of them is switched on here.
void clSubMain::ActivateTab(int tabID) {
    if (tabID < cTAB_NONE || tabID > cTAB_SETTINGS) tabID = cTAB_NONE;
    activeTabIndex = tabID;
    if (engine::Node* logo = srGameLogo.get()) logo->setActive(tabID == cTAB_NONE);
    if (engine::Node* frame = tabFrame.get()) frame->setActive(tabID != cTAB_NONE);
    for (int i = 0; i < 4; ++i) {
        // Ids 0 to 3 double as indices into tabNodes and tabSpriteRenders. With cTAB_NONE no index
        // matches, so every content is switched off and every header takes its inactive look.
        if (engine::Node* content = tabNodes[static_cast<std::size_t>(i)].get()) content->setActive(i == tabID);
        if (engine::SpriteRenderer* header = tabSpriteRenders[static_cast<std::size_t>(i)].get()) {
            header->texture = i == tabID ? sprTabActive : sprTabInactive;
            // The template gives both states the same texture, so the colour is what tells the
            // open tab from the others.
            header->color = i == tabID ? K::mButtonColor() : K::cSLATE;
        }
    }
    // Just the tab being opened is refreshed, so values that changed while it was closed are
    // current when it shows. The settings tab has nothing to read here.
    if (tabID == cTAB_WEAPONS) RefreshWeapons();
    if (tabID == cTAB_STATS) RefreshStatistics();
    if (tabID == cTAB_STASH) RefreshStash();
}

void clSubMain::RefreshStash() {
    using D = clCategoryConsumablesDefs;
    // Pairs each text with its shop slot. The order has no effect on the screen, because the
    // places were fixed in mBuildTemplate.
    const std::pair<engine::WorldText*, int> rows[] = {
        {txtStashCrowbar.get(), D::cSHOP_PRODUCT_CROWBAR}, {txtStashGold.get(), D::cSHOP_PRODUCT_GOLD},
        {txtStashParts.get(), D::cSHOP_PRODUCT_PARTS},     {txtStashClothes.get(), D::cSHOP_PRODUCT_CLOTHES},
        {txtStashTools.get(), D::cSHOP_PRODUCT_TOOLS},     {txtStashFood.get(), D::cSHOP_PRODUCT_FOOD}};
    for (const auto& [text, slot] : rows) K::mSetText(text, std::to_string(stock(slot)));
}

void clSubMain::RefreshStatistics() {
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    // Without a profile the rows show the values of a default statistics structure, so the tab can
    // still be opened.
    const clProfileManagerDefs::stStats s = profile ? profile->mGetStats() : clProfileManagerDefs::stStats{};
    const std::pair<engine::WorldText*, int> rows[] = {
        {txtStatsDisTraveled.get(), s.distanceTraveled}, {txtStatsTimesKilled.get(), s.timesKilled},
        {txtStatsZombiesKilled.get(), s.zombiesKilled},  {txtStatsLooted.get(), s.looted},
        {txtStatsShotsFired.get(), s.shotsFired},        {txtStatsTimesPlayed.get(), s.timesPlayed},
        {txtStatsRobbed.get(), s.robbed},                {txtStatsDealsMade.get(), s.dealsMade},
        {txtStatsHelped.get(), s.helped}};
    for (const auto& [text, value] : rows) K::mSetText(text, std::to_string(value));
    // mGetScore fills all four by reference, though only the best distance is shown here. It stays
    // 0 without a profile and then reads "0 m".
    int previous = 0, current = 0, best = 0;
    bool newBest = false;
    if (profile) profile->mGetScore(previous, current, best, newBest);
    K::mSetText(txtStatsBestScore.get(), std::to_string(best) + " m");
}

// Turns one weapon's numbers into the texts and switches of its row, without touching the screen.
// With stored level 1, 12 parts and a price of 20 the row reads "2/5" and "12/20"; canUpgrade is
// true, so the button shows, and affordable is false, so the star does not.
clSubMain::stWeaponView clSubMain::mWeaponView(int aWeapon, int aLevel, int aAmmo, int aParts) {
    // A level read from the file indexes five-entry tables: anything else is held inside them.
    const int level = std::clamp(aLevel, 0, clProfileManagerDefs::cWEAPON_LEVEL_MAX);
    const clWeapon::stWeaponUpgradeLevel& entry = tableOf(aWeapon)[static_cast<std::size_t>(level)];
    stWeaponView view;
    view.ammo = std::to_string(aAmmo);
    // Levels are stored from 0 and shown from 1, so a new weapon reads "1/5". The 5 is written out
    // here and has to follow cWEAPON_LEVEL_MAX if that changes.
    view.level = std::to_string(level + 1) + "/5";
    // The cast cuts the fraction off instead of rounding: a damage of 12.9 shows as 12.
    view.damage = std::to_string(static_cast<int>(entry.damage));
    view.capacity = std::to_string(entry.capacity);
    if (aWeapon == 3 || entry.fireRate <= 0.0f) {
        // The grenade has no rate; a rate of nothing has no time between shots either.
        view.rate = "N.A.";
    } else {
        char rate[16];
        // fireRate is the time between two shots, so its inverse is the number of shots in a
        // second: 0.25 gives "4.0". The branch above has already turned away zero and negative
        // values, which would make this division meaningless.
        std::snprintf(rate, sizeof rate, "%.1f", 1.0 / static_cast<double>(entry.fireRate));
        // Shots a second: the number alone reads like a count.
        view.rate = std::string(rate) + L::mGet(L::cLST_WEAPON_RATE_UNIT);
    }
    // The top level has nothing left to buy, so its price is not shown: parts read "N.A.", and
    // both the button and the star go away.
    const bool maxed = level >= clProfileManagerDefs::cWEAPON_LEVEL_MAX;
    view.parts = maxed ? "N.A." : std::to_string(aParts) + "/" + std::to_string(entry.partsToUpgrade);
    view.canUpgrade = !maxed;
    // Having exactly the price is enough, the same rule that TryUpgradeWeapon applies with its
    // parts < cost test. The two have to agree, or the star would promise an upgrade that is then
    // refused.
    view.affordable = !maxed && aParts >= entry.partsToUpgrade;
    return view;
}

void clSubMain::RefreshWeapons() {
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    clProfileManagerDefs::stWeaponLevel levels = profile ? profile->mGetWeaponLevels() : clProfileManagerDefs::stWeaponLevel{};
    // Read once for the four rows, since the weapons share one stock of parts. Each row is
    // compared with the whole stock, so several stars can be lit although the parts pay for only
    // one of the upgrades.
    const int parts = stock(clCategoryConsumablesDefs::cSHOP_PRODUCT_PARTS);
    bool anyMark = false;
    for (int w = 0; w < cWEAPON_COUNT; ++w) {
        const stWeaponView view = mWeaponView(w, levelOf(levels, w), stock(kAmmoProducts[static_cast<std::size_t>(w)]), parts);
        stWeaponTexts& t = weaponTexts[static_cast<std::size_t>(w)];
        K::mSetText(t.ammo.get(), view.ammo);
        K::mSetText(t.lvl.get(), view.level);
        K::mSetText(t.dmg.get(), view.damage);
        K::mSetText(t.rate.get(), view.rate);
        K::mSetText(t.cap.get(), view.capacity);
        K::mSetText(t.parts.get(), view.parts);
        // The button depends on the level alone. It stays visible when parts are short, and
        // pressing it then brings the popup that asks for more parts.
        if (engine::Node* button = t.btnUpgrade.get()) button->setActive(view.canUpgrade);
        if (engine::Node* mark = t.warning.get()) mark->setActive(view.affordable);
        anyMark = anyMark || view.affordable;
    }
    // The mark on the tab's header is lit as soon as one weapon can be paid for, so it is noticed
    // without opening the tab.
    if (engine::Node* mark = warningWeaponsUpgrade.get()) mark->setActive(anyMark);
}

// Buys one level for one weapon. With level 1, a price of 20 and 25 parts, the level becomes 2 and
// 5 parts remain. A wrong index, a missing profile or shop, or a weapon at its top level ends the
// call without any change.
void clSubMain::TryUpgradeWeapon(int weaponFakeID) {
    if (weaponFakeID < 0 || weaponFakeID >= cWEAPON_COUNT) return;
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    clShop* shop = clGameRefs::pShop.get();
    if (!profile || !shop) return;
    // A local copy: nothing reaches the profile until mSetWeaponLevels, so the early returns below
    // leave the stored levels alone.
    clProfileManagerDefs::stWeaponLevel levels = profile->mGetWeaponLevels();
    int& level = levelOf(levels, weaponFakeID);
    // Held inside the table before it is used as an index, as in mWeaponView. A stored value above
    // the maximum then counts as fully upgraded, and a negative one is treated as level 0.
    level = std::clamp(level, 0, clProfileManagerDefs::cWEAPON_LEVEL_MAX);
    if (level >= clProfileManagerDefs::cWEAPON_LEVEL_MAX) return;
    // The price sits in the entry of the current level, so it has to be read before the level goes
    // up; afterwards the same expression would give the price of the next upgrade.
    const int cost = tableOf(weaponFakeID)[static_cast<std::size_t>(level)].partsToUpgrade;
    const int parts = stock(clCategoryConsumablesDefs::cSHOP_PRODUCT_PARTS);
    if (parts < cost) {
        clPopupLootInfo::iconToDisplay = clLootManager::cMETA_ID_PARTS;
        if (clPopupManager* p = popups()) {
            p->RequestPopupOK(clPopupManager::POPUP_ID_LOOT_INFO, "", L::mGet(L::cLST_POPUP_MSG_COLLECT_MORE_PARTS),
                              L::mGet(L::cLST_POPUP_BTN_OK), "", true);
        }
        // Too few parts: the player is told, and neither level nor stock has changed.
        return;
    }
    ++level;
    // The new level, the payment and the mission event all come before the one save below, so no
    // save falls between paying and receiving.
    profile->mSetWeaponLevels(levels);
    shop->mSetProductStock(0, clCategoryConsumablesDefs::cSHOP_PRODUCT_PARTS, parts - cost);
    clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_BUY_WEAPON, 1, nullptr);
    profile->mSaveData();
    // All rows are refreshed, not just this one, because the smaller stock of parts changes the
    // count on each row and may put out other stars.
    RefreshWeapons();
    // The popup is not handed the weapon in the request; it is passed through this static, so it
    // is set first.
    clPopupWeaponUpgrade::weaponToDisplay = weaponFakeID;
    if (clPopupManager* p = popups()) {
        p->RequestPopupOK(clPopupManager::POPUP_ID_WEAPON_UPGRADED, "", "", L::mGet(L::cLST_POPUP_BTN_OK), "", true);
    }
}

void clSubMain::NTF_BTN_MAP() {
    // Just asks the menu manager for the map; without a manager the press does nothing.
    if (clMenuManager* menus = clMenuManager::GetInstance()) menus->RequestMenuIndex(clMenuManager::SUB_IDX_MAP);
}

void clSubMain::NTF_BTN_SETTINGS() {
    if (clMenuManager* menus = clMenuManager::GetInstance()) menus->RequestMenuIndex(clMenuManager::SUB_IDX_OPTIONS);
}

// ---- free loot

int clSubMain::mFreeLootAmount(int aShopSlot) {
    // How many pieces one video brings, by shop slot. Kinds that are not listed, such as gold,
    // parts or the crowbar, come one at a time.
    switch (aShopSlot) {
        case clCategoryConsumablesDefs::cSHOP_PRODUCT_CLOTHES: return 51;
        case clCategoryConsumablesDefs::cSHOP_PRODUCT_TOOLS: return 4;
        case clCategoryConsumablesDefs::cSHOP_PRODUCT_FOOD: return 7;
        default: return 1;
    }
}

// Whole seconds are cut, not rounded, so 59.9 seconds left read "00:59". 3725 seconds read
// "62:05", as minutes are not carried into hours. A negative time is held at "00:00".
std::string clSubMain::mCountdownText(std::int64_t aTicksLeft) {
    const std::int64_t seconds = std::max<std::int64_t>(0, aTicksLeft / engine::backends::Clock::kTicksPerSecond);
    // At most 99:59 on the button (the wait is a minute; a clock set back shows the most).
    const int minutes = static_cast<int>(std::min<std::int64_t>(seconds / 60, 99));
    // Separates the true 99 minutes from the capped ones: 99 minutes and 30 seconds read "99:30",
    // while 100 minutes and 5 seconds read "99:59" instead of a misleading "99:05".
    const int rest = minutes == 99 && seconds / 60 > 99 ? 59 : static_cast<int>(seconds % 60);
    // Room for five characters and the closing zero; the limits above keep both numbers to two
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void clSubMain::NTF_BTN_FREE_LOOT() {
    if (doProcessVideoRewardTimer) return;  // still locked
    // A second press while the first one waits for its answer does nothing.
    mRequestVideo();
}

// Pays out the loot of a finished video and starts the wait for the next one. onUpdate calls it
// once mProcessVideoReward has answered true. Without shop or profile nothing is given and no lock
// is set.
void clSubMain::mGiveFreeLoot() {
    clShop* shop = clGameRefs::pShop.get();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!shop || !profile) return;
    const int slot = clLootManager::GenerateRandomLootType();
    const int amount = mFreeLootAmount(slot);
    clLootManager::AddLootToStock(slot, amount);
    // Saves the loot at once, before the lock is set and saved in a second step below.
    profile->mSaveData();
    RefreshStash();
    // The loot may have been parts, which the weapon rows and their stars depend on.
    RefreshWeapons();
    // The end of the wait is stored as a point in time on the local clock, not as a remaining
    // duration, so it goes on running while the camp is closed. The interval is in minutes: one
    // minute is 60 times the ticks of a second.
    profile->mSetVideoRewardTargetTime(engine::backends::clock().localTicks() +
                                       cVIDEO_REWARD_MINIMUM_MINUTES_INTERVAL * 60 * engine::backends::Clock::kTicksPerSecond);
    profile->mSaveData();
    // Has to follow the new target time, since it reads the lock's end back from the profile.
    RefreshFreeLootButton();
    const int meta = clLootManager::GetLootMetaIdFromShopConsumableId(slot);
    clPopupLootInfo::iconToDisplay = meta;
    // A negative meta id has no entry in the name table, so the message then ends after the
    // amount.
    const std::string name = meta >= 0 ? L::mGet(*L::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]) : std::string();
    if (clPopupManager* p = popups()) {
        p->RequestPopupOK(clPopupManager::POPUP_ID_LOOT_INFO, "",
                          L::mGet(L::cLST_POPUP_MSG_YOU_EARNED) + "\n+" + std::to_string(amount) + " " + name,
                          L::mGet(L::cLST_POPUP_BTN_OK), "", true);
    }
}

// Decides between open and locked from the stored end of the wait, and sets everything on the
// button to match: face, picture, input and the flag that lets onUpdate count down. An end that is
// exactly now counts as open. Without a profile the end is 0 and the button is open.
void clSubMain::RefreshFreeLootButton() {
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    videoRewardTimer = profile ? profile->mVideoRewardLockEnd() : 0;
    const bool locked = videoRewardTimer > engine::backends::clock().localTicks();
    if (engine::Node* free = btnVideoRewardPivotFree.get()) free->setActive(!locked);
    if (engine::Node* lock = btnVideoRewardPivotTimerLock.get()) lock->setActive(locked);
    if (engine::SpriteRenderer* face = srVideoRewardButton.get()) face->texture = locked ? sprVideoDisabled : sprVideoEnabled;
    // A locked button takes no presses; NTF_BTN_FREE_LOOT tests the flag as well, for a
    // notification that comes without a press.
    if (clMenuTouchComponent* button = btnVideoRewardTouchComponent.get()) button->SetInputEnabled(!locked);
    // The count-down's text follows from the next frame on, as the time runs.
    doProcessVideoRewardTimer = locked;
}

void clSubMain::mProcessVideoRewardTimer() {
    const std::int64_t left = videoRewardTimer - engine::backends::clock().localTicks();
    // When the time is over RefreshFreeLootButton opens the button and clears
    // doProcessVideoRewardTimer, which ends the calls from onUpdate. At exactly 0 the text still
    // reads "00:00" for that frame.
    if (left < 0) {
        RefreshFreeLootButton();
        return;
    }
    K::mSetText(txtVideoRewardTimer.get(), mCountdownText(left));
}

// ---- sound and the developer panel

void clSubMain::mSetSoundTint() {
    // The button shows the state of the effects alone, even when the music is set differently.
    const bool on = clSoundSwitches::mEffectsOn();
    if (engine::SpriteRenderer* face = btnSfx.get()) face->color = on ? soundColorOnState : soundColorOffState;
    K::mSetText(txtSfxState.get(), L::mGet(L::cLST_SUB_OPTIONS_BTN_SOUND) + ": " +
                                       L::mGet(on ? L::cLST_SUB_OPTIONS_ON : L::cLST_SUB_OPTIONS_OFF));
}

void clSubMain::NTF_SOUND_BTN() {
    // The count goes up before the comparison, and the comparison is strict, so the panel opens
    // one press after cDEBUG_PANEL_PRESSES is reached: a limit of 10 would need 11. The count
    // starts again at each opening and each time onFirstFrame runs.
    if (++pCheatCount > cDEBUG_PANEL_PRESSES) {
        pCheatCount = 0;
        if (engine::Node* debug = debugPivot.get()) debug->setActive(true);
    }
    // Both flip: a music choice made apart in the options stays apart.
    clSoundSwitches::mSetEffects(!clSoundSwitches::mEffectsOn());
    mSetSoundTint();
    // Flipped on its own value: with effects on and music off, one press leaves effects off and
    // music on.
    clSoundSwitches::mSetMusic(!clSoundSwitches::mMusicOn());
}

// These three only note which activity is wanted in a static of clTripState; nothing changes on
// the camp screen itself.
void clSubMain::NTF_DBG_FORCE_TRADE() { clTripState::debugForceActivity = clTripState::cACTIVITY_TRADE; }
void clSubMain::NTF_DBG_FORCE_HELP() { clTripState::debugForceActivity = clTripState::cACTIVITY_HELP; }
void clSubMain::NTF_DBG_FORCE_ROBBED() { clTripState::debugForceActivity = clTripState::cACTIVITY_ROBBED; }

void clSubMain::onUpdate() {
    if (mProcessVideoReward()) {
        // The camp offers its loot again once the button's minute is over: its lock is the
        // count-down, not the requester's one reward.
        pVideoRewardGiven = false;
        mGiveFreeLoot();
    }
    // Comes after the reward on purpose: on the frame the loot is given the lock has just been
    // set, and the new count-down is written at once instead of showing the old text for a frame.
    if (doProcessVideoRewardTimer) mProcessVideoRewardTimer();
    // A one-time switch that clears itself, so one setting adds one piece of the kind in
    // DEBUG_META_ID. An id without a shop slot adds nothing, but the save and the refresh still
    // run.
    if (DEBUG_GET_PRODUCT) {
        DEBUG_GET_PRODUCT = false;
        const int slot = clLootManager::GetShopConsumableIdFromMetaDataId(DEBUG_META_ID);
        if (clShop* shop = clGameRefs::pShop.get(); shop && slot >= 0) shop->mIncProductStock(0, slot);
        if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mSaveData();
        RefreshStash();
        RefreshWeapons();
    }
}

// ---- the template

engine::Node* clSubMain::mBuildTemplate(engine::Scene& aScene) {
    // Builds the whole camp once as a template. Four pivots carry the parts of the screen, and
    // each has a hidden place off its own edge: top, left, right and bottom. Texts created empty
    // or with "0" get their values from the Refresh methods, which reach them through the
    // references stored in screen.
    Builder b{aScene};
    engine::Node* root = K::mNode(aScene, "SubMain", nullptr, {});
    auto* screen = root->addComponent<clSubMain>();
    screen->pMenuName = "Camp";
    const clMenuLayout& f = b.layout;
    const engine::Vec3 origin{};

    // Top: the logo and its line.
    screen->pTopPivot = K::mPivot(aScene, "Top", root, origin, f.mOffscreen(origin, {0.0f, 1.0f}));
    engine::Node* top = &screen->pTopPivot->node();
    engine::Node* logo = K::mNode(aScene, "Logo", top, {});
    // ActivateTab switches this node off while a tab is open, and all that hangs under it goes
    // with it: title, hint and the two entries.
    screen->srGameLogo = logo->ref();
    b.text(logo, "Title", b.at("Logo"), L::mGet(L::cLST_GAME_TITLE), 1.45f, b.row("Logo").size, K::mAccentColor());
    b.text(logo, "Hint", b.at("Hint"), L::mGet(L::cLST_SUB_MAIN_HINT), 0.55f, b.row("Hint").size);
    // The missions and the store, under the logo.
    engine::Node* entries = K::mNode(aScene, "MissionEntries", logo, {});
    // The entries have a switch of their own for the missions, but as children of the logo they
    // also need the logo to be on.
    screen->missionEntries = entries->ref();
    // Makes a button with an icon on the left and a text beside it in place of the centred label.
    // For a 4.2 by 0.95 entry the icon's middle is about 1.58 left of centre, and the text box is
    // about 2.78 wide, moved 0.43 to the right.
    auto entry = [&](const char* name, const char* notification, art::Icon icon,
                     engine::ComponentRef<engine::WorldText>& label) {
        clMenuTouchComponent* button = b.button(entries, name, name, "", K::mButtonColor(), notification);
        const engine::Vec2 s = b.size(name);
        if (engine::WorldText* own = K::mLabelOf(button)) own->node().setActive(false);
        K::mIcon(aScene, "Icon", &button->node(), {-s.x * 0.5f + s.y * 0.55f, 0.0f, -0.03f}, {s.y * 0.75f, s.y * 0.75f},
                 art::iconTexture(icon), kMark);
        // The text goes into the reference that was passed in, so mRefreshMissionEntries can write
        // it later.
        label = K::mText(aScene, "Text", &button->node(), {s.y * 0.45f, 0.0f, -0.03f}, "", b.len(0.5f), K::cPAPER, kMark,
                         {s.x - s.y * 1.5f, s.y * 0.8f});
        return button;
    };
    screen->btnMissions = entry("MissionsEntry", "NTF_BTN_MISSIONS", art::Icon::Star, screen->txtMissionsEntry);
    screen->btnStore = entry("StoreEntry", "NTF_BTN_STORE", art::Icon::Coin, screen->txtStoreEntry);

    // Left: the free loot.
    screen->pLeftPivot = K::mPivot(aScene, "Left", root, origin, f.mOffscreen(origin, {-1.0f, 0.0f}));
    engine::Node* left = &screen->pLeftPivot->node();
    clMenuTouchComponent* loot = b.button(left, "FreeLoot", "FreeLoot", "", K::cGOLD, "NTF_BTN_FREE_LOOT");
    screen->btnVideoRewardTouchComponent = loot;
    engine::Node* lootNode = &loot->node();
    const engine::Vec2 lootSize = b.size("FreeLoot");
    screen->srVideoRewardButton = K::mIcon(aScene, "Icon", lootNode, {-lootSize.x * 0.32f, 0.0f, -0.03f},
                                           {lootSize.y * 0.72f, lootSize.y * 0.72f}, art::iconTexture(art::Icon::Gift), kMark);
    // RefreshFreeLootButton swaps these two on the icon: the gift while the loot can be had, the
    // padlock during the wait.
    screen->sprVideoEnabled = art::iconTexture(art::Icon::Gift);
    screen->sprVideoDisabled = art::iconTexture(art::Icon::Padlock);
    // The "Free" and "Locked" nodes lie in the same place. RefreshFreeLootButton shows one and
    // hides the other; with both on, their texts would overlap.
    engine::Node* freeFace = K::mNode(aScene, "Free", lootNode, {lootSize.x * 0.14f, 0.0f, -0.03f});
    K::mText(aScene, "Text", freeFace, {}, L::mGet(L::cLST_SUB_MAIN_BTN_FREE_LOOT), b.len(0.5f), K::cINK, kMark,
             {lootSize.x * 0.6f, lootSize.y * 0.8f});
    engine::Node* lockFace = K::mNode(aScene, "Locked", lootNode, {lootSize.x * 0.14f, 0.0f, -0.03f});
    screen->txtVideoRewardTimer =
        K::mText(aScene, "Timer", lockFace, {}, "00:59", b.len(0.6f), K::cINK, kMark, {lootSize.x * 0.6f, lootSize.y * 0.8f});
    screen->btnVideoRewardPivotFree = freeFace->ref();
    screen->btnVideoRewardPivotTimerLock = lockFace->ref();
    // The button's own label is not used, since the two nodes above carry the text.
    if (engine::WorldText* label = K::mLabelOf(loot)) label->node().setActive(false);

    // Right: the way out.
    screen->pRightPivot = K::mPivot(aScene, "Right", root, origin, f.mOffscreen(origin, {1.0f, 0.0f}));
    clMenuTouchComponent* map = b.button(&screen->pRightPivot->node(), "Map", "Map", L::mGet(L::cLST_SUB_MAIN_BTN_MAP),
                                         K::cMOSS, "NTF_BTN_MAP");
    screen->pDefaultButton = map;

    // Middle: the tabs and their frame.
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, -1.0f}));
    engine::Node* main = &screen->pMainPivot->node();
    // In the order of the tab ids, because the loop index becomes the index into tabSpriteRenders
    // that ActivateTab compares with the open tab. Moving a pair without its id would light the
    // wrong header.
    const std::array<std::pair<const clLocText*, const char*>, 4> tabs = {
        std::pair{&L::cLST_SUB_MAIN_TAB_WEAPONS, "NTF_BTN_WEAPONS"}, std::pair{&L::cLST_SUB_MAIN_TAB_STATS, "NTF_BTN_STATS"},
        std::pair{&L::cLST_SUB_MAIN_TAB_STASH, "NTF_BTN_STASH"},
        std::pair{&L::cLST_SUB_OPTIONS_SETTINGS_TITLE, "NTF_BTN_OPTIONS"}};
    screen->sprTabActive = screen->sprTabInactive = K::mRoundedTexture(b.size("Tab0"));
    for (int i = 0; i < 4; ++i) {
        const std::string row = "Tab" + std::to_string(i);
        clMenuTouchComponent* tab =
            b.button(main, row, row, L::mGet(*tabs[static_cast<std::size_t>(i)].first), K::cSLATE, tabs[static_cast<std::size_t>(i)].second);
        screen->tabSpriteRenders[static_cast<std::size_t>(i)] = K::mFaceOf(tab);
        // Only the weapons tab gets a star, near its upper right corner; RefreshWeapons turns it
        // on and off.
        if (i == cTAB_WEAPONS) {
            const engine::Vec2 size = b.size(row);
            screen->warningWeaponsUpgrade =
                K::mIcon(aScene, "Mark", &tab->node(), {size.x * 0.45f, size.y * 0.45f, -0.04f}, {b.len(0.55f), b.len(0.55f)},
                         art::iconTexture(art::Icon::Star), kMark)
                    ->node()
                    .ref();
        }
    }
    // Parent of the four tab contents, so switching the frame off hides whichever one was open.
    engine::Node* frame = K::mNode(aScene, "Frame", main, {});
    screen->tabFrame = frame->ref();
    K::mPanel(aScene, "Back", frame, b.at("Frame", 0.0f, 0.0f, 0.1f), b.size("Frame"), K::cPANEL, kFrame);

    // Weapons.
    engine::Node* weapons = K::mNode(aScene, "Weapons", frame, {});
    screen->tabNodes[cTAB_WEAPONS] = weapons->ref();
    // Captions of the four cells. The values array below lists its texts in the same order, and
    // the two have to be changed together.
    const std::array<const clLocText*, 4> cells = {&L::cLST_WEAPON_AMMO, &L::cLST_WEAPON_DAMAGE, &L::cLST_WEAPON_RATE,
                                                   &L::cLST_WEAPON_CAPACITY};
    for (int w = 0; w < cWEAPON_COUNT; ++w) {
        const float rowY = -kWeaponRowStep * static_cast<float>(w);
        const engine::Vec3 middle = b.at("WeaponRow", 0.0f, rowY);
        engine::Node* rowNode = K::mNode(aScene, "Weapon" + std::to_string(w), weapons, middle);
        K::mPanel(aScene, "Back", rowNode, {0.0f, 0.0f, 0.08f}, b.size("WeaponRow"), K::cPANEL_LIGHT, kRow);
        // Places within the row, from the row's middle.
        auto in = [&](std::string_view name, float dx = 0.0f) {
            const stWidgetLayout& r = b.row(name);
            // Only the offsets of the table row are used; its anchor has no effect here, because
            // the place counts from the middle of the weapon's row and not from the screen.
            return engine::Vec3{b.len(r.at.dx + dx), b.len(r.at.dy), -0.02f};
        };
        clWeaponDisplay::mBuild(aScene, rowNode, w, in("WeaponModel") + engine::Vec3{0.0f, 0.0f, -0.5f},
                                b.len(b.row("WeaponModel").size.x), kText);
        // A reference into the screen, so the assignments below store the texts where
        // RefreshWeapons finds them.
        stWeaponTexts& t = screen->weaponTexts[static_cast<std::size_t>(w)];
        b.text(rowNode, "Name", in("WeaponName"), L::mGet(*kWeaponNames[static_cast<std::size_t>(w)]), 0.5f,
               b.row("WeaponName").size, K::mAccentColor(), engine::TextAlign::Left);
        b.text(rowNode, "LevelLabel", in("WeaponLevelLabel"), L::mGet(L::cLST_WEAPON_LEVEL), 0.32f,
               b.row("WeaponLevelLabel").size, {0.75f, 0.72f, 0.66f, 1.0f}, engine::TextAlign::Left);
        t.lvl = b.text(rowNode, "Level", in("WeaponLevel"), "", 0.46f, b.row("WeaponLevel").size, K::cPAPER,
                       engine::TextAlign::Right);
        // Pointers to the references, so that the loop can fill a different field for each cell.
        std::array<engine::ComponentRef<engine::WorldText>*, 4> values = {&t.ammo, &t.dmg, &t.rate, &t.cap};
        for (int c = 0; c < 4; ++c) {
            const float dx = kWeaponCellStep * static_cast<float>(c);
            const engine::Vec3 cell = in("WeaponCell", dx);
            const float width = b.row("WeaponCell").size.x;
            t.labels[static_cast<std::size_t>(c)] =
                b.text(rowNode, "Label", cell + engine::Vec3{0.0f, b.len(-0.05f), 0.0f}, L::mGet(*cells[static_cast<std::size_t>(c)]),
                       0.3f, {width, 0.35f}, {0.75f, 0.72f, 0.66f, 1.0f});
            *values[static_cast<std::size_t>(c)] =
                b.text(rowNode, "Value", cell + engine::Vec3{0.0f, b.len(-0.5f), 0.0f}, "", 0.42f, {width, 0.5f});
        }
        t.use = b.text(rowNode, "Use", in("WeaponUse"), L::mGet(*kWeaponUses[static_cast<std::size_t>(w)]), 0.24f,
                       b.row("WeaponUse").size, {0.85f, 0.82f, 0.74f, 1.0f});
        K::mIcon(aScene, "PartsIcon", rowNode, in("WeaponPartsIcon"), b.size("WeaponPartsIcon"),
                 art::iconTexture(art::Icon::Parts), kText);
        t.parts = b.text(rowNode, "Parts", in("WeaponParts"), "", 0.46f, b.row("WeaponParts").size);
        clMenuTouchComponent* upgrade =
            K::mButton(aScene, "Upgrade", rowNode, in("WeaponUpgrade"), b.size("WeaponUpgrade"),
                       L::mGet(L::cLST_WEAPON_BTN_UPGRADE), K::mButtonColor(), kUpgradeNotifications[static_cast<std::size_t>(w)],
                       kFace);
        // Keeps the node and not the button, because RefreshWeapons switches the whole thing off
        // at the top level.
        t.btnUpgrade = upgrade->node().ref();
        t.warning = K::mIcon(aScene, "Mark", rowNode, in("WeaponMark") + engine::Vec3{0.0f, 0.0f, -0.05f},
                             b.size("WeaponMark"), art::iconTexture(art::Icon::Star), kMark)
                        ->node()
                        .ref();
    }

    // Statistics.
    engine::Node* stats = K::mNode(aScene, "Stats", frame, {});
    screen->tabNodes[cTAB_STATS] = stats->ref();
    // This order is the order on screen. Each entry ties a caption to the reference that receives
    // its value text, so a caption and its number cannot drift apart when rows are moved.
    const std::array<std::pair<const clLocText*, engine::ComponentRef<engine::WorldText>*>, 10> statRows = {
        std::pair{&L::cLST_SUB_GAME_OVER_DESC_BEST, &screen->txtStatsBestScore},
        std::pair{&L::cLST_STAT_DISTANCE, &screen->txtStatsDisTraveled},
        std::pair{&L::cLST_STAT_TIMES_KILLED, &screen->txtStatsTimesKilled},
        std::pair{&L::cLST_STAT_ZOMBIES_KILLED, &screen->txtStatsZombiesKilled},
        std::pair{&L::cLST_STAT_LOOTED, &screen->txtStatsLooted},
        std::pair{&L::cLST_STAT_SHOTS_FIRED, &screen->txtStatsShotsFired},
        std::pair{&L::cLST_STAT_TIMES_PLAYED, &screen->txtStatsTimesPlayed},
        std::pair{&L::cLST_STAT_ROBBED, &screen->txtStatsRobbed},
        std::pair{&L::cLST_STAT_DEALS_MADE, &screen->txtStatsDealsMade},
        std::pair{&L::cLST_STAT_HELPED, &screen->txtStatsHelped}};
    for (std::size_t i = 0; i < statRows.size(); ++i) {
        const engine::Vec3 middle = b.at("StatRow", 0.0f, -kStatRowStep * static_cast<float>(i));
        engine::Node* rowNode = K::mNode(aScene, "Stat" + std::to_string(i), stats, middle);
        // Every second row, starting with the first, gets a lighter panel, which makes stripes
        // that lead the eye from caption to number.
        if (i % 2 == 0) K::mPanel(aScene, "Back", rowNode, {0.0f, 0.0f, 0.08f}, b.size("StatRow"), K::cPANEL_LIGHT, kRow);
        b.text(rowNode, "Label", {b.len(-3.85f), 0.0f, -0.02f}, L::mGet(*statRows[i].first), 0.5f, {5.4f, 0.6f}, K::cPAPER,
               engine::TextAlign::Left);
        *statRows[i].second = b.text(rowNode, "Value", {b.len(3.85f), 0.0f, -0.02f}, "0", 0.55f, {2.2f, 0.6f},
                                     K::mAccentColor(), engine::TextAlign::Right);
    }

    // Stash: the six loot kinds in meta-id order would put crowbar, gold, parts on top;
    // the screen shows them as the shop slots read.
    engine::Node* stash = K::mNode(aScene, "Stash", frame, {});
    screen->tabNodes[cTAB_STASH] = stash->ref();
    // The first number is the loot's meta id and picks its name from the table; the position in
    // the list picks the cell. That is why the ids need not be in sequence: clothes, id 5, stand
    // before tools, id 3.
    const std::array<std::tuple<int, art::Icon, engine::ComponentRef<engine::WorldText>*>, 6> cellsStash = {
        std::tuple{0, art::Icon::Crowbar, &screen->txtStashCrowbar}, std::tuple{1, art::Icon::Gold, &screen->txtStashGold},
        std::tuple{2, art::Icon::Parts, &screen->txtStashParts},     std::tuple{5, art::Icon::Clothes, &screen->txtStashClothes},
        std::tuple{3, art::Icon::Tools, &screen->txtStashTools},     std::tuple{4, art::Icon::Food, &screen->txtStashFood}};
    for (std::size_t i = 0; i < cellsStash.size(); ++i) {
        const auto& [meta, icon, text] = cellsStash[i];
        // The remainder gives the column and the quotient the row, with three cells to a row. Cell
        // 4, the tools, lies in column 1 of row 1, at x 0.0 and y 7.3.
        const engine::Vec3 middle = b.at("StashCell", 2.8f * static_cast<float>(i % 3), -4.2f * static_cast<float>(i / 3));
        engine::Node* cell = K::mNode(aScene, "Cell" + std::to_string(i), stash, middle);
        K::mPanel(aScene, "Back", cell, {0.0f, 0.0f, 0.08f}, b.size("StashCell"), K::cPANEL_LIGHT, kRow);
        K::mIcon(aScene, "Icon", cell, {0.0f, b.len(0.7f), -0.02f}, {b.len(1.7f), b.len(1.7f)}, art::iconTexture(icon), kText);
        b.text(cell, "Name", {0.0f, b.len(-0.65f), -0.02f}, L::mGet(*L::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]),
               0.42f, {2.4f, 0.5f});
        *text = b.text(cell, "Count", {0.0f, b.len(-1.3f), -0.02f}, "0", 0.6f, {2.4f, 0.7f}, K::mAccentColor());
    }

    // Settings.
    engine::Node* settings = K::mNode(aScene, "Settings", frame, {});
    screen->tabNodes[cTAB_SETTINGS] = settings->ref();
    clMenuTouchComponent* sound = b.button(settings, "Sound", "Sound", "", K::cMOSS, "NTF_SOUND_BTN");
    screen->btnSfx = K::mFaceOf(sound);
    // Here the button's own label is kept and used: mSetSoundTint writes the on or off state into
    // it.
    if (engine::WorldText* label = K::mLabelOf(sound)) screen->txtSfxState = label;
    const engine::Vec2 soundSize = b.size("Sound");
    K::mIcon(aScene, "Icon", &sound->node(), {-soundSize.x * 0.4f, 0.0f, -0.03f}, {soundSize.y * 0.7f, soundSize.y * 0.7f},
             art::iconTexture(art::Icon::Sound), kMark);
    // Opens the separate options menu through NTF_BTN_SETTINGS. The similar NTF_BTN_OPTIONS
    // belongs to the fourth tab's button, so the two names are easily mixed up.
    b.button(settings, "MoreSettings", "MoreSettings", L::mGet(L::cLST_SUB_MAIN_BTN_MORE_SETTINGS), K::cSLATE,
             "NTF_BTN_SETTINGS");
    engine::Node* debug = K::mNode(aScene, "Debug", settings, {});
    // onFirstFrame hides this node, and NTF_SOUND_BTN shows it again after enough presses.
    screen->debugPivot = debug->ref();
    // The three buttons share the "Debug" row; at 2.6 wide and 2.8 apart they leave a gap of 0.2.
    b.button(debug, "ForceTrade", "Debug", "trade", K::cRUST, "NTF_DBG_FORCE_TRADE", -2.8f);
    b.button(debug, "ForceHelp", "Debug", "help", K::cRUST, "NTF_DBG_FORCE_HELP", 0.0f);
    b.button(debug, "ForceRobbed", "Debug", "robbed", K::cRUST, "NTF_DBG_FORCE_ROBBED", 2.8f);
    return root;
}
