/*
 * Runs one visit to the trader. GenerateDeal fills deal and gotDeal on the first frame, and the
 * later steps work from those two. With a deal, the yes button goes to mMakeDeal, which swaps the
 * stock at once; without one, the same button asks for a video and mGiveVideoReward pays the gift.
 * Both paths set pDealDone before they touch the stock, save the profile, and only then call
 * mShowDone and open the loot popup. mBuildTemplate supplies the pivots, texts and icon list that
 * these methods write to.
 */
#include "screens/sub_trade.h"

#include <algorithm>

#include "art/icons.h"
#include "core/game_refs.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "screens/popups/popup_info.h"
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

// The layers rise from the card panels through the pictures and the words to the stamp, which has
// to cover them; the stamp's own text takes kMark + 1.
constexpr int kPanel = K::cLAYER_SCREEN;
constexpr int kFace = K::cLAYER_SCREEN + 2;
constexpr int kText = K::cLAYER_SCREEN + 3;
constexpr int kMark = K::cLAYER_SCREEN + 4;

// The trader's layout, in design units: cards side by side, the answer buttons at the bottom.
constexpr stWidgetLayout kLayout[] = {
    {"Bubble", {0.5f, 1.0f, 0.0f, -2.1f}, {8.2f, 2.6f}},
    // The cards stand low: the trader is seen between them and the bubble.
    {"Give", {0.5f, 0.0f, -2.15f, 4.75f}, {3.9f, 3.8f}},
    {"Get", {0.5f, 0.0f, 2.15f, 4.75f}, {3.9f, 3.8f}},
    // Within a card, from its middle.
    {"CardLabel", {0.5f, 0.0f, 0.0f, 1.45f}, {3.5f, 0.55f}},
    {"CardIcon", {0.5f, 0.0f, 0.0f, 0.35f}, {1.5f, 1.5f}},
    {"CardAmount", {0.5f, 0.0f, 0.0f, -0.8f}, {3.4f, 0.75f}},
    {"CardStock", {0.5f, 0.0f, 0.0f, -1.45f}, {3.5f, 0.5f}},
    {"Stamp", {0.5f, 0.0f, 0.0f, 4.75f}, {6.0f, 1.2f}},
    {"Yes", {0.5f, 0.0f, -2.1f, 1.55f}, {3.8f, 1.4f}},
    {"No", {0.5f, 0.0f, 2.1f, 1.55f}, {3.8f, 1.4f}},
};

clShop* shop() { return clGameRefs::pShop.get(); }
// A missing shop and a negative stock both read as 0, so callers can compare and print the result
// without checks of their own.
int stockOf(int aSlot) {
    const clShop* s = shop();
    return s ? std::max(0, s->mGetProductStock(0, aSlot)) : 0;
}

// The name table is indexed by loot meta id, not by shop slot, so the slot is translated first. A
// slot without a meta id gives an empty name.
std::string lootName(int aShopSlot) {
    const int meta = clLootManager::GetLootMetaIdFromShopConsumableId(aShopSlot);
    return meta >= 0 ? L::mGet(*L::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]) : std::string();
}

// The icon is handed over in a static field of the popup class, so it is set before the popup is
// requested. An amount of 51 puts "+51" and the loot's name on the second line.
void lootPopup(int aShopSlot, int aAmount) {
    clPopupLootInfo::iconToDisplay = clLootManager::GetLootMetaIdFromShopConsumableId(aShopSlot);
    if (clPopupManager* popups = clPopupManager::GetInstance()) {
        popups->RequestPopupOK(clPopupManager::POPUP_ID_LOOT_INFO, "",
                               L::mGet(L::cLST_POPUP_MSG_YOU_EARNED) + "\n+" + std::to_string(aAmount) + " " + lootName(aShopSlot),
                               L::mGet(L::cLST_POPUP_BTN_OK), "", true);
    }
}
}  // namespace

// GenerateDeal stores this result in deal.traderAmount, so the figure shown on the card is also
// the one paid out. A slot outside the list gives 0.
int clSubTrade::mVideoDealAmount(int aShopSlot) {
    switch (aShopSlot) {
        case D::cSHOP_PRODUCT_GOLD: return cVIDEO_DEAL_GOLD;
        case D::cSHOP_PRODUCT_CROWBAR: return cVIDEO_DEAL_CROWBAR;
        case D::cSHOP_PRODUCT_PARTS: return cVIDEO_DEAL_PARTS;
        case D::cSHOP_PRODUCT_CLOTHES: return cVIDEO_DEAL_CLOTHES;
        case D::cSHOP_PRODUCT_TOOLS: return cVIDEO_DEAL_TOOLS;
        case D::cSHOP_PRODUCT_FOOD: return cVIDEO_DEAL_FOOD;
        default: return 0;
    }
}

clSubTrade::clSubTrade() : clSubRoadside(clBackgroundManager::BG_ID_TRADE) {}

void clSubTrade::onFirstFrame() {
    clSubRoadside::onFirstFrame();
    // The base has run its own first frame by now; the deal is drawn last, writing over the
    // placeholder texts and pictures of the template.
    randomCharInstance = clBackgroundManager::mShowRandomCharacter();
    GenerateDeal();
}

void clSubTrade::mSetIcon(engine::SpriteRenderer* aSprite, int aShopSlot) const {
    if (!aSprite) return;
    const int meta = clLootManager::GetLootMetaIdFromShopConsumableId(aShopSlot);
    // lootIconSprites is indexed by meta id, so both ends of the range are checked. An unknown
    // slot hides the picture instead of leaving the previous one standing beside a new amount.
    const bool known = meta >= 0 && static_cast<std::size_t>(meta) < lootIconSprites.size();
    aSprite->node().setActive(known);
    if (known) aSprite->texture = lootIconSprites[static_cast<std::size_t>(meta)];
}

// Puts the screen in its state before the deal, then draws. pDealDone is left alone here, so
// drawing again after a finished deal would not allow a second one.
void clSubTrade::GenerateDeal() {
    if (engine::Node* after = afterDealPivot.get()) after->setActive(false);
    if (engine::Node* before = beforeDealPivot.get()) before->setActive(true);
    // Cleared before the draw because the gift branch fills only the trader's half; the player's
    // half must not keep values from an earlier deal.
    deal = {};
    gotDeal = clLootManager::GenerateTradeDeal(deal);
    // Exactly one of these two pivots is shown. Their left cards share the same place, so showing
    // both would lay one over the other.
    if (engine::Node* p = dealPivot.get()) p->setActive(gotDeal);
    if (engine::Node* p = videoDealPivot.get()) p->setActive(!gotDeal);
    if (gotDeal) {
        K::mSetText(txtMessage.get(), L::mGet(L::cLST_SUB_TRADE_MSG_DEAL));
        K::mSetText(txtPlayerAmount.get(), std::to_string(deal.playerAmount));
        K::mSetText(txtTraderAmount.get(), std::to_string(deal.traderAmount));
        K::mSetText(txtPlayerStockNow.get(), L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, stockOf(deal.playerProductID)));
        // This is the stock of what the player would receive, shown on the right card; the line
        // above is for what he gives.
        K::mSetText(txtPlayerStockDeal.get(), L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, stockOf(deal.traderProductID)));
        mSetIcon(srPlayerItem.get(), deal.playerProductID);
        mSetIcon(srTraderItem.get(), deal.traderProductID);
        if (clMenuTouchComponent* yes = tcBtnYes.get()) K::mSetText(K::mLabelOf(yes), L::mGet(L::cLST_SUB_TRADE_BTN_DEAL));
    } else {
        K::mSetText(txtMessage.get(), L::mGet(L::cLST_SUB_TRADE_MSG_VIDEO));
        // The gift is kept in the trader's half of deal, so the right card, mShowDone and the
        // payout can read the same fields in both cases. A draw of food, for example, shows and
        // pays 7.
        deal.traderProductID = clLootManager::GenerateRandomLootType();
        deal.traderAmount = mVideoDealAmount(deal.traderProductID);
        K::mSetText(txtPlayerStockDeal.get(), L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, stockOf(deal.traderProductID)));
        mSetIcon(srTraderItem.get(), deal.traderProductID);
        K::mSetText(txtTraderAmount.get(), std::to_string(deal.traderAmount));
        if (clMenuTouchComponent* yes = tcBtnYes.get()) K::mSetText(K::mLabelOf(yes), L::mGet(L::cLST_SUB_TRADE_BTN_WATCH));
    }
}

// Call this after the stock has changed: it reads the stock again to show the new totals. It
// changes only the display and does not set pDealDone itself.
void clSubTrade::mShowDone() {
    if (engine::Node* after = afterDealPivot.get()) after->setActive(true);
    if (engine::Node* before = beforeDealPivot.get()) before->setActive(false);
    if (clMenuTouchComponent* yes = tcBtnYes.get()) yes->node().setActive(false);
    K::mSetText(txtMessage.get(), L::mGet(L::cLST_SUB_TRADE_MSG_DONE));
    K::mSetText(txtPlayerStockDeal.get(), L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, stockOf(deal.traderProductID)));
    // With a gift there is no player's product to look up, and the left card's stock line belongs
    // to the hidden deal pivot.
    if (gotDeal) K::mSetText(txtPlayerStockNow.get(), L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, stockOf(deal.playerProductID)));
    if (clMenuTouchComponent* no = tcBtnNo.get()) {
        // The one way left, in the middle: back to camp.
        K::mSetText(K::mLabelOf(no), L::mGet(L::cLST_SUB_MARKET_BTN_LEAVE));
        // Only x changes. The button was laid out 2.1 units right of the middle, and keeping y and
        // z leaves it at its height and depth.
        const engine::Vec3 at = no->node().transform().localPosition();
        no->node().transform().setLocalPosition({0.0f, at.y, at.z});
        // The default was the yes button, which has just been hidden, so it moves to the one that
        // remains.
        pDefaultButton = no;
    }
}

// Returns true only when the goods have changed hands. Each early return comes before the first
// change, so a false result leaves the stock, the statistics and pDealDone as they were.
bool clSubTrade::mMakeDeal() {
    if (pDealDone || !gotDeal) return false;
    clShop* s = shop();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!s || !profile) return false;
    // The stock is read again: what was offered at arrival must still be there.
    const int have = stockOf(deal.playerProductID);
    // An amount of zero or less is refused, since subtracting it would take nothing or even add
    // stock. If the deal asks for 50 and 49 are left, the popup opens and the yes button stays
    // usable.
    if (deal.playerAmount <= 0 || have < deal.playerAmount) {
        if (clPopupManager* popups = clPopupManager::GetInstance()) {
            popups->RequestPopupOK(clPopupManager::POPUP_ID_OK_A, "", L::mGet(L::cLST_POPUP_MSG_DEAL_GONE),
                                   L::mGet(L::cLST_POPUP_BTN_OK), "", true);
        }
        return false;
    }
    // Set ahead of the changes, so a second call made while they run stops at the first check.
    pDealDone = true;
    // This cannot go below zero, because the check above made sure that have covers the amount:
    // 120 in stock and 50 asked leaves 70.
    s->mSetProductStock(0, deal.playerProductID, have - deal.playerAmount);
    // A deal's sum is added whole: the stock cap applies to single increments only.
    clLootManager::AddLootToStock(deal.traderProductID, deal.traderAmount);
    profile->mIncStatDealsMade();
    // Saved once, after both sides of the swap and the statistic, so that the save does not hold
    // half a deal.
    profile->mSaveData();
    mShowDone();
    lootPopup(deal.traderProductID, deal.traderAmount);
    return true;
}

void clSubTrade::mGiveVideoReward() {
    // A reward that arrives twice is paid once. The deal flag is shared with mMakeDeal, so a visit
    // gives either a swap or a gift.
    if (pDealDone) return;
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    // A negative product means that nothing was drawn. Returning here leaves pDealDone false.
    if (!profile || deal.traderProductID < 0) return;
    pDealDone = true;
    clLootManager::AddLootToStock(deal.traderProductID, deal.traderAmount);
    clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_COLLECT_A_GIFT, 1, nullptr);
    // The save comes after both the stock change and the mission event.
    profile->mSaveData();
    mShowDone();
    lootPopup(deal.traderProductID, deal.traderAmount);
}

// Ignored once the player is leaving or the visit's deal is done. The result of mMakeDeal needs no
// handling, as it reports lost stock itself. The video branch pays nothing here: the gift is given
// only in mGiveVideoReward.
void clSubTrade::NTF_BTN_DECISION_YES() {
    if (pLeaving || pDealDone) return;
    if (gotDeal) {
        mMakeDeal();
        return;
    }
    mRequestVideoFrom(tcBtnYes.get());
}

// Serves both labels of the button, the refusal before a deal and the way out after it.
void clSubTrade::NTF_BTN_DECISION_NO() { mLeaveTo(clMenuManager::SUB_IDX_MAIN_MENU, true); }

engine::Node* clSubTrade::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    auto* screen = mBuildRoot<clSubTrade>(aScene, "SubTrade", "Trade", layout);
    // The order of kLootIcons must match the loot meta ids, because mSetIcon uses the id as the
    // index into this list.
    for (art::Icon icon : art::kLootIcons) screen->lootIconSprites.push_back(art::iconTexture(icon));
    engine::Node* main = &screen->pMainPivot->node();
    screen->mBuildBubble(aScene, layout, 0.7f, {0.92f, 0.82f});

    // A card: its panel, label, picture, amount and the player's stock of it.
    auto card = [&](engine::Node* parent, const std::string& name, std::string_view place) {
        engine::Node* node = K::mNode(aScene, name, parent, layout.mAt(place));
        // Smaller z is nearer: the panel at 0.05 lies behind the card's contents at -0.02, and the
        // stamp at -0.06 comes in front of both.
        K::mPanel(aScene, "Back", node, {0.0f, 0.0f, 0.05f}, layout.mSize(place), K::cPANEL, kPanel);
        return node;
    };
    auto label = [&](engine::Node* parent, const std::string& text) {
        K::mText(aScene, "Label", parent, layout.mIn("CardLabel", -0.02f), text, f.mLength(0.5f), K::mAccentColor(),
                 kText, layout.mSize("CardLabel"));
    };
    auto amount = [&](engine::Node* parent) {
        return K::mText(aScene, "Amount", parent, layout.mIn("CardAmount", -0.02f), "", f.mLength(0.8f), K::cPAPER,
                        kText, layout.mSize("CardAmount"));
    };
    auto stock = [&](engine::Node* parent) {
        return K::mText(aScene, "Stock", parent, layout.mIn("CardStock", -0.02f), "", f.mLength(0.45f),
                        {0.78f, 0.75f, 0.68f, 1.0f}, kText, layout.mSize("CardStock"));
    };
    auto icon = [&](engine::Node* parent, art::Icon picture) {
        return K::mIcon(aScene, "Icon", parent, layout.mIn("CardIcon", -0.02f), layout.mSize("CardIcon"),
                        art::iconTexture(picture), kFace);
    };

    // The deal: what the player gives (left), shown only with a deal.
    engine::Node* dealNode = K::mNode(aScene, "Deal", main, {});
    screen->dealPivot = dealNode->ref();
    engine::Node* give = card(dealNode, "Give", "Give");
    label(give, L::mGet(L::cLST_SUB_TRADE_YOU_GIVE));
    // The gold picture is a placeholder until GenerateDeal calls mSetIcon; the empty amount and
    // stock texts are filled there too.
    screen->srPlayerItem = icon(give, art::Icon::Gold);
    screen->txtPlayerAmount = amount(give);
    screen->txtPlayerStockNow = stock(give);
    // Only the heading hangs under the deal node. The right card itself is shared by both cases,
    // so its heading has to switch with the pivot while the card stays.
    engine::Node* getLabel = K::mNode(aScene, "GetLabel", dealNode, layout.mAt("Get"));
    label(getLabel, L::mGet(L::cLST_SUB_TRADE_YOU_GET));

    // Without one: a short video in the left card, the gift on the right.
    engine::Node* videoNode = K::mNode(aScene, "VideoDeal", main, {});
    screen->videoDealPivot = videoNode->ref();
    // Takes the place of the give card, which is possible because GenerateDeal never shows both
    // pivots together.
    engine::Node* watch = card(videoNode, "Watch", "Give");
    label(watch, L::mGet(L::cLST_SUB_TRADE_BTN_WATCH));
    icon(watch, art::Icon::Gift);
    engine::Node* giftLabel = K::mNode(aScene, "GiftLabel", videoNode, layout.mAt("Get"));
    label(giftLabel, L::mGet(L::cLST_SUB_TRADE_GIFT));

    // What the player gets, either way.
    engine::Node* get = card(main, "Get", "Get");
    screen->srTraderItem = icon(get, art::Icon::Parts);
    screen->txtTraderAmount = amount(get);
    screen->txtPlayerStockDeal = stock(get);

    // Before the deal: the button that makes it; after it, the stamp across the cards.
    engine::Node* before = K::mNode(aScene, "BeforeDeal", main, {});
    screen->beforeDealPivot = before->ref();
    screen->tcBtnYes = mBuildAnswer(aScene, before, layout, "Yes", L::mGet(L::cLST_SUB_TRADE_BTN_DEAL), K::cMOSS,
                                    "NTF_BTN_DECISION_YES");
    engine::Node* after = K::mNode(aScene, "AfterDeal", main, {});
    screen->afterDealPivot = after->ref();
    const engine::Vec2 stamp = layout.mSize("Stamp");
    K::mPanel(aScene, "Stamp", after, layout.mAt("Stamp", -0.06f), stamp, K::cMOSS, kMark);
    K::mText(aScene, "StampText", after, layout.mAt("Stamp", -0.07f), L::mGet(L::cLST_SUB_TRADE_STAMP_DONE),
             stamp.y * 0.6f, K::cPAPER, kMark + 1, {stamp.x * 0.9f, stamp.y * 0.8f});

    // Hangs from the main node and not from the before pivot, so it is still there when mShowDone
    // hides that pivot.
    screen->tcBtnNo = mBuildAnswer(aScene, main, layout, "No", L::mGet(L::cLST_SUB_TRADE_BTN_NO_THANKS), K::cSLATE,
                                   "NTF_BTN_DECISION_NO");
    screen->pDefaultButton = screen->tcBtnYes;
    return &screen->node();
}
