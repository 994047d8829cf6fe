/*
 * Takes part of one stock when the screen first runs and offers a video to bring it back. The
 * first frame calls mRob, which uses up the requested slot, lowers the stock, saves, and then
 * either fills in the loss card or hides the offer. YES requests the video, and the base class's
 * update later leads to mGiveBack, which restores the stock noted on arrival. Both halves share
 * amountToSteal: above zero means there is a loss that can still be returned.
 */
#include "screens/sub_robbed.h"

#include <algorithm>

#include "art/icons.h"
#include "core/game_refs.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/loot_manager.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "ui/background_manager.h"
#include "ui/layout_binding.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {
using K = clMenuKit;
using L = clLocStrings;

// Panels lie lowest, icons above them and texts on top, all counted from the screen's base layer.
constexpr int kPanel = K::cLAYER_SCREEN;
constexpr int kFace = K::cLAYER_SCREEN + 2;
constexpr int kText = K::cLAYER_SCREEN + 3;

// Design units, offset from the anchor. The two answers are 3.8 wide and centred at -2.1 and 2.1,
// which leaves a gap of 0.4 between them; hiding one therefore calls for moving the other to the
// middle.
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

// The division rounds down, so small stocks rely on the floor of one: 1 and 3 both lose 1, 10
// loses 2, 100 loses 25.
int clSubRobbed::mAmountToSteal(int aStock) {
    if (aStock <= 0) return 0;
    return std::min(std::max(1, aStock / 4), aStock);
}

clSubRobbed::clSubRobbed() : clSubRoadside(clBackgroundManager::BG_ID_ROB) {}

void clSubRobbed::onFirstFrame() {
    clSubRoadside::onFirstFrame();
    mRob();
}

void clSubRobbed::mRob() {
    // Copied first, because the field is cleared on the next statement and the rest of the method
    // still needs the slot.
    const int slot = consumableProductToSteal;
    // Taken once: a screen made again for the same robbery robs nothing.
    consumableProductToSteal = -1;
    // Logged without returning: the texts and buttons below still have to be set for the player to
    // have a way on.
    if (slot == -1) engine::log().error("Product to steal consumable id is -1");
    clShop* shop = clGameRefs::pShop.get();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    const int meta = clLootManager::GetLootMetaIdFromShopConsumableId(slot);
    // No shop or no loot id counts as an empty stock, and a negative reading is raised to zero.
    const int stock = shop && meta >= 0 ? std::max(0, shop->mGetProductStock(0, slot)) : 0;
    // Set even when the stock is empty, so this field alone does not mean that something was
    // taken; amountToSteal tells that.
    stolenProductID = meta >= 0 ? slot : -1;
    initialPlayerStock = stock;
    amountToSteal = stolenProductID >= 0 ? mAmountToSteal(stock) : 0;
    // The stock and the robbed count change together or not at all, hence both managers are
    // required. With 10 in stock, 2 are taken and 8 written back.
    if (amountToSteal > 0 && shop && profile) {
        shop->mSetProductStock(0, slot, stock - amountToSteal);
        profile->mIncStatRobbed();
        // Saved before the player chooses anything.
        profile->mSaveData();
    } else {
        // Matters when a manager is missing although an amount was worked out: nothing was
        // written, so YES and mGiveBack must find no loss to return.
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
            // Only x changes; the height and depth from the layout stay. The default button moves
            // too, since YES is now hidden.
            const engine::Vec3 at = no->node().transform().localPosition();
            no->node().transform().setLocalPosition({0.0f, at.y, at.z});
            pDefaultButton = no;
        }
        return;
    }
    // A loss implies a loot id of zero or more, so the cast keeps its value. An id beyond the icon
    // list leaves the template's icon in place.
    if (engine::SpriteRenderer* icon = srItem.get(); icon && static_cast<std::size_t>(meta) < lootIconSprites.size()) {
        icon->texture = lootIconSprites[static_cast<std::size_t>(meta)];
    }
    K::mSetText(txtAmount.get(), "-" + std::to_string(amountToSteal));
    K::mSetText(txtItemName.get(), L::mGet(*L::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]));
}

void clSubRobbed::mGiveBack() {
    // Clearing amountToSteal below makes a second call stop here, so the stock is restored and the
    // count lowered once per robbery.
    if (stolenProductID < 0 || amountToSteal <= 0) return;
    clShop* shop = clGameRefs::pShop.get();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!shop || !profile) return;
    // Exactly what was there on arrival, whatever happened to the stock since.
    shop->mSetProductStock(0, stolenProductID, initialPlayerStock);
    // Cancels the count mRob added, so a robbery made good does not stay in the statistics.
    profile->mDecStatRobbed();
    profile->mSaveData();
    // Kept for the text, as the field is cleared before the text is written.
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
        // Only the label and colour change: the button still sends the NO answer, which leads to
        // mLeave.
        K::mSetText(K::mLabelOf(no), L::mGet(L::cLST_BTN_CAMP));
        if (engine::SpriteRenderer* face = K::mFaceOf(no)) face->color = K::cMOSS;
        pDefaultButton = no;
    }
}

// Ignored once the screen is leaving or when there is no loss to return, including after the goods
// came back.
void clSubRobbed::NTF_BTN_DECISION_YES() {
    if (pLeaving || amountToSteal <= 0) return;
    mRequestVideoFrom(tcBtnYes.get());
}

void clSubRobbed::NTF_BTN_DECISION_NO() { mLeave(); }

void clSubRobbed::mLeave() { mLeaveTo(clMenuManager::SUB_IDX_MAIN_MENU, true); }

engine::Node* clSubRobbed::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    auto* screen = mBuildRoot<clSubRobbed>(aScene, "SubRobbed", "Robbed", layout);
    // mRob indexes this list by loot meta id, so the order of kLootIcons has to follow those ids.
    for (art::Icon icon : art::kLootIcons) screen->lootIconSprites.push_back(art::iconTexture(icon));
    engine::Node* main = &screen->pMainPivot->node();
    screen->mBuildBubble(aScene, layout, 0.7f, {0.92f, 0.82f});

    // The card's parts hang on this node and are placed with mIn, within the card, so mRob can
    // show or hide the whole card through itemPivot. The ask panel is grouped the same way under
    // askPivot.
    engine::Node* item = K::mNode(aScene, "Item", main, layout.mAt("Item"));
    screen->itemPivot = item->ref();
    K::mPanel(aScene, "Back", item, {0.0f, 0.0f, 0.05f}, layout.mSize("Item"), K::cPANEL, kPanel);
    screen->srItem = K::mIcon(aScene, "Icon", item, layout.mIn("ItemIcon", -0.02f), layout.mSize("ItemIcon"),
                              art::iconTexture(art::Icon::Gold), kFace);
    screen->txtAmount = K::mText(aScene, "Amount", item, layout.mIn("ItemAmount", -0.02f), "", f.mLength(1.0f),
                                 K::cRUST, kText, layout.mSize("ItemAmount"));
    screen->txtItemName = K::mText(aScene, "Name", item, layout.mIn("ItemName", -0.02f), "", f.mLength(0.5f), K::cPAPER,
                                   kText, layout.mSize("ItemName"));
    engine::Node* ask = K::mNode(aScene, "Ask", main, layout.mAt("Ask"));
    screen->askPivot = ask->ref();
    K::mPanel(aScene, "Back", ask, {0.0f, 0.0f, 0.05f}, layout.mSize("Ask"), K::cPANEL, kPanel);
    screen->txtAsk =
        K::mText(aScene, "Text", ask, {0.0f, 0.0f, -0.02f}, L::mGet(L::cLST_SUB_ROBBED_ASK_VIDEO), f.mLength(0.6f),
                 K::cPAPER, kText, {layout.mSize("Ask").x * 0.94f, layout.mSize("Ask").y * 0.8f});

    screen->tcBtnYes = mBuildAnswer(aScene, main, layout, "Yes", L::mGet(L::cLST_SUB_ROBBED_BTN_GET_BACK), K::cMOSS,
                                    "NTF_BTN_DECISION_YES");
    screen->tcBtnNo = mBuildAnswer(aScene, main, layout, "No", L::mGet(L::cLST_SUB_MARKET_BTN_LEAVE), K::cSLATE,
                                   "NTF_BTN_DECISION_NO");
    // Holds while the offer stands; mRob and mGiveBack hand the default to NO whenever they hide
    // YES.
    screen->pDefaultButton = screen->tcBtnYes;
    return &screen->node();
}
