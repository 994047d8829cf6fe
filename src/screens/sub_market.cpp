/*
 * Builds and runs the market screen, where gold buys ammunition refills and found goods are sold
 * for gold. The template hangs a front and two tabs under one pivot, and each button carries a
 * notification name that the message table turns into a method call. Those methods change the
 * stock held by the shop, and the Update methods then redraw the texts from that stock, so the
 * shop's figures and not the texts are the truth. Prices, capacities and sale values are worked
 * out again at each press. Once `pLeaving` is set, trades and the way out ignore further presses.
 */
#include "screens/sub_market.h"

#include <algorithm>

#include "art/icons.h"
#include "core/game_refs.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/loot_manager.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "run/road/road_manager.h"
#include "run/weapon.h"
#include "screens/sub_game_over.h"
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
using D = clCategoryConsumablesDefs;
using LM = clLootManager;

// Each layer belongs to what lies on the one before: the panel, the row's plate, the face of a
// button, then text and icons. `kMark` is one step further, for the words on the plate that covers
// a full weapon's button.
constexpr int kPanel = K::cLAYER_SCREEN;
constexpr int kRow = K::cLAYER_SCREEN + 1;
constexpr int kFace = K::cLAYER_SCREEN + 2;
constexpr int kText = K::cLAYER_SCREEN + 3;
constexpr int kMark = K::cLAYER_SCREEN + 4;

// The market's layout, in design units: the title and the gold at the top, a tab's rows in the
// middle, the way out at the bottom. Rows give their middle; parts of a row are placed from it.
constexpr stWidgetLayout kLayout[] = {
    {"Title", {0.5f, 1.0f, 0.0f, -1.25f}, {6.0f, 1.3f}},
    {"Gold", {0.5f, 1.0f, 0.0f, -2.5f}, {3.6f, 0.95f}},
    {"Frame", {0.5f, 0.0f, 0.0f, 7.85f}, {8.8f, 10.1f}},
    // The front leaves the middle to the trader between the stalls.
    {"Greeting", {0.5f, 1.0f, 0.0f, -4.3f}, {7.8f, 2.0f}},
    {"TabBuy", {0.5f, 0.0f, 0.0f, 5.15f}, {6.4f, 1.5f}},
    {"TabSell", {0.5f, 0.0f, 0.0f, 3.35f}, {6.4f, 1.5f}},
    {"Back", {0.5f, 0.0f, 0.0f, 1.55f}, {4.4f, 1.45f}},
    // Ammunition rows (the first; the others follow kBuyStep below).
    {"BuyRow", {0.5f, 0.0f, 0.0f, 11.5f}, {8.5f, 2.25f}},
    {"BuyIcon", {0.5f, 0.0f, -3.45f, 0.0f}, {1.35f, 1.35f}},
    {"BuyName", {0.5f, 0.0f, -2.55f, 0.5f}, {3.2f, 0.55f}},
    {"BuyAmmo", {0.5f, 0.0f, -2.55f, -0.35f}, {2.2f, 0.65f}},
    {"BuyCostIcon", {0.5f, 0.0f, 0.55f, 0.25f}, {0.6f, 0.6f}},
    {"BuyCost", {0.5f, 0.0f, 0.95f, 0.25f}, {1.1f, 0.6f}},
    {"BuyRefill", {0.5f, 0.0f, 0.75f, -0.45f}, {1.7f, 0.4f}},
    {"BuyButton", {0.5f, 0.0f, 2.95f, 0.0f}, {2.3f, 1.3f}},
    // Goods rows.
    {"SellRow", {0.5f, 0.0f, 0.0f, 10.6f}, {8.5f, 2.5f}},
    {"SellIcon", {0.5f, 0.0f, -3.45f, 0.0f}, {1.5f, 1.5f}},
    {"SellName", {0.5f, 0.0f, -2.55f, 0.55f}, {3.2f, 0.55f}},
    {"SellStock", {0.5f, 0.0f, -2.55f, -0.35f}, {2.6f, 0.65f}},
    {"SellValue", {0.5f, 0.0f, 0.75f, 0.0f}, {1.8f, 0.5f}},
    {"SellButton", {0.5f, 0.0f, 2.95f, 0.0f}, {2.3f, 1.3f}},
};
// Distance between the middles of two ammunition rows. From 11.5 the four rows stand at 11.5,
// 9.05, 6.6 and 4.15; at 2.25 high they leave gaps of 0.2 and end at 3.025, just inside the
// frame's lower edge at 2.8. A larger step or a fifth row needs a taller frame.
constexpr float kBuyStep = 2.45f;
// The three goods rows stand at 10.6, 7.85 and 5.1. They are 2.5 high, so the gap between them is
// 0.25.
constexpr float kSellStep = 2.75f;

// May be null, so whoever writes through it checks first; `stockOf` does so for reading.
clShop* shop() { return clGameRefs::pShop.get(); }
// Reads a missing shop or a negative stock as 0, so the callers can compare and print the result
// without checks of their own.
int stockOf(int aSlot) {
    const clShop* s = shop();
    return s ? std::max(0, s->mGetProductStock(0, aSlot)) : 0;
}

// Weapon numbers are 0 machine gun, 1 shotgun, 2 pistol and 3 grenade. The pistol has no case of
// its own: 2 arrives at the default, as would a number outside the range.
int levelOf(const clProfileManagerDefs::stWeaponLevel& aLevels, int aMeta) {
    switch (aMeta) {
        case 0: return aLevels.machineGunLevel;
        case 1: return aLevels.shotGunLevel;
        case 3: return aLevels.grenadeLevel;
        default: return aLevels.pistolLevel;
    }
}

// Without a popup manager the message is dropped silently; the refusal that led to it still
// stands, since callers return after this without trading.
void okPopup(const clLocText& aMessage) {
    if (clPopupManager* popups = clPopupManager::GetInstance()) {
        popups->RequestPopupOK(clPopupManager::POPUP_ID_OK_A, "", L::mGet(aMessage), L::mGet(L::cLST_POPUP_BTN_OK), "", true);
    }
}

// Indexed by weapon number, like the icons and notifications below, `mRefillOf`, `fullMarks` and
// the row arrays. Changing the order in one place alone would show one weapon's name beside
// another's ammunition.
const std::array<const clLocText*, 4> kWeaponNames = {&L::cLST_WEAPON_MACHINEGUN, &L::cLST_WEAPON_SHOTGUN,
                                                      &L::cLST_WEAPON_PISTOL, &L::cLST_WEAPON_GRENADE};
constexpr std::array<art::Icon, 4> kAmmoIcons = {art::Icon::AmmoMachineGun, art::Icon::AmmoShotgun, art::Icon::AmmoPistol,
                                                 art::Icon::AmmoGrenade};
// These strings are matched by text against the table in `messages()`. A name changed here must be
// changed there as well, or the button's press finds no handler on this screen.
constexpr std::array<const char*, 4> kReloadNotifications = {"NTF_BTN_RELOAD_MACHINEGUN", "NTF_BTN_RELOAD_SHOTGUN",
                                                             "NTF_BTN_RELOAD_PISTOL", "NTF_BTN_RELOAD_GRENADE"};

// The market's buttons: what it hears while shown.
const auto& messages() {
    using Table = engine::MessageTable<clSubMarket>;
    // Built at the first call and shared by every market screen: it holds member pointers only,
    // and the screen to act on is passed at dispatch. A new button needs its entry here, which
    // also puts its name in `mHeardNames`.
    static const engine::MessageTable table{
        Table::on("NTF_BTN_BACK", &clSubMarket::NTF_BTN_BACK),
        Table::on("NTF_BTN_TAB_BUY", &clSubMarket::NTF_BTN_TAB_BUY),
        Table::on("NTF_BTN_TAB_SELL", &clSubMarket::NTF_BTN_TAB_SELL),
        Table::on("NTF_BTN_RELOAD_MACHINEGUN", &clSubMarket::NTF_BTN_RELOAD_MACHINEGUN),
        Table::on("NTF_BTN_RELOAD_SHOTGUN", &clSubMarket::NTF_BTN_RELOAD_SHOTGUN),
        Table::on("NTF_BTN_RELOAD_PISTOL", &clSubMarket::NTF_BTN_RELOAD_PISTOL),
        Table::on("NTF_BTN_RELOAD_GRENADE", &clSubMarket::NTF_BTN_RELOAD_GRENADE),
        Table::on("NTF_BTN_SELL_CLOTHES", &clSubMarket::NTF_BTN_SELL_CLOTHES),
        Table::on("NTF_BTN_SELL_TOOLS", &clSubMarket::NTF_BTN_SELL_TOOLS),
        Table::on("NTF_BTN_SELL_FOOD", &clSubMarket::NTF_BTN_SELL_FOOD),
    };
    return table;
}
}  // namespace

// Gives the shop slot, the price and the full load of a weapon at a level. The price is for the
// whole refill, whatever is missing: one missing round costs as much as an empty weapon.
clSubMarket::stRefill clSubMarket::mRefillOf(int aWeaponMeta, int aLevel) {
    stRefill refill;
    switch (aWeaponMeta) {
        case 0: refill = {D::cSHOP_PRODUCT_MACHINEGUN_AMMO, LM::cMARKET_MACHINE_GUN_AMMO_GOLD_COST, 0}; break;
        case 1: refill = {D::cSHOP_PRODUCT_SHOTGUN_AMMO, LM::cMARKET_SHOT_GUN_AMMO_GOLD_COST, 0}; break;
        case 2: refill = {D::cSHOP_PRODUCT_PISTOL_AMMO, LM::cMARKET_PISTOL_AMMO_GOLD_COST, 0}; break;
        case 3: refill = {D::cSHOP_PRODUCT_GRENADES_AMMO, LM::cMARKET_GRENADE_AMMO_GOLD_COST, 0}; break;
        // An unknown weapon leaves before the level table is read, with `stRefill` as it was first
        // made.
        default: return refill;
    }
    // A level read from the file indexes five-entry tables: anything else is held inside them.
    refill.capacity = clWeapon::mLevelEntry(aWeaponMeta, std::clamp(aLevel, 0, clProfileManagerDefs::cWEAPON_LEVEL_MAX)).capacity;
    return refill;
}

// Gold for one piece of a good. Zero means that the market doesn't buy it, and `TrySellProductID`
// relies on that to refuse other slots.
int clSubMarket::mSaleValue(int aShopSlot) {
    switch (aShopSlot) {
        case D::cSHOP_PRODUCT_CLOTHES: return LM::cMARKET_SELL_CLOTHES;
        case D::cSHOP_PRODUCT_TOOLS: return LM::cMARKET_SELL_TOOLS;
        case D::cSHOP_PRODUCT_FOOD: return LM::cMARKET_SELL_FOOD;
        default: return 0;
    }
}

// The message's content is not passed on, as the handlers here need nothing beyond the name.
bool clSubMarket::receiveMessage(std::string_view aName, const engine::Message*) {
    return messages().dispatch(*this, aName, nullptr);
}

// Taken from the same table that dispatches, so the names listened for and the names handled can't
// drift apart.
std::span<const std::string_view> clSubMarket::mHeardNames() const { return messages().names(); }

void clSubMarket::onCreate() {
    clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_MARKET);
    clRoadManager::Hide();
}

// `ActivateTab` refreshes no figures when it opens the front, so the three updates after it
// replace the blank texts and the "0" left by the template.
void clSubMarket::onFirstFrame() {
    clSubGameOver::PlayMusic();
    randomCharInstance = clBackgroundManager::mShowRandomCharacter();
    ActivateTab(cTAB_MAIN);
    UpdateWeaponsData();
    UpdateStashData();
    UpdateGold();
}

// Shows one tab and hides the others; a number outside the range opens the front. It is the one
// place that keeps the tab nodes, the back button's look, the gold and the Enter key's button in
// step, so change tabs through it rather than by setting `activeTab`.
void clSubMarket::ActivateTab(int tab) {
    if (tab < cTAB_MAIN || tab > cTAB_SELL) tab = cTAB_MAIN;
    activeTab = tab;
    // `tabs` is indexed by the tab constants, so the node whose index equals `tab` is the only one
    // switched on. A reference that no longer resolves is skipped.
    for (int i = 0; i < 3; ++i) {
        if (engine::Node* node = tabs[static_cast<std::size_t>(i)].get()) node->setActive(i == tab);
    }
    const bool front = tab == cTAB_MAIN;
    if (engine::SpriteRenderer* icon = srBackButtonIco.get()) icon->texture = front ? sprIcoLeave : sprIcoDone;
    K::mSetText(txtBackButton.get(), L::mGet(front ? L::cLST_SUB_MARKET_BTN_LEAVE : L::cLST_SUB_MARKET_BTN_DONE));
    // The gold is hidden on the front, and so is read again whenever a tab brings it back.
    if (engine::Node* gold = goldPivot.get()) gold->setActive(!front);
    if (!front) UpdateGold();
    if (tab == cTAB_BUY) UpdateWeaponsData();
    if (tab == cTAB_SELL) UpdateStashData();
    // Enter takes the first choice on the front, and is done on a tab.
    pDefaultButton = front ? tcBtnTabBuy : tcBtnBack;
}

void clSubMarket::UpdateGold() { K::mSetText(txtPlayerGold.get(), std::to_string(stockOf(D::cSHOP_PRODUCT_GOLD))); }

// Redraws the four ammunition rows from the shop's stock and the weapons' levels. Without a
// profile it uses default levels, so the rows still show something.
void clSubMarket::UpdateWeaponsData() {
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    const clProfileManagerDefs::stWeaponLevel levels = profile ? profile->mGetWeaponLevels() : clProfileManagerDefs::stWeaponLevel{};
    struct Row {
        engine::WorldText* ammo;
        engine::WorldText* cost;
        engine::Node* button;
        engine::WorldText* label;
    };
    // The position in this array is the weapon number used by the loop, so the order must stay
    // machine gun, shotgun, pistol, grenade.
    const std::array<Row, cWEAPON_COUNT> rows = {
        Row{txtWepMG_Ammo.get(), txtWepMG_AmmoCost.get(), tcBtnReloadMachineGun.get(), txtBtnReloadMachineGun.get()},
        Row{txtWepSG_Ammo.get(), txtWepSG_AmmoCost.get(), tcBtnReloadShotGun.get(), txtBtnReloadShotGun.get()},
        Row{txtWepP_Ammo.get(), txtWepP_AmmoCost.get(), tcBtnReloadPistol.get(), txtBtnReloadPistol.get()},
        Row{txtWepG_Ammo.get(), txtWepG_AmmoCost.get(), tcBtnReloadGrenade.get(), txtBtnReloadGrenade.get()}};
    for (int w = 0; w < cWEAPON_COUNT; ++w) {
        const Row& row = rows[static_cast<std::size_t>(w)];
        const stRefill refill = mRefillOf(w, levelOf(levels, w));
        const int have = stockOf(refill.slot);
        // With a capacity of 30, a stock of 12 shows "12/30" and the reload button. A stock of 30,
        // or 35 left from elsewhere, counts as full.
        const bool below = have < refill.capacity;
        K::mSetText(row.ammo, std::to_string(have) + "/" + std::to_string(refill.capacity));
        K::mSetText(row.cost, std::to_string(refill.price));
        // The button and the full plate stand on the same spot, so they are switched by opposite
        // conditions and only one of them shows.
        if (row.button) row.button->setActive(below);
        K::mSetText(row.label, L::mGet(below ? L::cLST_SUB_MARKET_BTN_RELOAD : L::cLST_SUB_MARKET_BTN_NO_STOCK));
        if (engine::Node* full = fullMarks[static_cast<std::size_t>(w)].get()) full->setActive(!below);
    }
}

// Redraws the goods rows: the stock owned and the value of one piece, not of the whole stock.
void clSubMarket::UpdateStashData() {
    const std::array<std::pair<engine::WorldText*, engine::WorldText*>, 3> rows = {
        std::pair{txtStashClothes.get(), txtValueClothes.get()}, std::pair{txtStashTools.get(), txtValueTools.get()},
        std::pair{txtStashFood.get(), txtValueFood.get()}};
    // The texts, slots and buttons are three arrays read with one index, all in the order clothes,
    // tools, food.
    constexpr std::array<int, 3> slots = {D::cSHOP_PRODUCT_CLOTHES, D::cSHOP_PRODUCT_TOOLS, D::cSHOP_PRODUCT_FOOD};
    const std::array<engine::Node*, 3> buttons = {tcBtnSellClothes.get(), tcBtnSellTools.get(), tcBtnSellFood.get()};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int have = stockOf(slots[i]);
        K::mSetText(rows[i].first, L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, have));
        K::mSetText(rows[i].second, L::mFormat(L::cLST_SUB_MARKET_EACH, mSaleValue(slots[i])));
        // Nothing to sell reads as such; a press still says so.
        if (engine::SpriteRenderer* face = buttons[i] ? buttons[i]->getComponent<engine::SpriteRenderer>() : nullptr) {
            // Only the colour changes. The button stays active, so that pressing it with no stock
            // reaches the popup in `TrySellProductID`.
            face->color = have > 0 ? K::cMOSS : K::cSLATE;
        }
    }
}

// Buys a full load for one weapon. The checks run from full to too poor, so a player without gold
// who presses on a full weapon gets no message about money.
void clSubMarket::TryReload(int aWeaponMeta) {
    if (pLeaving || aWeaponMeta < 0 || aWeaponMeta >= cWEAPON_COUNT) return;
    clShop* s = shop();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!s || !profile) return;
    // Worked out from the profile's present level and not from the row's text, which may be older.
    const stRefill refill = mRefillOf(aWeaponMeta, levelOf(profile->mGetWeaponLevels(), aWeaponMeta));
    // A weapon already full has nothing to refill: no gold changes hands.
    if (stockOf(refill.slot) >= refill.capacity) {
        UpdateWeaponsData();
        return;
    }
    const int gold = stockOf(D::cSHOP_PRODUCT_GOLD);
    // Gold equal to the price is enough and leaves 0. The test also keeps the subtraction below
    // from going negative.
    if (gold < refill.price) {
        okPopup(L::cLST_POPUP_MSG_NOT_ENOUGH_GOLD);
        return;
    }
    s->mSetProductStock(0, D::cSHOP_PRODUCT_GOLD, gold - refill.price);
    UpdateGold();
    s->mSetProductStock(0, refill.slot, refill.capacity);
    UpdateWeaponsData();
    // Saved last, after the gold is taken and the ammunition filled, so that this save follows
    // both halves of the trade.
    profile->mSaveData();
}

// Sells the whole stock of one good: 3 pieces worth 4 each would bring 12 gold and leave none.
// There is no way to sell a part of it.
void clSubMarket::TrySellProductID(int slot) {
    if (pLeaving) return;
    const int value = mSaleValue(slot);
    if (value <= 0) {
        // No button sells anything else: change nothing rather than take goods for nothing.
        engine::log().error("Trying to market sell an unsupported product id: " + std::to_string(slot));
        return;
    }
    clShop* s = shop();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!s || !profile) return;
    const int have = stockOf(slot);
    if (have <= 0) {
        okPopup(L::cLST_POPUP_MSG_NONE_TO_SELL);
        return;
    }
    // The sale's sum is added whole: the stock cap applies to single increments only.
    LM::AddLootToStock(D::cSHOP_PRODUCT_GOLD, static_cast<int>(std::min<long long>(
                                                  static_cast<long long>(have) * value, 2147483647LL)));
    // Emptied only after the payment; `have` was read before either change, so the sum doesn't
    // depend on this order.
    s->mSetProductStock(0, slot, 0);
    profile->mSaveData();
    UpdateStashData();
    UpdateGold();
}

void clSubMarket::NTF_BTN_SELL_CLOTHES() { TrySellProductID(D::cSHOP_PRODUCT_CLOTHES); }
void clSubMarket::NTF_BTN_SELL_TOOLS() { TrySellProductID(D::cSHOP_PRODUCT_TOOLS); }
void clSubMarket::NTF_BTN_SELL_FOOD() { TrySellProductID(D::cSHOP_PRODUCT_FOOD); }

// Goes back one step at a time: from a tab to the front, and from the front to the map. The same
// button serves both, which is why its icon and words change with the tab.
void clSubMarket::NTF_BTN_BACK() {
    if (pLeaving) return;
    if (activeTab != cTAB_MAIN) {
        ActivateTab(cTAB_MAIN);
        return;
    }
    mLeaveTo(clMenuManager::SUB_IDX_MAP, true);
}

// Does what the back button does, and returns true even when a leave is under way and the press
// changed nothing.
bool clSubMarket::mOnBackKey() {
    NTF_BTN_BACK();
    return true;
}

// Builds the node tree and stores in the screen's fields the references that the other methods
// use. No stock or level is read here: amounts start blank or as "0" and are filled in
// `onFirstFrame`. Words and sizes, however, are taken now, from the language and the layout
// current at the time of building.
engine::Node* clSubMarket::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    // Scales the letter height to the layout and always writes on `kText`. Text needed on another
    // layer has to call `K::mText` itself, as the full plate does.
    auto text = [&](engine::Node* parent, const std::string& name, engine::Vec3 where, const std::string& value, float height,
                    engine::Vec2 box, engine::Color color = K::cPAPER, engine::TextAlign align = engine::TextAlign::Center) {
        return K::mText(aScene, name, parent, where, value, f.mLength(height), color, kText, box, align);
    };

    engine::Node* root = K::mNode(aScene, "SubMarket", nullptr, {});
    auto* screen = root->addComponent<clSubMarket>();
    screen->pMenuName = "Market";
    const engine::Vec3 origin{};
    // Everything visible is placed under this pivot, so the screen moves as one piece between its
    // resting place and a point beyond the edge in the negative y direction. A part hung on the
    // root instead would stay behind.
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, -1.0f}));
    engine::Node* main = &screen->pMainPivot->node();

    // Title, and the gold the tabs spend and earn.
    const engine::Vec2 title = layout.mSize("Title");
    K::mPanel(aScene, "TitleBack", main, layout.mAt("Title", 0.05f), title, K::cPANEL, kPanel);
    text(main, "Title", layout.mAt("Title", -0.02f), L::mGet(L::cLST_SUB_MARKET_TITLE), 1.0f,
         {title.x * 0.9f, title.y * 0.85f}, K::mAccentColor());
    // The gold has a node of its own, so that `ActivateTab` can hide plate, icon and amount with
    // one call.
    engine::Node* gold = K::mNode(aScene, "Gold", main, layout.mAt("Gold"));
    screen->goldPivot = gold->ref();
    const engine::Vec2 goldSize = layout.mSize("Gold");
    K::mPanel(aScene, "Back", gold, {0.0f, 0.0f, 0.05f}, goldSize, K::cPANEL_LIGHT, kRow);
    K::mIcon(aScene, "Icon", gold, {-goldSize.x * 0.32f, 0.0f, -0.02f}, {goldSize.y * 0.8f, goldSize.y * 0.8f},
             art::iconTexture(art::Icon::Gold), kText);
    screen->txtPlayerGold = text(gold, "Amount", {goldSize.x * 0.12f, 0.0f, -0.02f}, "0", 0.7f, {goldSize.x * 0.6f, goldSize.y * 0.8f},
                                 K::cGOLD);

    // The stall's front: a word from the trader and the two ways in.
    engine::Node* front = K::mNode(aScene, "Front", main, {});
    // The tab nodes sit at the main node's origin, so the layout's screen positions hold for their
    // children unchanged.
    screen->tabs[cTAB_MAIN] = front->ref();
    const engine::Vec2 greeting = layout.mSize("Greeting");
    K::mPanel(aScene, "GreetingBack", front, layout.mAt("Greeting", 0.05f), greeting, K::cPANEL, kPanel);
    screen->txtMessage = text(front, "Greeting", layout.mAt("Greeting", -0.02f), L::mGet(L::cLST_SUB_MARKET_GREETING),
                              0.7f, {greeting.x * 0.9f, greeting.y * 0.8f});
    screen->tcBtnTabBuy = K::mButton(aScene, "TabBuy", front, layout.mAt("TabBuy", -0.02f), layout.mSize("TabBuy"),
                                     L::mGet(L::cLST_SUB_MARKET_TAB_BUY), K::mButtonColor(), "NTF_BTN_TAB_BUY", kFace);
    screen->tcBtnTabSell = K::mButton(aScene, "TabSell", front, layout.mAt("TabSell", -0.02f), layout.mSize("TabSell"),
                                      L::mGet(L::cLST_SUB_MARKET_TAB_SELL), K::cMOSS, "NTF_BTN_TAB_SELL", kFace);

    // Ammunition: one row a weapon.
    engine::Node* buy = K::mNode(aScene, "Buy", main, {});
    screen->tabs[cTAB_BUY] = buy->ref();
    K::mPanel(aScene, "Frame", buy, layout.mAt("Frame", 0.1f), layout.mSize("Frame"), K::cPANEL, kPanel);
    // Holds pointers to the screen's fields, because the loop below fills them as it makes each
    // row. The array's order is again the weapon number.
    struct BuyParts {
        engine::ComponentRef<engine::WorldText>* ammo;
        engine::ComponentRef<engine::WorldText>* cost;
        engine::NodeRef* button;
        engine::ComponentRef<engine::WorldText>* label;
    };
    const std::array<BuyParts, cWEAPON_COUNT> buyParts = {
        BuyParts{&screen->txtWepMG_Ammo, &screen->txtWepMG_AmmoCost, &screen->tcBtnReloadMachineGun, &screen->txtBtnReloadMachineGun},
        BuyParts{&screen->txtWepSG_Ammo, &screen->txtWepSG_AmmoCost, &screen->tcBtnReloadShotGun, &screen->txtBtnReloadShotGun},
        BuyParts{&screen->txtWepP_Ammo, &screen->txtWepP_AmmoCost, &screen->tcBtnReloadPistol, &screen->txtBtnReloadPistol},
        BuyParts{&screen->txtWepG_Ammo, &screen->txtWepG_AmmoCost, &screen->tcBtnReloadGrenade, &screen->txtBtnReloadGrenade}};
    for (int w = 0; w < cWEAPON_COUNT; ++w) {
        const auto i = static_cast<std::size_t>(w);
        // The row's node stands at the row's middle, and the parts below are placed from there
        // with `mIn`. Moving "BuyRow" therefore moves whole rows.
        engine::Node* r = K::mNode(aScene, "Weapon" + std::to_string(w), buy,
                                   layout.mAtOffset("BuyRow", {0.0f, -kBuyStep * static_cast<float>(w)}));
        K::mPanel(aScene, "Back", r, {0.0f, 0.0f, 0.06f}, layout.mSize("BuyRow"), K::cPANEL_LIGHT, kRow);
        K::mIcon(aScene, "Icon", r, layout.mIn("BuyIcon", -0.02f), layout.mSize("BuyIcon"),
                 art::iconTexture(kAmmoIcons[i]), kText);
        text(r, "Name", layout.mIn("BuyName", -0.02f), L::mGet(*kWeaponNames[i]), 0.5f, layout.mSize("BuyName"),
             K::mAccentColor(), engine::TextAlign::Left);
        *buyParts[i].ammo = text(r, "Ammo", layout.mIn("BuyAmmo", -0.02f), "", 0.6f, layout.mSize("BuyAmmo"), K::cPAPER,
                                 engine::TextAlign::Left);
        K::mIcon(aScene, "CostIcon", r, layout.mIn("BuyCostIcon", -0.02f), layout.mSize("BuyCostIcon"),
                 art::iconTexture(art::Icon::Gold), kText);
        *buyParts[i].cost = text(r, "Cost", layout.mIn("BuyCost", -0.02f), "", 0.55f, layout.mSize("BuyCost"), K::cGOLD,
                                 engine::TextAlign::Left);
        text(r, "Refill", layout.mIn("BuyRefill", -0.02f), L::mGet(L::cLST_SUB_MARKET_REFILL), 0.34f,
             layout.mSize("BuyRefill"), {0.78f, 0.75f, 0.68f, 1.0f});
        // Two things are kept from the button: its node, which `UpdateWeaponsData` switches on and
        // off, and its label, whose words it sets.
        clMenuTouchComponent* reload =
            K::mButton(aScene, "Reload", r, layout.mIn("BuyButton", -0.03f), layout.mSize("BuyButton"),
                       L::mGet(L::cLST_SUB_MARKET_BTN_RELOAD), K::cMOSS, kReloadNotifications[i], kFace);
        *buyParts[i].button = reload->node().ref();
        *buyParts[i].label = K::mLabelOf(reload);
        // Where the button stands, a plate saying the weapon is full.
        engine::Node* full = K::mNode(aScene, "Full", r, layout.mIn("BuyButton", -0.03f));
        K::mPanel(aScene, "Plate", full, {}, layout.mSize("BuyButton"), K::cSLATE, kFace);
        K::mText(aScene, "Text", full, {0.0f, 0.0f, -0.01f}, L::mGet(L::cLST_SUB_MARKET_FULL), f.mLength(0.55f),
                 K::cPAPER, kMark, {layout.mSize("BuyButton").x * 0.85f, layout.mSize("BuyButton").y * 0.7f});
        screen->fullMarks[i] = full->ref();
    }

    // Goods: clothes, tools, food.
    engine::Node* sell = K::mNode(aScene, "Sell", main, {});
    screen->tabs[cTAB_SELL] = sell->ref();
    K::mPanel(aScene, "Frame", sell, layout.mAt("Frame", 0.1f), layout.mSize("Frame"), K::cPANEL, kPanel);
    // `meta` is a loot id and serves only to find the good's name. What a press sells is decided
    // by the notification, which leads to a shop slot, so the two must name the same good.
    struct SellParts {
        int meta;
        art::Icon icon;
        const char* notification;
        engine::ComponentRef<engine::WorldText>* stash;
        engine::ComponentRef<engine::WorldText>* value;
        engine::NodeRef* button;
        engine::ComponentRef<engine::WorldText>* label;
    };
    // Same order as the arrays in `UpdateStashData`; the fields tie each row to its good, so the
    // order here only decides which row is higher.
    const std::array<SellParts, 3> sellParts = {
        SellParts{LM::cMETA_ID_CLOTHES, art::Icon::Clothes, "NTF_BTN_SELL_CLOTHES", &screen->txtStashClothes,
                  &screen->txtValueClothes, &screen->tcBtnSellClothes, &screen->txtBtnSellClothes},
        SellParts{LM::cMETA_ID_TOOLS, art::Icon::Tools, "NTF_BTN_SELL_TOOLS", &screen->txtStashTools, &screen->txtValueTools,
                  &screen->tcBtnSellTools, &screen->txtBtnSellTools},
        SellParts{LM::cMETA_ID_FOOD, art::Icon::Food, "NTF_BTN_SELL_FOOD", &screen->txtStashFood, &screen->txtValueFood,
                  &screen->tcBtnSellFood, &screen->txtBtnSellFood}};
    for (std::size_t i = 0; i < sellParts.size(); ++i) {
        const SellParts& p = sellParts[i];
        engine::Node* r = K::mNode(aScene, "Good" + std::to_string(i), sell,
                                   layout.mAtOffset("SellRow", {0.0f, -kSellStep * static_cast<float>(i)}));
        K::mPanel(aScene, "Back", r, {0.0f, 0.0f, 0.06f}, layout.mSize("SellRow"), K::cPANEL_LIGHT, kRow);
        K::mIcon(aScene, "Icon", r, layout.mIn("SellIcon", -0.02f), layout.mSize("SellIcon"), art::iconTexture(p.icon),
                 kText);
        text(r, "Name", layout.mIn("SellName", -0.02f), L::mGet(*L::cLST_LOOT_NAMES[static_cast<std::size_t>(p.meta)]),
             0.5f, layout.mSize("SellName"), K::mAccentColor(), engine::TextAlign::Left);
        *p.stash = text(r, "Stock", layout.mIn("SellStock", -0.02f), "", 0.55f, layout.mSize("SellStock"), K::cPAPER,
                        engine::TextAlign::Left);
        *p.value = text(r, "Value", layout.mIn("SellValue", -0.02f), "", 0.42f, layout.mSize("SellValue"), K::cGOLD);
        clMenuTouchComponent* button =
            K::mButton(aScene, "Sell", r, layout.mIn("SellButton", -0.03f), layout.mSize("SellButton"),
                       L::mGet(L::cLST_SUB_MARKET_BTN_SELL), K::cMOSS, p.notification, kFace);
        *p.button = button->node().ref();
        *p.label = K::mLabelOf(button);
    }

    // The way out: leave from the front, done from a tab.
    clMenuTouchComponent* back = K::mButton(aScene, "Back", main, layout.mAt("Back", -0.02f), layout.mSize("Back"), "",
                                            K::cSLATE, "NTF_BTN_BACK", kFace);
    screen->tcBtnBack = back;
    const engine::Vec2 backSize = layout.mSize("Back");
    // The button's own label is centred and would run into the icon, so it is switched off and a
    // text placed further right takes over. On a width of 4.4 the icon covers about -1.79 to -0.85
    // and the text's box begins at -0.79.
    if (engine::WorldText* label = K::mLabelOf(back)) label->node().setActive(false);
    // Both icons are kept on the screen, so that `ActivateTab` only has to swap the texture.
    screen->sprIcoLeave = art::iconTexture(art::Icon::Boot);
    screen->sprIcoDone = art::iconTexture(art::Icon::Star);
    screen->srBackButtonIco = K::mIcon(aScene, "Icon", &back->node(), {-backSize.x * 0.3f, 0.0f, -0.01f},
                                       {backSize.y * 0.65f, backSize.y * 0.65f}, screen->sprIcoLeave, kText);
    screen->txtBackButton = K::mText(aScene, "Text", &back->node(), {backSize.x * 0.12f, 0.0f, -0.01f},
                                     L::mGet(L::cLST_SUB_MARKET_BTN_LEAVE), f.mLength(0.6f), K::cPAPER, kText,
                                     {backSize.x * 0.6f, backSize.y * 0.7f});
    // Matches the front, the tab shown first; `ActivateTab` sets it anew at each change.
    screen->pDefaultButton = screen->tcBtnTabBuy;
    return root;
}
