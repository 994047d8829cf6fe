// The loot vocabulary and the rules that turn a trip into goods: what a crate holds, what a
// trader offers and what a robber takes; and the crate panel of the run, where the player
// pumps a gauge by tapping (or spends a crowbar) to break a crate open, or gives up.
//
// A crate is opened through the runner: `clJumper::OpenObject(crateId)` stops it and shows
// this panel (`Show`); the panel hands the runner back its road when the crate is done,
// through `clCrateOpener`, which the runner implements (the run sits above this layer).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/node_ref.h"
#include "engine/render_types.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;
class clMenuColorFader;

// What the crate panel asks of whoever opened the crate: the run's runner implements it and
// the run engine hands it to the panel before the run starts.
class clCrateOpener {
public:
    // The loot has been shown: go on with the road, unless already dying or no longer opening.
    virtual void mEndOpenObject() = 0;

protected:
    ~clCrateOpener() = default;
};

class clLootManager final : public engine::Component {
public:
    // Loot kinds (meta ids): icons of the loot kinds are indexed by these.
    static constexpr int cMETA_ID_CROWBAR = 0;
    static constexpr int cMETA_ID_GOLD = 1;
    static constexpr int cMETA_ID_PARTS = 2;
    static constexpr int cMETA_ID_TOOLS = 3;
    static constexpr int cMETA_ID_FOOD = 4;
    static constexpr int cMETA_ID_CLOTHES = 5;
    static constexpr int cMETA_ID_COUNT = 6;
    // The inventory slot (shop category 0) of each loot kind, in meta-id order.
    static constexpr std::array<int, cMETA_ID_COUNT> cMETA_ID_TO_SHOP_ID = {11, 10, 12, 14, 15, 13};

    // Trade deals, in gold.
    static constexpr int cTRADE_PARTS_GOLD_COST = 100;
    static constexpr int cTRADE_CROWBAR_GOLD_COST = 40;
    static constexpr int cTRADE_GOLD_COST_CLOTHES = 3;
    static constexpr int cTRADE_GOLD_COST_FOOD = 10;
    static constexpr int cTRADE_GOLD_COST_TOOLS = 25;
    // Market prices and sales, in gold.
    static constexpr int cMARKET_MACHINE_GUN_AMMO_GOLD_COST = 15;
    static constexpr int cMARKET_SHOT_GUN_AMMO_GOLD_COST = 8;
    static constexpr int cMARKET_PISTOL_AMMO_GOLD_COST = 3;
    static constexpr int cMARKET_GRENADE_AMMO_GOLD_COST = 20;
    static constexpr int cMARKET_SELL_CLOTHES = 2;
    static constexpr int cMARKET_SELL_FOOD = 15;
    static constexpr int cMARKET_SELL_TOOLS = 30;

    // Crate panel states and loot strip states.
    static constexpr int cSTATE_NOT_ACTIVE = 0;
    static constexpr int cSTATE_WAIT_PLAYER_RELEASE_INPUT = 1;
    static constexpr int cSTATE_ACTIVE = 2;
    static constexpr int cSTATE_UNLOCKED = 3;
    static constexpr int cSTATE_GIVE_UP = 4;
    static constexpr int cLOOT_DISPLAY_HIDDEN = 0;
    static constexpr int cLOOT_DISPLAY_SHOWING = 1;

    // What the player gives and receives in a trade (-1 = none).
    struct stTradeDeal {
        std::int32_t playerProductID = -1;
        std::int32_t traderProductID = -1;
        std::int32_t playerAmount = 0;
        std::int32_t traderAmount = 0;
    };

    // What a crate gave.
    struct stLoot {
        int shopSlot = -1;
        int amount = 0;
    };

    // Inventory slot of a random loot kind: gold 3/12, crowbar 1/12, the other four 2/12 each.
    static int GenerateRandomLootType();
    // How many of a loot kind (by inventory slot) a crate holds: gold 5..19, clothes 3..9,
    // tools 1..2, food 1..3, crowbar and parts 1.
    static int GenerateRandomLootAmount(int aShopSlot);
    // Adds loot to the inventory without a cap, but never past the int32 range.
    static void AddLootToStock(int aShopSlot, int aAmount);
    // A crate broken open: draws the kind, then the amount, adds it to the inventory and counts
    // the crate in the profile's statistics. Nothing is saved: the run's end saves.
    static stLoot UnlockCrateLoot();
    // The loot strip's text: "got gold x 12", "found parts x 1", ...; "" for a slot that is no loot.
    static std::string GetLootDisplayText(int aShopSlot, int aAmount);
    // Inventory slot of a meta id; -1 (and an ERROR line) outside 0..5.
    static int GetShopConsumableIdFromMetaDataId(int aMeta);
    // Meta id of an inventory slot 10..15; -1 for any other slot.
    static int GetLootMetaIdFromShopConsumableId(int aSlot);
    // "crowbar", "gold", ...; "" (and an ERROR line) for a bad meta id.
    static std::string GetLootMetaName(int aMeta);
    // The trader's offer from the current stock; false (deal left empty) when nothing fits.
    static bool GenerateTradeDeal(stTradeDeal& aDeal);
    // A stocked slot a robber can take from, picked uniformly; -1 when there is none.
    static int GetPlayerStealableConsumableProductID();

    // The crate panel. The engine calls Init at run start and Finish at its end.
    void Init();
    void Finish();
    // The runner entered its open-object state: open the panel for one crate.
    void Show();
    // The runner left it, or the crate is done.
    void Hide();
    void NTF_LOOT_CROWBAR();
    void NTF_LOOT_GIVEUP();
    void Pump() {
        pumpEnergy += pumpBoost;
        idleElapsedTime = 0.0f;
    }
    // The strip that tells what a crate gave; it stays up for cLOOT_DISPLAY_TIME.
    void ShowLootDisaplay(int aShopSlot, int aAmount);
    static constexpr float cLOOT_DISPLAY_TIME = 2.0f;
    static constexpr float cUNLOCK_ENERGY = 0.95f;

    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    // Set on the scene object.
    engine::ComponentRef<clMenuPositionComponent> pivotMain;
    engine::ComponentRef<clMenuPositionComponent> pivotLoot;
    engine::NodeRef gauge;  // the gauge's fill, stretched across from its left end
    float gaugeWidth = 4.0f;
    float gaugeValue = 0.0f;
    engine::ComponentRef<clMenuTouchComponent> tcBtnCrowbar, tcBtnGiveUp;
    engine::NodeRef btnCrowbar, btnGiveUp;
    engine::ComponentRef<engine::ParticleSystem> parCrowbar, parTap;
    engine::ComponentRef<clMenuColorFader> faderTap;
    engine::ComponentRef<engine::SpriteRenderer> srLootDispalyIco;
    engine::ComponentRef<engine::WorldText> txtLootDesc;
    engine::TextureId sprLootGold = engine::kNoTexture, sprLootCrowbar = engine::kNoTexture,
                        sprLootClothes = engine::kNoTexture, sprLootParts = engine::kNoTexture,
                        sprLootTools = engine::kNoTexture, sprLootFood = engine::kNoTexture;
    // Strip colours by meta id, for builds without the loot pictures.
    std::array<engine::Color, cMETA_ID_COUNT> lootColors{};
    // The gauge against a person's pace: four taps a second (a finger's easy rate) open a crate
    // in under three seconds, six in about one and a half; one a second never does.
    static constexpr float cPUMP_BOOST = 0.15f;  // energy per tap
    static constexpr float cPUMP_DECAY = 0.25f;  // energy lost per second
    float pumpDecay = cPUMP_DECAY;
    float pumpBoost = cPUMP_BOOST;
    // A crate left alone this long (no tap, no key) is given up: it never holds the runner for
    // good.
    static constexpr float cIDLE_GIVE_UP_TIME = 6.0f;
    float idleElapsedTime = 0.0f;
    // The component that opened the crate (a clCrateOpener); the run engine sets it at Init.
    engine::ComponentRef<engine::Component> pCrateOpener;

    // Run-time state.
    int currentState = cSTATE_NOT_ACTIVE;
    bool hadInputLastFrame = false;
    bool hasCrowbarStock = false;
    int lootDisplayState = cLOOT_DISPLAY_HIDDEN;
    float lootDisplayElapsedTime = 0.0f;
    float pumpEnergy = 0.0f;
    stLoot lastLoot;

protected:
    void onUpdate() override;

private:
    void mSetButtons(bool aEnabled);
    void mRedrawGauge();
    void mEndCrate();
    bool pObserving = false;
};
