// The market (screen 12), reached from the map: refill a weapon's ammunition to its capacity
// for gold, and sell clothes, tools and food for gold. Three tabs: the stall's front, the
// ammunition rows and the goods rows.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/node_ref.h"
#include "engine/render_types.h"
#include "ui/sub_menu.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;
class clRandomCharacter;

class clSubMarket final : public clSubMenu {
public:
    static constexpr int cTAB_MAIN = 0;
    static constexpr int cTAB_BUY = 1;
    static constexpr int cTAB_SELL = 2;
    static constexpr int cWEAPON_COUNT = 4;  // machine gun, shotgun, pistol, grenade

    // One weapon's refill: its ammunition slot, the gold it costs, what a full load is.
    struct stRefill {
        int slot = -1;
        int price = 0;
        int capacity = 0;
    };
    // By weapon meta id (0 machine gun, 1 shotgun, 2 pistol, 3 grenade), at its level held to 0..4.
    static stRefill mRefillOf(int aWeaponMeta, int aLevel);
    // Gold a good sells for each (13 clothes, 14 tools, 15 food); 0 for any other slot.
    static int mSaleValue(int aShopSlot);

    void ActivateTab(int tab);
    void UpdateWeaponsData();
    void UpdateStashData();
    void UpdateGold();
    // Refills one weapon (meta id) when it is below capacity and the gold is there.
    void TryReload(int aWeaponMeta);
    void TrySellProductID(int slot);

    bool mOnBackKey() override;
    void NTF_BTN_BACK();
    void NTF_BTN_TAB_BUY() { ActivateTab(cTAB_BUY); }
    void NTF_BTN_TAB_SELL() { ActivateTab(cTAB_SELL); }
    void NTF_BTN_RELOAD_MACHINEGUN() { TryReload(0); }
    void NTF_BTN_RELOAD_SHOTGUN() { TryReload(1); }
    void NTF_BTN_RELOAD_PISTOL() { TryReload(2); }
    void NTF_BTN_RELOAD_GRENADE() { TryReload(3); }
    void NTF_BTN_SELL_CLOTHES();
    void NTF_BTN_SELL_TOOLS();
    void NTF_BTN_SELL_FOOD();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;

    // Set on the template.
    engine::ComponentRef<clMenuTouchComponent> tcBtnBack;
    engine::ComponentRef<engine::WorldText> txtMessage;
    std::array<engine::NodeRef, 3> tabs;  // main, buy, sell
    engine::ComponentRef<engine::WorldText> txtBackButton;
    engine::ComponentRef<engine::SpriteRenderer> srBackButtonIco;
    engine::TextureId sprIcoLeave = engine::kNoTexture, sprIcoDone = engine::kNoTexture;
    engine::NodeRef goldPivot;
    engine::ComponentRef<engine::WorldText> txtPlayerGold;
    engine::ComponentRef<engine::WorldText> txtWepMG_Ammo, txtWepMG_AmmoCost, txtBtnReloadMachineGun;
    engine::ComponentRef<engine::WorldText> txtWepSG_Ammo, txtWepSG_AmmoCost, txtBtnReloadShotGun;
    engine::ComponentRef<engine::WorldText> txtWepP_Ammo, txtWepP_AmmoCost, txtBtnReloadPistol;
    engine::ComponentRef<engine::WorldText> txtWepG_Ammo, txtWepG_AmmoCost, txtBtnReloadGrenade;
    engine::NodeRef tcBtnReloadMachineGun, tcBtnReloadShotGun, tcBtnReloadPistol, tcBtnReloadGrenade;
    // Beside each reload button: shown in its place when the weapon is full.
    std::array<engine::NodeRef, cWEAPON_COUNT> fullMarks;
    engine::ComponentRef<engine::WorldText> txtStashClothes, txtStashTools, txtStashFood;
    engine::ComponentRef<engine::WorldText> txtValueClothes, txtValueTools, txtValueFood;
    engine::NodeRef tcBtnSellClothes, tcBtnSellTools, tcBtnSellFood;
    engine::ComponentRef<engine::WorldText> txtBtnSellClothes, txtBtnSellTools, txtBtnSellFood;
    engine::ComponentRef<clMenuTouchComponent> tcBtnTabBuy, tcBtnTabSell;

    // Run-time.
    engine::ComponentRef<clRandomCharacter> randomCharInstance;
    int activeTab = cTAB_MAIN;

    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    void onCreate() override;
    void onFirstFrame() override;

};
