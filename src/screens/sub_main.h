// The camp, between trips (screen 0): a tabbed panel with the four weapons and their upgrades,
// the lifetime statistics, the stash of loot and the settings; the button to the map and the
// free-loot offer (a rewarded video once a minute).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/notification_center.h"
#include "engine/render_types.h"
#include "screens/video_reward_requester.h"
#include "ui/sub_menu.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;

class clSubMain final : public clSubMenu, public clVideoRewardRequester {
public:
    static constexpr int cTAB_NONE = -1;
    static constexpr int cTAB_WEAPONS = 0;
    static constexpr int cTAB_STATS = 1;
    static constexpr int cTAB_STASH = 2;
    static constexpr int cTAB_SETTINGS = 3;
    static constexpr int cVIDEO_REWARD_MINIMUM_MINUTES_INTERVAL = 1;
    // Presses of the sound button that show the developer panel.
    static constexpr int cDEBUG_PANEL_PRESSES = 10;
    static constexpr int cWEAPON_COUNT = 4;

    // One weapon's row of the weapons tab (0 machine gun, 1 shotgun, 2 pistol, 3 grenade).
    struct stWeaponTexts {
        engine::ComponentRef<engine::WorldText> ammo, lvl, dmg, rate, cap, parts;
        // The cells' labels (ammo, damage, rate, capacity) and the line on what the gun is for.
        std::array<engine::ComponentRef<engine::WorldText>, 4> labels;
        engine::ComponentRef<engine::WorldText> use;
        engine::NodeRef btnUpgrade, warning;
    };
    // What a weapon at a level shows (the texts of its row).
    struct stWeaponView {
        std::string ammo, level, damage, rate, capacity, parts;
        bool canUpgrade = false;  // the button shows
        bool affordable = false;  // the mark shows
    };
    static stWeaponView mWeaponView(int aWeapon, int aLevel, int aAmmo, int aParts);
    // The free-loot amount of a product: 51 clothes, 4 tools, 7 food, 1 anything else.
    static int mFreeLootAmount(int aShopSlot);
    // "mm:ss" of the time left, each part two digits.
    static std::string mCountdownText(std::int64_t aTicksLeft);

    void ActivateTab(int tabID);
    void TryUpgradeWeapon(int weaponFakeID);
    void RefreshStash();
    void RefreshStatistics();
    void RefreshWeapons();
    void RefreshFreeLootButton();

    void SpringInComponents() override;
    void SpringOutComponents() override;
    // The buttons, and the ad manager's answers to the free-loot video.
    void RegisterObservers() override;
    void UnRegisterObservers() override;
    bool mOnBackKey() override;

    void NTF_BTN_WEAPONS() { ActivateTab(cTAB_WEAPONS); }
    void NTF_BTN_STATS() { ActivateTab(cTAB_STATS); }
    void NTF_BTN_STASH() { ActivateTab(cTAB_STASH); }
    void NTF_BTN_OPTIONS() { ActivateTab(cTAB_SETTINGS); }
    void NTF_BTN_MAP();
    void NTF_BTN_SETTINGS();
    void NTF_BTN_UPGRADE_MACHINEGUN() { TryUpgradeWeapon(0); }
    void NTF_BTN_UPGRADE_SHOTGUN() { TryUpgradeWeapon(1); }
    void NTF_BTN_UPGRADE_PISTOL() { TryUpgradeWeapon(2); }
    void NTF_BTN_UPGRADE_GRENADE() { TryUpgradeWeapon(3); }
    void NTF_BTN_FREE_LOOT();
    void NTF_SOUND_BTN();
    void NTF_BTN_GAME_CENTER() {}
    void NTF_BTN_LIKE() {}
    void NTF_BTN_RATE_APP() {}
    void NTF_DBG_FORCE_TRADE();
    void NTF_DBG_FORCE_HELP();
    void NTF_DBG_FORCE_ROBBED();
    // The missions and the store, while the missions are on.
    void NTF_BTN_MISSIONS();
    void NTF_BTN_STORE();
    // The answer to the camp's quit question: YES (button A) closes the game.
    void NTF_QUIT_RESULT(const clNotification& aNotification);
    void mRefreshMissionEntries();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;

    // Set on the template.
    engine::ComponentRef<clMenuPositionComponent> pTopPivot, pLeftPivot, pRightPivot;
    engine::NodeRef srGameLogo;  // the logo (the title and the line under it), shown with no tab open
    engine::NodeRef tabFrame;
    std::array<engine::NodeRef, 4> tabNodes;
    std::array<engine::ComponentRef<engine::SpriteRenderer>, 4> tabSpriteRenders;
    engine::TextureId sprTabActive = engine::kNoTexture, sprTabInactive = engine::kNoTexture;
    engine::ComponentRef<engine::WorldText> txtStashCrowbar, txtStashGold, txtStashParts, txtStashClothes,
        txtStashTools, txtStashFood;
    engine::ComponentRef<engine::WorldText> txtStatsDisTraveled, txtStatsTimesKilled, txtStatsZombiesKilled,
        txtStatsLooted, txtStatsShotsFired, txtStatsTimesPlayed, txtStatsRobbed, txtStatsDealsMade, txtStatsHelped,
        txtStatsBestScore;
    std::array<stWeaponTexts, cWEAPON_COUNT> weaponTexts;  // machine gun, shotgun, pistol, grenade
    engine::NodeRef warningWeaponsUpgrade;
    engine::ComponentRef<engine::SpriteRenderer> btnSfx;
    engine::ComponentRef<engine::WorldText> txtSfxState;
    engine::Color soundColorOnState{0.33f, 0.52f, 0.25f, 1.0f};
    engine::Color soundColorOffState{0.33f, 0.35f, 0.38f, 1.0f};
    engine::ComponentRef<engine::WorldText> txtVideoRewardTimer;
    engine::ComponentRef<engine::SpriteRenderer> srVideoRewardButton;
    engine::TextureId sprVideoEnabled = engine::kNoTexture, sprVideoDisabled = engine::kNoTexture;
    engine::ComponentRef<clMenuTouchComponent> btnVideoRewardTouchComponent;
    engine::NodeRef btnVideoRewardPivotFree, btnVideoRewardPivotTimerLock;
    engine::NodeRef debugPivot;
    engine::NodeRef missionEntries;  // under the logo: shown with it, while the missions are on
    engine::ComponentRef<clMenuTouchComponent> btnMissions, btnStore;
    engine::ComponentRef<engine::WorldText> txtMissionsEntry, txtStoreEntry;
    int pMissionRewardPopup = -1;  // the reward popup this visit asked for

    int activeTabIndex = cTAB_NONE;
    bool doProcessVideoRewardTimer = false;
    std::int64_t videoRewardTimer = 0;  // local ticks of the next free loot
    int pCheatCount = 0;
    bool DEBUG_GET_PRODUCT = false;
    int DEBUG_META_ID = 0;

    // Builds the camp's template.
    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    void onFirstFrame() override;
    void onUpdate() override;

private:
    void mGiveFreeLoot();
    void mProcessVideoRewardTimer();
    void mSetSoundTint();
};
