#include "screens/sub_trade.h"

#include <algorithm>

#include "art/icons.h"
#include "core/game_refs.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "run/road/road_manager.h"
#include "screens/popups/popup_info.h"
#include "screens/sub_game_over.h"
#include "ui/background_manager.h"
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

constexpr int kPanel = K::cLAYER_SCREEN;
constexpr int kFace = K::cLAYER_SCREEN + 2;
constexpr int kText = K::cLAYER_SCREEN + 3;
constexpr int kMark = K::cLAYER_SCREEN + 4;

constexpr std::string_view kObserved[] = {"NTF_BTN_DECISION_YES", "NTF_BTN_DECISION_NO"};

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
int stockOf(int aSlot) {
    const clShop* s = shop();
    return s ? std::max(0, s->mGetProductStock(0, aSlot)) : 0;
}

std::string lootName(int aShopSlot) {
    const int meta = clLootManager::GetLootMetaIdFromShopConsumableId(aShopSlot);
    return meta >= 0 ? L::mGet(*L::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]) : std::string();
}

void lootPopup(int aShopSlot, int aAmount) {
    clPopupLootInfo::iconToDisplay = clLootManager::GetLootMetaIdFromShopConsumableId(aShopSlot);
    if (clPopupManager* popups = clPopupManager::GetInstance()) {
        popups->RequestPopupOK(clPopupManager::POPUP_ID_LOOT_INFO, "",
                               L::mGet(L::cLST_POPUP_MSG_YOU_EARNED) + "\n+" + std::to_string(aAmount) + " " + lootName(aShopSlot),
                               L::mGet(L::cLST_POPUP_BTN_OK), "", true);
    }
}
}  // namespace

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

bool clSubTrade::receiveMessage(std::string_view aName, const engine::Message*) {
    using Table = engine::MessageTable<clSubTrade>;
    static const engine::MessageTable table{
        Table::on("NTF_BTN_DECISION_YES", &clSubTrade::NTF_BTN_DECISION_YES),
        Table::on("NTF_BTN_DECISION_NO", &clSubTrade::NTF_BTN_DECISION_NO),
    };
    return mOnVideoNotification(aName) || table.dispatch(*this, aName, nullptr);
}

void clSubTrade::onCreate() {
    clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_TRADE);
    clRoadManager::Hide();
}

void clSubTrade::RegisterObservers() {
    mObserve(kObserved);
    mObserve(cVIDEO_NOTIFICATIONS);
}

void clSubTrade::UnRegisterObservers() {
    mStopObserving();
    // Leaving while a video is on its way: the waiting note goes with the screen.
    mCancelVideoRequest();
}

void clSubTrade::SpringInComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SpringToShowingPosition(0.0f);
}

void clSubTrade::SpringOutComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SpringToHiddenPosition(0.0f);
}

void clSubTrade::onFirstFrame() {
    clSubGameOver::PlayMusic();
    randomCharInstance = clBackgroundManager::mShowRandomCharacter();
    GenerateDeal();
}

void clSubTrade::mSetIcon(engine::SpriteRenderer* aSprite, int aShopSlot) const {
    if (!aSprite) return;
    const int meta = clLootManager::GetLootMetaIdFromShopConsumableId(aShopSlot);
    const bool known = meta >= 0 && static_cast<std::size_t>(meta) < lootIconSprites.size();
    aSprite->node().setActive(known);
    if (known) aSprite->texture = lootIconSprites[static_cast<std::size_t>(meta)];
}

void clSubTrade::GenerateDeal() {
    if (engine::Node* after = afterDealPivot.get()) after->setActive(false);
    if (engine::Node* before = beforeDealPivot.get()) before->setActive(true);
    deal = {};
    gotDeal = clLootManager::GenerateTradeDeal(deal);
    if (engine::Node* p = dealPivot.get()) p->setActive(gotDeal);
    if (engine::Node* p = videoDealPivot.get()) p->setActive(!gotDeal);
    if (gotDeal) {
        K::mSetText(txtMessage.get(), L::mGet(L::cLST_SUB_TRADE_MSG_DEAL));
        K::mSetText(txtPlayerAmount.get(), std::to_string(deal.playerAmount));
        K::mSetText(txtTraderAmount.get(), std::to_string(deal.traderAmount));
        K::mSetText(txtPlayerStockNow.get(), L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, stockOf(deal.playerProductID)));
        K::mSetText(txtPlayerStockDeal.get(), L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, stockOf(deal.traderProductID)));
        mSetIcon(srPlayerItem.get(), deal.playerProductID);
        mSetIcon(srTraderItem.get(), deal.traderProductID);
        if (clMenuTouchComponent* yes = tcBtnYes.get()) K::mSetText(K::mLabelOf(yes), L::mGet(L::cLST_SUB_TRADE_BTN_DEAL));
    } else {
        K::mSetText(txtMessage.get(), L::mGet(L::cLST_SUB_TRADE_MSG_VIDEO));
        deal.traderProductID = clLootManager::GenerateRandomLootType();
        deal.traderAmount = mVideoDealAmount(deal.traderProductID);
        K::mSetText(txtPlayerStockDeal.get(), L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, stockOf(deal.traderProductID)));
        mSetIcon(srTraderItem.get(), deal.traderProductID);
        K::mSetText(txtTraderAmount.get(), std::to_string(deal.traderAmount));
        if (clMenuTouchComponent* yes = tcBtnYes.get()) K::mSetText(K::mLabelOf(yes), L::mGet(L::cLST_SUB_TRADE_BTN_WATCH));
    }
}

void clSubTrade::mShowDone() {
    if (engine::Node* after = afterDealPivot.get()) after->setActive(true);
    if (engine::Node* before = beforeDealPivot.get()) before->setActive(false);
    if (clMenuTouchComponent* yes = tcBtnYes.get()) yes->node().setActive(false);
    K::mSetText(txtMessage.get(), L::mGet(L::cLST_SUB_TRADE_MSG_DONE));
    K::mSetText(txtPlayerStockDeal.get(), L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, stockOf(deal.traderProductID)));
    if (gotDeal) K::mSetText(txtPlayerStockNow.get(), L::mFormat(L::cLST_SUB_TRADE_YOU_HAVE, stockOf(deal.playerProductID)));
    if (clMenuTouchComponent* no = tcBtnNo.get()) {
        // The one way left, in the middle: back to camp.
        K::mSetText(K::mLabelOf(no), L::mGet(L::cLST_SUB_MARKET_BTN_LEAVE));
        const engine::Vec3 at = no->node().transform().localPosition();
        no->node().transform().setLocalPosition({0.0f, at.y, at.z});
        pDefaultButton = no;
    }
}

bool clSubTrade::mMakeDeal() {
    if (pDealDone || !gotDeal) return false;
    clShop* s = shop();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!s || !profile) return false;
    // The stock is read again: what was offered at arrival must still be there.
    const int have = stockOf(deal.playerProductID);
    if (deal.playerAmount <= 0 || have < deal.playerAmount) {
        if (clPopupManager* popups = clPopupManager::GetInstance()) {
            popups->RequestPopupOK(clPopupManager::POPUP_ID_OK_A, "", L::mGet(L::cLST_POPUP_MSG_DEAL_GONE),
                                   L::mGet(L::cLST_POPUP_BTN_OK), "", true);
        }
        return false;
    }
    pDealDone = true;
    s->mSetProductStock(0, deal.playerProductID, have - deal.playerAmount);
    // A deal's sum is added whole: the stock cap applies to single increments only.
    clLootManager::AddLootToStock(deal.traderProductID, deal.traderAmount);
    profile->mIncStatDealsMade();
    profile->mSaveData();
    mShowDone();
    lootPopup(deal.traderProductID, deal.traderAmount);
    return true;
}

void clSubTrade::mGiveVideoReward() {
    if (pDealDone) return;
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!profile || deal.traderProductID < 0) return;
    pDealDone = true;
    clLootManager::AddLootToStock(deal.traderProductID, deal.traderAmount);
    profile->mSaveData();
    mShowDone();
    lootPopup(deal.traderProductID, deal.traderAmount);
}

void clSubTrade::NTF_BTN_DECISION_YES() {
    if (pLeaving || pDealDone) return;
    if (gotDeal) {
        mMakeDeal();
        return;
    }
    mRequestVideoFrom(tcBtnYes.get());
}

void clSubTrade::NTF_BTN_DECISION_NO() { mLeaveTo(clMenuManager::SUB_IDX_MAIN_MENU, true); }

bool clSubTrade::mOnBackKey() {
    NTF_BTN_DECISION_NO();
    return true;
}

void clSubTrade::onUpdate() {
    if (mProcessVideoReward()) mGiveVideoReward();
}

engine::Node* clSubTrade::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    auto row = [&](std::string_view name) -> const stWidgetLayout& { return clMenuLayout::mFind(kLayout, name); };
    auto at = [&](std::string_view name, float z = 0.0f) { return f.mPoint(row(name).at, z); };
    auto size = [&](std::string_view name) { return f.mSize(row(name).size); };
    // A place within a card, from the card's middle.
    auto in = [&](std::string_view name, float z) {
        const stAnchor& a = row(name).at;
        return engine::Vec3{f.mLength(a.dx), f.mLength(a.dy), z};
    };

    engine::Node* root = K::mNode(aScene, "SubTrade", nullptr, {});
    auto* screen = root->addComponent<clSubTrade>();
    screen->pMenuName = "Trade";
    for (art::Icon icon : art::kLootIcons) screen->lootIconSprites.push_back(art::iconTexture(icon));
    const engine::Vec3 origin{};
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, -1.0f}));
    engine::Node* main = &screen->pMainPivot->node();

    const engine::Vec2 bubble = size("Bubble");
    K::mPanel(aScene, "Bubble", main, at("Bubble", 0.05f), bubble, K::cPANEL, kPanel);
    screen->txtMessage = K::mText(aScene, "Message", main, at("Bubble"), "", f.mLength(0.7f), K::cPAPER, kText,
                                  {bubble.x * 0.92f, bubble.y * 0.82f});

    // A card: its panel, label, picture, amount and the player's stock of it.
    auto card = [&](engine::Node* parent, const std::string& name, std::string_view place) {
        engine::Node* node = K::mNode(aScene, name, parent, at(place));
        K::mPanel(aScene, "Back", node, {0.0f, 0.0f, 0.05f}, size(place), K::cPANEL, kPanel);
        return node;
    };
    auto label = [&](engine::Node* parent, const std::string& text) {
        K::mText(aScene, "Label", parent, in("CardLabel", -0.02f), text, f.mLength(0.5f), K::mAccentColor(), kText,
                 size("CardLabel"));
    };
    auto amount = [&](engine::Node* parent) {
        return K::mText(aScene, "Amount", parent, in("CardAmount", -0.02f), "", f.mLength(0.8f), K::cPAPER, kText,
                        size("CardAmount"));
    };
    auto stock = [&](engine::Node* parent) {
        return K::mText(aScene, "Stock", parent, in("CardStock", -0.02f), "", f.mLength(0.45f),
                        {0.78f, 0.75f, 0.68f, 1.0f}, kText, size("CardStock"));
    };
    auto icon = [&](engine::Node* parent, art::Icon picture) {
        return K::mIcon(aScene, "Icon", parent, in("CardIcon", -0.02f), size("CardIcon"), art::iconTexture(picture), kFace);
    };

    // The deal: what the player gives (left), shown only with a deal.
    engine::Node* dealNode = K::mNode(aScene, "Deal", main, {});
    screen->dealPivot = dealNode->ref();
    engine::Node* give = card(dealNode, "Give", "Give");
    label(give, L::mGet(L::cLST_SUB_TRADE_YOU_GIVE));
    screen->srPlayerItem = icon(give, art::Icon::Gold);
    screen->txtPlayerAmount = amount(give);
    screen->txtPlayerStockNow = stock(give);
    engine::Node* getLabel = K::mNode(aScene, "GetLabel", dealNode, at("Get"));
    label(getLabel, L::mGet(L::cLST_SUB_TRADE_YOU_GET));

    // Without one: a short video in the left card, the gift on the right.
    engine::Node* videoNode = K::mNode(aScene, "VideoDeal", main, {});
    screen->videoDealPivot = videoNode->ref();
    engine::Node* watch = card(videoNode, "Watch", "Give");
    label(watch, L::mGet(L::cLST_SUB_TRADE_BTN_WATCH));
    icon(watch, art::Icon::Gift);
    engine::Node* giftLabel = K::mNode(aScene, "GiftLabel", videoNode, at("Get"));
    label(giftLabel, L::mGet(L::cLST_SUB_TRADE_GIFT));

    // What the player gets, either way.
    engine::Node* get = card(main, "Get", "Get");
    screen->srTraderItem = icon(get, art::Icon::Parts);
    screen->txtTraderAmount = amount(get);
    screen->txtPlayerStockDeal = stock(get);

    // Before the deal: the button that makes it; after it, the stamp across the cards.
    engine::Node* before = K::mNode(aScene, "BeforeDeal", main, {});
    screen->beforeDealPivot = before->ref();
    screen->tcBtnYes = K::mButton(aScene, "Yes", before, at("Yes", -0.02f), size("Yes"), L::mGet(L::cLST_SUB_TRADE_BTN_DEAL),
                                  K::cMOSS, "NTF_BTN_DECISION_YES", kFace);
    engine::Node* after = K::mNode(aScene, "AfterDeal", main, {});
    screen->afterDealPivot = after->ref();
    const engine::Vec2 stamp = size("Stamp");
    K::mPanel(aScene, "Stamp", after, at("Stamp", -0.06f), stamp, K::cMOSS, kMark);
    K::mText(aScene, "StampText", after, at("Stamp", -0.07f), L::mGet(L::cLST_SUB_TRADE_STAMP_DONE), stamp.y * 0.6f,
             K::cPAPER, kMark + 1, {stamp.x * 0.9f, stamp.y * 0.8f});

    screen->tcBtnNo = K::mButton(aScene, "No", main, at("No", -0.02f), size("No"), L::mGet(L::cLST_SUB_TRADE_BTN_NO_THANKS),
                                 K::cSLATE, "NTF_BTN_DECISION_NO", kFace);
    screen->pDefaultButton = screen->tcBtnYes;
    return root;
}
