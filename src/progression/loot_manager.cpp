/*
 * Runs the crate panel, where taps build up an energy that drains every frame until it passes a
 * threshold and the crate pays out random loot. Show starts a crate, onUpdate steps it through
 * waiting for release, pumping, and then unlocking or giving up, and Hide ends it. The button
 * handlers arrive as notifications and change only the shared energy and state, leaving onUpdate
 * to finish the crate. Loot, trade offers and theft candidates all work on the same category-0
 * shop stock. Init has to run before the buttons can be heard, and Finish undoes that
 * registration.
 */
#include "progression/loot_manager.h"

#include <algorithm>
#include <vector>

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/profile_manager.h"
#include "progression/saturating.h"
#include "progression/shop.h"
#include "progression/trip_loot.h"
#include "ui/loc_strings.h"
#include "ui/menu_color_fader.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {

using Defs = clCategoryConsumablesDefs;

// Stock of a category-0 slot; 0 without a shop (nothing to trade or take).
int stockOf(int aSlot) {
    const clShop* shop = clGameRefs::pShop.get();
    return shop ? shop->mGetProductStock(0, aSlot) : 0;
}

}  // namespace

// The upper bound is exclusive, so the draw is one of 0 to 11. Gold has 3 chances in 12, the
// crowbar 1, and parts, clothes, tools and food 2 each.
int clLootManager::GenerateRandomLootType() {
    switch (engine::random().range(0, 12)) {
        case 1:
            return Defs::cSHOP_PRODUCT_CROWBAR;
        case 2:
        case 3:
            return Defs::cSHOP_PRODUCT_PARTS;
        case 4:
        case 5:
            return Defs::cSHOP_PRODUCT_CLOTHES;
        case 6:
        case 7:
            return Defs::cSHOP_PRODUCT_TOOLS;
        case 8:
        case 9:
            return Defs::cSHOP_PRODUCT_FOOD;
        default:  // 0, 10, 11
            return Defs::cSHOP_PRODUCT_GOLD;
    }
}

// Upper bounds are exclusive here too: gold gives 5 to 19, clothes 3 to 9, tools 1 or 2, food 1 to
// 3. A slot that is not listed also yields 1.
int clLootManager::GenerateRandomLootAmount(int aShopSlot) {
    switch (aShopSlot) {
        case Defs::cSHOP_PRODUCT_GOLD:
            return engine::random().range(5, 20);
        case Defs::cSHOP_PRODUCT_CLOTHES:
            return engine::random().range(3, 10);
        case Defs::cSHOP_PRODUCT_TOOLS:
            return engine::random().range(1, 3);
        case Defs::cSHOP_PRODUCT_FOOD:
            return engine::random().range(1, 4);
        default:  // crowbar, parts
            return 1;
    }
}

void clLootManager::AddLootToStock(int aShopSlot, int aAmount) {
    clShop* shop = clGameRefs::pShop.get();
    if (!shop) return;
    // A slot outside the table reads -1 and the write below does nothing.
    shop->mSetProductStock(0, aShopSlot, saturating::add(shop->mGetProductStock(0, aShopSlot), aAmount));
}

// The kind is rolled first because it decides the range of the amount. Crowbar and parts use one
// random draw and the other kinds two, so changing this alters what a fixed seed produces
// afterwards.
clLootManager::stLoot clLootManager::UnlockCrateLoot() {
    stLoot loot;
    loot.shopSlot = GenerateRandomLootType();
    loot.amount = GenerateRandomLootAmount(loot.shopSlot);
    AddLootToStock(loot.shopSlot, loot.amount);
    clTripLoot::mAdd(loot.shopSlot, loot.amount);
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mIncStatLooted();
    return loot;
}

// Gives an empty string for a slot that is not loot.
std::string clLootManager::GetLootDisplayText(int aShopSlot, int aAmount) {
    // Parts and tools are found, the rest is got.
    const clLocText* line = nullptr;
    switch (aShopSlot) {
        case Defs::cSHOP_PRODUCT_GOLD:
        case Defs::cSHOP_PRODUCT_CROWBAR:
        case Defs::cSHOP_PRODUCT_CLOTHES:
        case Defs::cSHOP_PRODUCT_FOOD:
            line = &clLocStrings::cLST_LOOT_GOT;
            break;
        case Defs::cSHOP_PRODUCT_PARTS:
        case Defs::cSHOP_PRODUCT_TOOLS:
            line = &clLocStrings::cLST_LOOT_FOUND;
            break;
        default:
            return "";
    }
    // Only the six known slots get past the switch, so meta cannot be -1 here and may be used as
    // an index.
    const int meta = GetLootMetaIdFromShopConsumableId(aShopSlot);
    return clLocStrings::mFormat(*line, clLocStrings::mGet(*clLocStrings::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]),
                                 std::to_string(aAmount));
}

int clLootManager::GetShopConsumableIdFromMetaDataId(int aMeta) {
    // Checked before the cast below, which would turn a negative id into a huge index.
    if (aMeta < 0 || aMeta >= cMETA_ID_COUNT) {
        engine::log().error("Unkown meta loot id");
        return -1;
    }
    return cMETA_ID_TO_SHOP_ID[static_cast<std::size_t>(aMeta)];
}

// An unknown slot gives -1 without a log line, so callers must test the result before using it as
// an index.
int clLootManager::GetLootMetaIdFromShopConsumableId(int aSlot) {
    switch (aSlot) {
        case Defs::cSHOP_PRODUCT_GOLD:
            return cMETA_ID_GOLD;
        case Defs::cSHOP_PRODUCT_CROWBAR:
            return cMETA_ID_CROWBAR;
        case Defs::cSHOP_PRODUCT_PARTS:
            return cMETA_ID_PARTS;
        case Defs::cSHOP_PRODUCT_CLOTHES:
            return cMETA_ID_CLOTHES;
        case Defs::cSHOP_PRODUCT_TOOLS:
            return cMETA_ID_TOOLS;
        case Defs::cSHOP_PRODUCT_FOOD:
            return cMETA_ID_FOOD;
        default:
            return -1;
    }
}

// These are fixed strings that bypass clLocStrings, so they do not follow the player's language.
std::string clLootManager::GetLootMetaName(int aMeta) {
    switch (aMeta) {
        case cMETA_ID_CROWBAR:
            return "crowbar";
        case cMETA_ID_GOLD:
            return "gold";
        case cMETA_ID_PARTS:
            return "parts";
        case cMETA_ID_TOOLS:
            return "tools";
        case cMETA_ID_FOOD:
            return "food";
        case cMETA_ID_CLOTHES:
            return "clothes";
        default:
            engine::log().error("Unkown meta loot id");
            return "";
    }
}

// Proposes a deal without moving any stock. The first rule that fits wins: buy parts, buy a
// crowbar, then sell clothes, food or tools. The deal is reset first, so a false result leaves the
// caller with a default one and nothing from an earlier call.
bool clLootManager::GenerateTradeDeal(stTradeDeal& aDeal) {
    aDeal = stTradeDeal{};
    int gold = stockOf(Defs::cSHOP_PRODUCT_GOLD);
    int clothes = stockOf(Defs::cSHOP_PRODUCT_CLOTHES);
    int food = stockOf(Defs::cSHOP_PRODUCT_FOOD);
    int tools = stockOf(Defs::cSHOP_PRODUCT_TOOLS);
    // Returns true so that each rule can fill in the deal and leave in one statement.
    auto deal = [&aDeal](int aGive, int aGiveAmount, int aGet, int aGetAmount) {
        aDeal.playerProductID = aGive;
        aDeal.playerAmount = aGiveAmount;
        aDeal.traderProductID = aGet;
        aDeal.traderAmount = aGetAmount;
        return true;
    };
    if (gold >= cTRADE_PARTS_GOLD_COST) {
        return deal(Defs::cSHOP_PRODUCT_GOLD, cTRADE_PARTS_GOLD_COST, Defs::cSHOP_PRODUCT_PARTS, 1);
    }
    // Reached only when the gold does not cover parts, so this rule matters only while a crowbar
    // costs less than parts.
    if (gold >= cTRADE_CROWBAR_GOLD_COST) {
        return deal(Defs::cSHOP_PRODUCT_GOLD, cTRADE_CROWBAR_GOLD_COST, Defs::cSHOP_PRODUCT_CROWBAR, 1);
    }
    // A large stock of goods must not turn into a negative amount of gold.
    if (clothes > 0) {
        // Goods are offered as a whole stock: 4 clothes are traded together for 4 times the gold
        // value of one.
        return deal(Defs::cSHOP_PRODUCT_CLOTHES, clothes, Defs::cSHOP_PRODUCT_GOLD,
                    saturating::mul(clothes, cTRADE_GOLD_COST_CLOTHES));
    }
    if (food > 0) {
        return deal(Defs::cSHOP_PRODUCT_FOOD, food, Defs::cSHOP_PRODUCT_GOLD, saturating::mul(food, cTRADE_GOLD_COST_FOOD));
    }
    if (tools > 0) {
        return deal(Defs::cSHOP_PRODUCT_TOOLS, tools, Defs::cSHOP_PRODUCT_GOLD,
                    saturating::mul(tools, cTRADE_GOLD_COST_TOOLS));
    }
    return false;
}

// Picks a slot but takes nothing from it. Each slot in stock counts once whatever its amount, so
// with 50 gold and 1 crowbar either is picked half of the time.
int clLootManager::GetPlayerStealableConsumableProductID() {
    std::vector<int> candidates;
    for (int slot : {Defs::cSHOP_PRODUCT_CROWBAR, Defs::cSHOP_PRODUCT_GOLD, Defs::cSHOP_PRODUCT_PARTS,
                     Defs::cSHOP_PRODUCT_FOOD, Defs::cSHOP_PRODUCT_CLOTHES, Defs::cSHOP_PRODUCT_TOOLS}) {
        if (stockOf(slot) >= 1) candidates.push_back(slot);
    }
    // Must come before the draw: an empty range returns its lower bound, 0, which would index an
    // empty list. Having no shop ends here too, since every stock then reads 0.
    if (candidates.empty()) return -1;
    int picked = candidates[static_cast<std::size_t>(engine::random().range(0, static_cast<int>(candidates.size())))];
    engine::log().info("product to steal from player is: " + std::to_string(picked));
    return picked;
}

// ---- The crate panel -------------------------------------------------------------------

namespace {
// A finger resting on the screen (one lifting this frame no longer counts).
bool anyPress() {
    const engine::Input& in = engine::input();
    for (int i = 0; i < in.touchCount(); ++i) {
        const engine::TouchPhase phase = in.touch(i).phase;
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) return true;
    }
    return false;
}

// A press that began this frame; a tap that began and ended within the frame counts too.
bool pressBegan(bool aPressedLastFrame) {
    const engine::Input& in = engine::input();
    for (int i = 0; i < in.touchCount(); ++i) {
        const engine::TouchPhase phase = in.touch(i).phase;
        if (phase == engine::TouchPhase::Began) return true;
        // A finger held since an earlier frame also ends here, but with the flag true, so lifting
        // it is not taken for a second press.
        if (phase == engine::TouchPhase::Ended && !aPressedLastFrame) return true;
    }
    return false;
}

}  // namespace

bool clLootManager::receiveMessage(std::string_view aName, const engine::Message*) {
    // Built once, on the first message, and shared by all instances. The names must match those in
    // Init and Finish. Neither handler takes arguments, so the message itself is not passed on.
    static const engine::MessageTable table{
        engine::MessageTable<clLootManager>::on("NTF_LOOT_CROWBAR", &clLootManager::NTF_LOOT_CROWBAR),
        engine::MessageTable<clLootManager>::on("NTF_LOOT_GIVEUP", &clLootManager::NTF_LOOT_GIVEUP),
    };
    return table.dispatch(*this, aName, nullptr);
}

void clLootManager::Init() {
    // A repeated Init resets the state below without registering a second time.
    if (!pObserving) {
        clNotificationCenter::AddObserver(this, "NTF_LOOT_CROWBAR");
        clNotificationCenter::AddObserver(this, "NTF_LOOT_GIVEUP");
        pObserving = true;
    }
    currentState = cSTATE_NOT_ACTIVE;
    clTripLoot::mClear();
    lootDisplayState = cLOOT_DISPLAY_HIDDEN;
    lootDisplayElapsedTime = 0.0f;
}

void clLootManager::Finish() {
    if (!pObserving) return;
    clNotificationCenter::RemoveObserver(this, "NTF_LOOT_CROWBAR");
    clNotificationCenter::RemoveObserver(this, "NTF_LOOT_GIVEUP");
    pObserving = false;
}

// The crowbar button also needs stock, as last noted by Show; switching off works regardless.
void clLootManager::mSetButtons(bool aEnabled) {
    if (clMenuTouchComponent* crowbar = tcBtnCrowbar.get()) crowbar->SetInputEnabled(aEnabled && hasCrowbarStock);
    if (clMenuTouchComponent* giveUp = tcBtnGiveUp.get()) giveUp->SetInputEnabled(aEnabled);
}

void clLootManager::mRedrawGauge() {
    engine::Node* fill = gauge.get();
    if (!fill) return;
    const float v = engine::clamp01(gaugeValue);
    engine::Transform& t = fill->transform();
    const engine::Vec3 at = t.localPosition();
    // Grows from the gauge's left end; an empty gauge keeps a sliver so it reads as a bar.
    const float width = std::max(0.001f, v) * gaugeWidth;
    t.setLocalScale({width, t.localScale().y, t.localScale().z});
    // The fill scales about its centre, so it is shifted to keep its left end still. With a gauge
    // width of 2 and a value of 0.25 the width is 0.5 and the centre -0.75, leaving the left end
    // at -1.
    t.setLocalPosition({-gaugeWidth * 0.5f + width * 0.5f, at.y, at.z});
}

// Buttons stay off until onUpdate has seen all fingers lifted.
void clLootManager::Show() {
    mSetButtons(false);
    // Noted once per crate, and before the buttons are enabled, because mSetButtons relies on it.
    hasCrowbarStock = stockOf(Defs::cSHOP_PRODUCT_CROWBAR) > 0;
    if (engine::Node* b = btnCrowbar.get()) b->setActive(hasCrowbarStock);
    if (engine::Node* b = btnGiveUp.get()) b->setActive(true);
    currentState = cSTATE_WAIT_PLAYER_RELEASE_INPUT;
    if (clMenuPositionComponent* pivot = pivotMain.get()) pivot->SpringToShowingPosition(0.0f);
    gaugeValue = 0.0f;
    mRedrawGauge();
    if (clMenuColorFader* fader = faderTap.get()) fader->FadeIn(false);
    if (engine::ParticleSystem* tap = parTap.get()) {
        tap->node().setActive(true);
        tap->play();
    }
    pumpEnergy = 0.0f;
    // Without this, time left over from the previous crate would make the new one give up early.
    idleElapsedTime = 0.0f;
}

// Leaves the loot strip alone: it has its own timer and stays up after the panel has gone.
void clLootManager::Hide() {
    mSetButtons(false);
    if (clMenuPositionComponent* pivot = pivotMain.get()) pivot->SpringToHiddenPosition(0.0f);
    currentState = cSTATE_NOT_ACTIVE;
}

void clLootManager::NTF_LOOT_CROWBAR() {
    // Only while pumping, and only with a crowbar to spend; never through the pause screen.
    if (clGameData::pPaused || currentState != cSTATE_ACTIVE || !hasCrowbarStock || stockOf(Defs::cSHOP_PRODUCT_CROWBAR) <= 0) return;
    mSetButtons(false);
    // Does not unlock by itself: the energy test in onUpdate does, so cUNLOCK_ENERGY has to stay
    // below 2.
    pumpEnergy = 2.0f;
    if (engine::ParticleSystem* burst = parCrowbar.get()) burst->play();
    if (clShop* shop = clGameRefs::pShop.get()) {
        const int left = shop->mGetProductStock(0, Defs::cSHOP_PRODUCT_CROWBAR) - 1;
        shop->mSetProductStock(0, Defs::cSHOP_PRODUCT_CROWBAR, left < 0 ? 0 : left);
    }
    if (engine::ParticleSystem* tap = parTap.get()) tap->stop();
}

void clLootManager::NTF_LOOT_GIVEUP() {
    // The waiting state is accepted as well, so that the idle timeout can end a crate while a
    // finger still rests on the screen.
    if (clGameData::pPaused || (currentState != cSTATE_WAIT_PLAYER_RELEASE_INPUT && currentState != cSTATE_ACTIVE)) return;
    mSetButtons(false);
    if (engine::ParticleSystem* tap = parTap.get()) tap->stop();
    currentState = cSTATE_GIVE_UP;
}

void clLootManager::ShowLootDisaplay(int aShopSlot, int aAmount) {
    lootDisplayState = cLOOT_DISPLAY_SHOWING;
    // A second crate within the strip's time gets its own full two seconds.
    lootDisplayElapsedTime = 0.0f;
    const int meta = GetLootMetaIdFromShopConsumableId(aShopSlot);
    // An unknown slot has meta -1 and leaves the icon as it was.
    if (engine::SpriteRenderer* icon = srLootDispalyIco.get(); icon && meta >= 0) {
        // Indexed by meta id, so the order must follow the cMETA_ID values, as must lootColors.
        const std::array<engine::TextureId, cMETA_ID_COUNT> sprites{sprLootCrowbar, sprLootGold, sprLootParts,
                                                                      sprLootTools,   sprLootFood, sprLootClothes};
        icon->texture = sprites[static_cast<std::size_t>(meta)];
        // A picture shows in its own colours; a kind without one keeps a swatch of its colour.
        icon->color = icon->texture != engine::kNoTexture ? engine::Color::white() : lootColors[static_cast<std::size_t>(meta)];
    }
    if (engine::WorldText* text = txtLootDesc.get()) text->text = GetLootDisplayText(aShopSlot, aAmount);
    if (clMenuPositionComponent* pivot = pivotLoot.get()) pivot->SpringToShowingPosition(0.0f);
}

void clLootManager::mEndCrate() {
    // The cast gives null when the reference is empty or holds another kind of component; the
    // panel is hidden all the same.
    if (auto* opener = dynamic_cast<clCrateOpener*>(pCrateOpener.get())) opener->mEndOpenObject();
    Hide();
}

void clLootManager::onUpdate() {
    // The pause screen's taps belong to the pause screen: nothing here moves while paused.
    if (clGameData::pPaused) return;
    const float dt = engine::time().frameTime();
    if (currentState == cSTATE_WAIT_PLAYER_RELEASE_INPUT || currentState == cSTATE_ACTIVE) {
        // Nobody at the crate (or a finger left resting on the screen): the runner goes on.
        idleElapsedTime += dt;
        // Runs before the switch, so the crate ends in this same frame.
        if (idleElapsedTime >= cIDLE_GIVE_UP_TIME) NTF_LOOT_GIVEUP();
    }
    const engine::Input& keys = engine::input();
    switch (currentState) {
        case cSTATE_WAIT_PLAYER_RELEASE_INPUT:
            // The touch that reached the crate must not count as the first pump.
            if (anyPress()) break;
            mSetButtons(true);
            // No finger is down at this point, so a tap that starts and ends before the next
            // update still counts as a pump.
            hadInputLastFrame = false;
            currentState = cSTATE_ACTIVE;
            break;
        case cSTATE_ACTIVE: {
            // Desktop keys: Space or Enter is a tap, C the crowbar, G giving up.
            if (keys.keyPressed(engine::Key::Crowbar)) NTF_LOOT_CROWBAR();
            if (keys.keyPressed(engine::Key::GiveUp)) {
                NTF_LOOT_GIVEUP();
                // Skips the energy test, which could otherwise replace giving up with an unlock.
                break;
            }
            if (pressBegan(hadInputLastFrame) || keys.keyPressed(engine::Key::Crouch) || keys.keyPressed(engine::Key::Accept)) {
                Pump();
            }
            // Updated only after pressBegan has used the previous frame's value.
            hadInputLastFrame = anyPress();
            // Tested before the drain, so a pump counts in full on its own frame. The drain is
            // scaled by the frame time: energy 0.5 with a decay of 0.6 and a 0.05 second frame
            // becomes 0.47.
            if (pumpEnergy > cUNLOCK_ENERGY) {
                mSetButtons(false);
                // The full gauge is drawn on this frame; the loot follows on the next update.
                gaugeValue = 1.0f;
                currentState = cSTATE_UNLOCKED;
            } else {
                pumpEnergy = std::max(0.0f, pumpEnergy - pumpDecay * dt);
                gaugeValue = std::min(pumpEnergy, 1.0f);
            }
            mRedrawGauge();
            break;
        }
        case cSTATE_UNLOCKED:
            // Happens once per crate, because mEndCrate goes on to set cSTATE_NOT_ACTIVE. Staying
            // in this state would hand out loot every frame.
            lastLoot = UnlockCrateLoot();
            ShowLootDisaplay(lastLoot.shopSlot, lastLoot.amount);
            if (engine::ParticleSystem* tap = parTap.get()) tap->stop();
            mEndCrate();
            break;
        case cSTATE_GIVE_UP:
            mEndCrate();
            break;
        default:
            break;
    }
    // Kept outside the switch because the strip is still showing when the crate's state is already
    // cSTATE_NOT_ACTIVE.
    if (lootDisplayState == cLOOT_DISPLAY_SHOWING) {
        lootDisplayElapsedTime += dt;
        if (lootDisplayElapsedTime >= cLOOT_DISPLAY_TIME) {
            if (clMenuPositionComponent* pivot = pivotLoot.get()) pivot->SpringToHiddenPosition(0.0f);
            lootDisplayState = cLOOT_DISPLAY_HIDDEN;
            lootDisplayElapsedTime = 0.0f;
        }
    }
}
