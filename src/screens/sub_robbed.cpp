#include "screens/sub_robbed.h"

#include <algorithm>

#include "art/icons.h"
#include "core/game_refs.h"
#include "engine/log.h"
#include "progression/loot_manager.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "run/road/road_manager.h"
#include "screens/sub_game_over.h"
#include "ui/background_manager.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {
using K = clMenuKit;
using L = clLocStrings;

constexpr int kPanel = K::cLAYER_SCREEN;
constexpr int kFace = K::cLAYER_SCREEN + 2;
constexpr int kText = K::cLAYER_SCREEN + 3;

constexpr std::string_view kObserved[] = {"NTF_BTN_DECISION_YES", "NTF_BTN_DECISION_NO"};

constexpr stWidgetLayout kLayout[] = {
    {"Bubble", {0.5f, 1.0f, 0.0f, -2.5f}, {8.2f, 3.0f}},
    // The loss sits between the message and the robbers' heads: all three robbers stay in view.
    {"Item", {0.5f, 1.0f, 0.0f, -5.25f}, {6.0f, 2.0f}},
    {"ItemIcon", {0.5f, 0.0f, -1.85f, 0.0f}, {1.6f, 1.6f}},
    {"ItemAmount", {0.5f, 0.0f, 0.7f, 0.35f}, {3.4f, 0.95f}},
    {"ItemName", {0.5f, 0.0f, 0.7f, -0.55f}, {3.4f, 0.55f}},
    {"Ask", {0.5f, 0.0f, 0.0f, 4.3f}, {8.2f, 1.0f}},
    {"Yes", {0.5f, 0.0f, -2.1f, 1.8f}, {3.8f, 1.5f}},
    {"No", {0.5f, 0.0f, 2.1f, 1.8f}, {3.8f, 1.5f}},
};
}  // namespace

int clSubRobbed::mAmountToSteal(int aStock) {
    if (aStock <= 0) return 0;
    return std::min(std::max(1, aStock / 4), aStock);
}

bool clSubRobbed::receiveMessage(std::string_view aName, const engine::Message*) {
    using Table = engine::MessageTable<clSubRobbed>;
    static const engine::MessageTable table{
        Table::on("NTF_BTN_DECISION_YES", &clSubRobbed::NTF_BTN_DECISION_YES),
        Table::on("NTF_BTN_DECISION_NO", &clSubRobbed::NTF_BTN_DECISION_NO),
    };
    return mOnVideoNotification(aName) || table.dispatch(*this, aName, nullptr);
}

void clSubRobbed::onCreate() {
    clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_ROB);
    clRoadManager::Hide();
}

void clSubRobbed::RegisterObservers() {
    mObserve(kObserved);
    mObserve(cVIDEO_NOTIFICATIONS);
}

void clSubRobbed::UnRegisterObservers() {
    mStopObserving();
    mCancelVideoRequest();
}

void clSubRobbed::SpringInComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SpringToShowingPosition(0.0f);
}

void clSubRobbed::SpringOutComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SpringToHiddenPosition(0.0f);
}

void clSubRobbed::onFirstFrame() {
    clSubGameOver::PlayMusic();
    mRob();
}

void clSubRobbed::mRob() {
    const int slot = consumableProductToSteal;
    // Taken once: a screen made again for the same robbery robs nothing.
    consumableProductToSteal = -1;
    if (slot == -1) engine::log().error("Product to steal consumable id is -1");
    clShop* shop = clGameRefs::pShop.get();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    const int meta = clLootManager::GetLootMetaIdFromShopConsumableId(slot);
    const int stock = shop && meta >= 0 ? std::max(0, shop->mGetProductStock(0, slot)) : 0;
    stolenProductID = meta >= 0 ? slot : -1;
    initialPlayerStock = stock;
    amountToSteal = stolenProductID >= 0 ? mAmountToSteal(stock) : 0;
    if (amountToSteal > 0 && shop && profile) {
        shop->mSetProductStock(0, slot, stock - amountToSteal);
        profile->mIncStatRobbed();
        // Saved before the player chooses anything.
        profile->mSaveData();
    } else {
        amountToSteal = 0;
    }
    const bool robbed = amountToSteal > 0;
    K::mSetText(txtMessage.get(), L::mGet(robbed ? L::cLST_SUB_ROBBED_MSG : L::cLST_SUB_ROBBED_MSG_NOTHING));
    if (engine::Node* item = itemPivot.get()) item->setActive(robbed);
    if (engine::Node* ask = askPivot.get()) ask->setActive(robbed);
    if (clMenuTouchComponent* yes = tcBtnYes.get()) yes->node().setActive(robbed);
    if (!robbed) {
        // Nothing to get back: one way on, in the middle.
        if (clMenuTouchComponent* no = tcBtnNo.get()) {
            const engine::Vec3 at = no->node().transform().localPosition();
            no->node().transform().setLocalPosition({0.0f, at.y, at.z});
            pDefaultButton = no;
        }
        return;
    }
    if (engine::SpriteRenderer* icon = srItem.get(); icon && static_cast<std::size_t>(meta) < lootIconSprites.size()) {
        icon->texture = lootIconSprites[static_cast<std::size_t>(meta)];
    }
    K::mSetText(txtAmount.get(), "-" + std::to_string(amountToSteal));
    K::mSetText(txtItemName.get(), L::mGet(*L::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]));
}

void clSubRobbed::mGiveBack() {
    if (stolenProductID < 0 || amountToSteal <= 0) return;
    clShop* shop = clGameRefs::pShop.get();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!shop || !profile) return;
    // Exactly what was there on arrival, whatever happened to the stock since.
    shop->mSetProductStock(0, stolenProductID, initialPlayerStock);
    profile->mDecStatRobbed();
    profile->mSaveData();
    const int returned = amountToSteal;
    amountToSteal = 0;
    // Say what came back; the player leaves by the one button left, now the way to camp.
    K::mSetText(txtMessage.get(), L::mGet(L::cLST_SUB_ROBBED_MSG_GOT_BACK));
    K::mSetText(txtAmount.get(), "+" + std::to_string(returned));
    if (engine::WorldText* amount = txtAmount.get()) amount->color = K::cMOSS;
    if (engine::Node* ask = askPivot.get()) ask->setActive(false);
    if (clMenuTouchComponent* yes = tcBtnYes.get()) yes->node().setActive(false);
    if (clMenuTouchComponent* no = tcBtnNo.get()) {
        const engine::Vec3 at = no->node().transform().localPosition();
        no->node().transform().setLocalPosition({0.0f, at.y, at.z});
        K::mSetText(K::mLabelOf(no), L::mGet(L::cLST_BTN_CAMP));
        if (engine::SpriteRenderer* face = K::mFaceOf(no)) face->color = K::cMOSS;
        pDefaultButton = no;
    }
}

void clSubRobbed::NTF_BTN_DECISION_YES() {
    if (pLeaving || amountToSteal <= 0) return;
    mRequestVideoFrom(tcBtnYes.get());
}

void clSubRobbed::NTF_BTN_DECISION_NO() { mLeave(); }

void clSubRobbed::mLeave() { mLeaveTo(clMenuManager::SUB_IDX_MAIN_MENU, true); }

bool clSubRobbed::mOnBackKey() {
    mLeave();
    return true;
}

void clSubRobbed::onUpdate() {
    if (mProcessVideoReward()) mGiveBack();
}

engine::Node* clSubRobbed::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    auto row = [&](std::string_view name) -> const stWidgetLayout& { return clMenuLayout::mFind(kLayout, name); };
    auto at = [&](std::string_view name, float z = 0.0f) { return f.mPoint(row(name).at, z); };
    auto size = [&](std::string_view name) { return f.mSize(row(name).size); };
    auto in = [&](std::string_view name, float z) {
        const stAnchor& a = row(name).at;
        return engine::Vec3{f.mLength(a.dx), f.mLength(a.dy), z};
    };

    engine::Node* root = K::mNode(aScene, "SubRobbed", nullptr, {});
    auto* screen = root->addComponent<clSubRobbed>();
    screen->pMenuName = "Robbed";
    for (art::Icon icon : art::kLootIcons) screen->lootIconSprites.push_back(art::iconTexture(icon));
    const engine::Vec3 origin{};
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, -1.0f}));
    engine::Node* main = &screen->pMainPivot->node();

    const engine::Vec2 bubble = size("Bubble");
    K::mPanel(aScene, "Bubble", main, at("Bubble", 0.05f), bubble, K::cPANEL, kPanel);
    screen->txtMessage = K::mText(aScene, "Message", main, at("Bubble"), "", f.mLength(0.7f), K::cPAPER, kText,
                                  {bubble.x * 0.92f, bubble.y * 0.82f});

    engine::Node* item = K::mNode(aScene, "Item", main, at("Item"));
    screen->itemPivot = item->ref();
    K::mPanel(aScene, "Back", item, {0.0f, 0.0f, 0.05f}, size("Item"), K::cPANEL, kPanel);
    screen->srItem = K::mIcon(aScene, "Icon", item, in("ItemIcon", -0.02f), size("ItemIcon"), art::iconTexture(art::Icon::Gold),
                              kFace);
    screen->txtAmount = K::mText(aScene, "Amount", item, in("ItemAmount", -0.02f), "", f.mLength(1.0f), K::cRUST, kText,
                                 size("ItemAmount"));
    screen->txtItemName = K::mText(aScene, "Name", item, in("ItemName", -0.02f), "", f.mLength(0.5f), K::cPAPER, kText,
                                   size("ItemName"));
    engine::Node* ask = K::mNode(aScene, "Ask", main, at("Ask"));
    screen->askPivot = ask->ref();
    K::mPanel(aScene, "Back", ask, {0.0f, 0.0f, 0.05f}, size("Ask"), K::cPANEL, kPanel);
    screen->txtAsk = K::mText(aScene, "Text", ask, {0.0f, 0.0f, -0.02f}, L::mGet(L::cLST_SUB_ROBBED_ASK_VIDEO), f.mLength(0.6f),
                              K::cPAPER, kText, {size("Ask").x * 0.94f, size("Ask").y * 0.8f});

    screen->tcBtnYes = K::mButton(aScene, "Yes", main, at("Yes", -0.02f), size("Yes"),
                                  L::mGet(L::cLST_SUB_ROBBED_BTN_GET_BACK), K::cMOSS, "NTF_BTN_DECISION_YES", kFace);
    screen->tcBtnNo = K::mButton(aScene, "No", main, at("No", -0.02f), size("No"), L::mGet(L::cLST_SUB_MARKET_BTN_LEAVE),
                                 K::cSLATE, "NTF_BTN_DECISION_NO", kFace);
    screen->pDefaultButton = screen->tcBtnYes;
    return root;
}
