/*
 * Shows a power-up section and, beside it, a scrolling list of packs sold for shop tokens. The
 * cards are added one per update, counted by storeLoadState, unless the whole list is needed at
 * once, when mFinishLoading runs the same steps in a loop. The categories and products pivots
 * trade places, and pStoreActiveZone records which one is showing and so what Back does. A buy
 * press arrives as a notification, is checked against the cards in the list, and ends in
 * mBuyProduct, which takes the payment, saves, and refreshes the wallet and the card.
 */
#include "screens/sub_store.h"

#include <iterator>
#include <limits>

#include "art/icons.h"
#include "core/aux_functions.h"
#include "core/game_refs.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "progression/shop_defs.h"
#include "screens/store_strings.h"
#include "screens/swb_store_product.h"
#include "services/ad_manager.h"
#include "ui/ads_cover.h"
#include "ui/layout_binding.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"
#include "ui/swipe_control.h"
#include "ui/swipe_control_block.h"
#include "ui/theme_manager.h"

namespace {

using K = clMenuKit;
using L = clLocStrings;
using S = clStoreStrings;
using C = clCategoryConsumablesDefs;

// Stands for a missing key in a notification. The lowest int is used so that 0 or -1 would still
// count as a value that was sent.
constexpr int kNoValue = std::numeric_limits<int>::min();

// The covers stand over the list's cards, their texts and buttons over the covers.
constexpr int kCover = K::cLAYER_SCREEN + 6;
// One step above the covers for the edge lines and the Back button; the title and wallet go one
// step higher again.
constexpr int kCoverFace = K::cLAYER_SCREEN + 7;
constexpr int kCoverText = K::cLAYER_SCREEN + 8;
// Fully opaque, so cards scrolling underneath do not show through.
constexpr engine::Color kCoverColor{0.11f, 0.10f, 0.09f, 1.0f};

// Design units: y from the top (anchor 1) or the bottom (anchor 0).
constexpr stWidgetLayout kLayout[] = {
    {"TopCover", {0.5f, 1.0f, 0.0f, -0.6f}, {30.0f, 5.2f}},
    {"Title", {0.5f, 1.0f, 0.0f, -1.05f}, {7.0f, 1.1f}},
    {"Wallet", {0.5f, 1.0f, -0.3f, -2.3f}, {3.4f, 0.8f}},
    {"WalletCoin", {0.5f, 1.0f, -0.85f, -2.3f}, {0.85f, 0.85f}},
    {"TopEdge", {0.5f, 1.0f, 0.0f, -3.2f}, {30.0f, 0.08f}},
    {"BottomCover", {0.5f, 0.0f, 0.0f, 0.35f}, {30.0f, 4.7f}},
    {"BottomEdge", {0.5f, 0.0f, 0.0f, 2.7f}, {30.0f, 0.08f}},
    {"Back", {0.5f, 0.0f, 0.0f, 1.35f}, {4.6f, 1.45f}},
    {"List", {0.5f, 0.0f, 0.0f, 7.75f}, {9.0f, 10.1f}},
    {"ListTop", {0.5f, 0.0f, 0.0f, 11.2f}, {0.0f, 0.0f}},  // the first card's place
    {"Card", {0.5f, 0.5f, 0.0f, 0.0f}, {8.4f, 2.8f}},
    {"CardGap", {0.5f, 0.5f, 0.0f, 0.0f}, {0.0f, 0.25f}},
    {"Pick", {0.5f, 0.0f, 0.0f, 10.6f}, {7.6f, 0.8f}},
    {"Power", {0.5f, 0.0f, 0.0f, 8.0f}, {6.6f, 2.8f}},
};

// The store's buttons: what it hears while shown.
const auto& messages() {
    using Table = engine::MessageTable<clSubStore>;
    // Built on the first call and kept, as the names handed out by mHeardNames are spans that must
    // outlive the call. Handlers with and without a notification argument can share the table.
    static const engine::MessageTable table{
        Table::on("NTF_BACK_BTN_PRESSED", &clSubStore::NTF_BACK_BTN_PRESSED),
        Table::on("NTF_CAT_POWER_PRESSED", &clSubStore::NTF_CAT_POWER_PRESSED),
        Table::on("NTF_STORE_PRODUCT_BUTTON_PRESSED", &clSubStore::NTF_STORE_PRODUCT_BUTTON_PRESSED),
        Table::on("NTF_UPDATE_PLAYER_WALLET", &clSubStore::NTF_UPDATE_PLAYER_WALLET),
    };
    return table;
}
}  // namespace

// Static, so a request can be left before any store screen exists.
clSubStore::stProductRequest clSubStore::requestProductOnEnter;

// A header, then the power-up packs in the order the store shows them. Only packs a run can
// draw on are sold: the road carries no coins (no magnet, no double coins) and a trip of 50 to
// 100 m has no 150 m to skip (no head start).
const clSubStore::stEntry clSubStore::cENTRIES[4] = {
    {true, clShopDefs::cSHOP_CATEGORY_CONSUMABLES, SPLITTER_ID_POWERUPS},
    {false, clShopDefs::cSHOP_CATEGORY_CONSUMABLES, C::cSHOP_PRODUCT_AIR_STRIKE},
    {false, clShopDefs::cSHOP_CATEGORY_CONSUMABLES, C::cSHOP_PRODUCT_DOUBLE_DAMAGE},
    {false, clShopDefs::cSHOP_CATEGORY_CONSUMABLES, C::cSHOP_PRODUCT_AMMO_CRATE},
};

// Holds one request: a later call replaces an earlier one. It is read on the store's first frame,
// so a call made after that waits for the next opening.
void clSubStore::RequestStoreProductDisplayOnEnter(int productType, int productCategory, int productID) {
    requestProductOnEnter = {true, productType, productCategory, productID};
}

bool clSubStore::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    return messages().dispatch(*this, aName, aMessage);
}

std::span<const std::string_view> clSubStore::mHeardNames() const { return messages().names(); }

// The banner stays off the store's cards: hidden while the store shows, back once it leaves.
void clSubStore::SpringInComponents() {
    if (clAdManager* ads = clGameRefs::pAdManager.get()) ads->mHideBanner();
    clSubMenu::SpringInComponents();
    // Paired with RemoveShadow in SpringOutComponents.
    AttachShadow();
}

void clSubStore::SpringOutComponents() {
    if (clAdManager* ads = clGameRefs::pAdManager.get()) ads->mShowBanner();
    clSubMenu::SpringOutComponents();
    RemoveShadow();
}

// Opens on the products when a request is waiting, otherwise on the categories. The template
// carries blank labels and a zero wallet, so the theme colours, texts and balance are filled in
// here.
void clSubStore::onFirstFrame() {
    const bool requested = requestProductOnEnter.requestProductOnEnter;
    if (requested) {
        // The lookups below search the cards already in the list, so all of them must be there
        // before the list can snap to one.
        mFinishLoading();
    } else {
        // Starts at the first entry; onUpdate then adds the cards while the categories are on
        // view.
        storeLoadState = 0;
    }
    // Neither zone counts as active, so the early return in ShowProducts and ShowCategories cannot
    // skip placing the pivots.
    pStoreActiveZone = ZONE_NONE;
    if (requested) {
        // Copied and cleared, so that the next opening without a new request starts on the
        // categories.
        const stProductRequest request = requestProductOnEnter;
        requestProductOnEnter = {};
        ShowProducts(true);
        clSwipeControl* list = swipeControl.get();
        // A splitter is found by id alone, a product by category and id. When nothing is found the
        // products still show, with the list left where it is.
        switch (request.productType) {
            case stProductRequest::TYPE_STORE_SPLITTER: {
                const int idx = mFindSplitter(request.productID);
                if (list && idx >= 0) list->SnapToBlockIndex(idx);
                break;
            }
            case stProductRequest::TYPE_STORE_PRODUT: {
                const int idx = mFindProduct(request.productCategory, request.productID);
                if (list && idx >= 0) list->SnapToBlockIndex(idx);
                break;
            }
            // Falls through to the default: the products are shown, but the list does not move to
            // anything.
            case stProductRequest::TYPE_CUSTOM_PACK:
            default:
                engine::log().info("Request type not yet implemented!");
                break;
        }
    } else {
        ShowCategories(true);
    }
    for (const auto& text : {txtTitle, txtCurrency}) {
        if (engine::WorldText* t = text.get()) t->color = clThemeManager::themeMenuCurrencyColor;
    }
    if (clMenuTouchComponent* power = btnCategoryPower.get()) {
        if (engine::SpriteRenderer* face = K::mFaceOf(power)) face->color = clThemeManager::themeMenuButtonColor;
    }
    K::mSetText(txtTitle.get(), L::mGet(L::cLST_SUB_SHOP_TITLE));
    K::mSetText(txtCategoryPower.get(), L::mGet(S::cLST_STORE_POWER_UP));
    K::mSetText(txtPickCategory.get(), L::mGet(S::cLST_STORE_PICK_CATEGORY));
    K::mSetText(txtBack.get(), L::mGet(L::cLST_BTN_BACK));
    // Called directly, so the balance is right from the first frame without waiting for a
    // notification.
    NTF_UPDATE_PLAYER_WALLET();
}

void clSubStore::onUpdate() {
    if (storeLoadState != STORE_LOAD_STATE_DONE) mLoadNext();
}

// Adds one entry and moves the counter on. With four entries the states run 0, 1, 2, 3, and the
// fourth call goes straight to done.
void clSubStore::mLoadNext() {
    constexpr int count = static_cast<int>(std::size(cENTRIES));
    // A counter outside the table ends the loading, which keeps the index in range and lets the
    // loop in mFinishLoading stop.
    if (storeLoadState < 0 || storeLoadState >= count) {
        storeLoadState = STORE_LOAD_STATE_DONE;
        return;
    }
    const stEntry& e = cENTRIES[storeLoadState];
    // Only the header needs a title here; a product passes an empty one. The last flag is true at
    // index 3, the ammo crate.
    AddProduct(e.isSplitter, e.category, e.id, e.isSplitter ? L::mGet(S::cLST_STORE_POWER_UP) : std::string(),
               storeLoadState == count - 1);
    // Moves on even if the card could not be made, so a failing entry is passed over and not tried
    // again on every update.
    ++storeLoadState;
    if (storeLoadState >= count) storeLoadState = STORE_LOAD_STATE_DONE;
}

// Does nothing once loading is done, so it can be called on each press without adding cards twice.
// If some cards are already in, it adds just the remainder.
void clSubStore::mFinishLoading() {
    while (storeLoadState != STORE_LOAD_STATE_DONE) mLoadNext();
}

// Appends a card made from the template named in pCardTemplate, then tells it what to show.
// Without a block, or with one that is not a store card, it gives up on this entry.
void clSubStore::AddProduct(bool isSplitter, int aProductCategory, int aProductID, const std::string& aSplitterDesc,
                            bool aIsLastProduct) {
    clSwipeControlBlock* block = clSwipeControl::mAppendFromTemplate(swipeControl.get(), pCardTemplate, "a store entry", "card");
    if (!block) return;
    auto* card = dynamic_cast<clSWBStoreProduct*>(block);
    if (!card) {
        engine::log().error("unable to typecast swipe control block to store product block");
        return;
    }
    card->SetParameters(isSplitter, aProductCategory, aProductID, aSplitterDesc, aIsLastProduct);
}

// Returns null for a missing list, an index out of range or a block of another type. The -1 of a
// failed search can therefore be passed in directly, as mBuyProduct does.
clSWBStoreProduct* clSubStore::mCard(int aIndex) const {
    const clSwipeControl* list = swipeControl.get();
    if (!list || aIndex < 0 || aIndex >= static_cast<int>(list->blocks.size())) return nullptr;
    return dynamic_cast<clSWBStoreProduct*>(list->blocks[static_cast<std::size_t>(aIndex)].get());
}

// Returns the position in the list's blocks, which is also what SnapToBlockIndex takes, or -1. The
// isProduct test keeps a header from matching when its id happens to equal a product's.
int clSubStore::mFindProduct(int aCategory, int aProductID) const {
    const clSwipeControl* list = swipeControl.get();
    const int count = list ? static_cast<int>(list->blocks.size()) : 0;
    for (int i = 0; i < count; ++i) {
        const clSWBStoreProduct* card = mCard(i);
        if (card && card->isProduct && card->productID == aProductID && card->productCategory == aCategory) return i;
    }
    engine::log().error("Requested product with ID:" + std::to_string(aProductID) + " and Category: " +
                        std::to_string(aCategory) + " was not found in the swipe control!");
    return -1;
}

// The counterpart for headers: product cards are skipped, so an equal product id cannot match. It
// finds a header only after its card has been loaded.
int clSubStore::mFindSplitter(int aSplitterID) const {
    const clSwipeControl* list = swipeControl.get();
    const int count = list ? static_cast<int>(list->blocks.size()) : 0;
    for (int i = 0; i < count; ++i) {
        const clSWBStoreProduct* card = mCard(i);
        if (card && !card->isProduct && card->productID == aSplitterID) return i;
    }
    engine::log().info("Something went wrong while searching for the splitter ID in the store products swipe control.");
    return -1;
}

// Snaps on the first frame and springs when the player moves between sections. Does nothing if the
// categories are already active, so a repeated call does not restart the movement.
void clSubStore::ShowCategories(bool aSnap) {
    if (pStoreActiveZone == ZONE_CATEGORIES) return;
    if (clMenuPositionComponent* p = pProductsPivot.get()) aSnap ? p->SnapToHiddenPosition() : p->SpringToHiddenPosition(0.0f);
    if (clMenuPositionComponent* p = pCategoriesPivot.get()) {
        aSnap ? p->SnapToShowingPosition() : p->SpringToShowingPosition(0.0f);
    }
    pStoreActiveZone = ZONE_CATEGORIES;
}

// Mirror of ShowCategories. The categories wait to the left and the products to the right, so both
// slide left here and right on the way back.
void clSubStore::ShowProducts(bool aSnap) {
    if (pStoreActiveZone == ZONE_PRODUCTS) return;
    if (clMenuPositionComponent* p = pCategoriesPivot.get()) {
        aSnap ? p->SnapToHiddenPosition() : p->SpringToHiddenPosition(0.0f);
    }
    if (clMenuPositionComponent* p = pProductsPivot.get()) aSnap ? p->SnapToShowingPosition() : p->SpringToShowingPosition(0.0f);
    pStoreActiveZone = ZONE_PRODUCTS;
}

// Back has two levels: from the products it returns to the categories, from there it leaves the
// store. This also holds when a request opened the products directly, so leaving then takes two
// presses.
void clSubStore::NTF_BACK_BTN_PRESSED() {
    if (pStoreActiveZone == ZONE_PRODUCTS) {
        ShowCategories(false);
        return;
    }
    mLeaveTo(clMenuManager::SUB_IDX_MAIN_MENU, false);
}

bool clSubStore::mOnBackKey() {
    NTF_BACK_BTN_PRESSED();
    return true;
}

// The press can come while cards are still being added, so the list is completed first. It is
// snapped to its header before the section springs in, and so arrives already in position.
void clSubStore::NTF_CAT_POWER_PRESSED() {
    mFinishLoading();
    const int idx = mFindSplitter(SPLITTER_ID_POWERUPS);
    if (clSwipeControl* list = swipeControl.get(); list && idx >= 0) list->SnapToBlockIndex(idx);
    ShowProducts(false);
}

void clSubStore::NTF_STORE_PRODUCT_BUTTON_PRESSED(const clNotification& aNotification) {
    // The button carries the product id under the first key and the category under the second; if
    // either is missing, the press is dropped.
    const int id = aNotification.mGetInt(clMenuTouchComponent::HASHTABLE_STR, kNoValue);
    const int category = aNotification.mGetInt(clMenuTouchComponent::HASHTABLE_STR2, kNoValue);
    if (id == kNoValue || category == kNoValue) {
        engine::log().warning("Store: a buy press without a product id and category: nothing bought");
        return;
    }
    // Only what the list sells can be bought.
    if (mFindProduct(category, id) < 0) {
        engine::log().warning("Store: product " + std::to_string(id) + " of category " + std::to_string(category) +
                              " is not sold here: nothing bought");
        return;
    }
    engine::log().info("Product buy button was pressed with product id: " + std::to_string(id));
    mBuyProduct(category, id);
}

// Checks the balance, buys, pays, saves, and then refreshes what is on screen. The price is read
// once, so the amount checked and the amount taken are the same.
void clSubStore::mBuyProduct(int aCategory, int aProductID) {
    clShop* shop = clGameRefs::pShop.get();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!shop || !profile) return;
    const int price = shop->mGetProductPrice(aCategory, aProductID);
    // A balance equal to the price is enough: at a price of 300, 299 tokens bring up the popup,
    // while 300 pass and leave 0.
    if (profile->mGetShopTokens() < price) {
        if (clPopupManager* popups = clPopupManager::GetInstance()) {
            popups->RequestPopupOK(clPopupManager::POPUP_ID_OK_A, "", L::mGet(S::cLST_STORE_NOT_ENOUGH_COINS),
                                   L::mGet(S::cLST_STORE_BTN_OK), "", true);
        }
        return;
    }
    // The purchase and the payment both come before the save; saving between them could store one
    // without the other.
    shop->mBuyProduct(aCategory, aProductID);
    profile->mDecShopTokens(price);
    profile->mSaveData();
    // Posted and not called directly, so other observers of the wallet can hear it as well; this
    // screen updates its own text through its message table.
    clNotificationCenter::PostNotification(this, "NTF_UPDATE_PLAYER_WALLET");
    if (clSWBStoreProduct* card = mCard(mFindProduct(aCategory, aProductID))) card->UpdateAllProductData();
}

// Runs on the first frame and after each purchase. Without a profile the wallet shows the value
// for 0.
void clSubStore::NTF_UPDATE_PLAYER_WALLET() {
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    K::mSetText(txtCurrency.get(), clAuxFunctions::mFormatValue(profile ? profile->mGetShopTokens() : 0));
}

// The covers, the title, the wallet and both section pivots hang on the main pivot, so moving it
// carries the whole store in or out. Each section then moves sideways on its own pivot inside it.
engine::Node* clSubStore::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    engine::Node* root = K::mNode(aScene, "SubStore", nullptr, {});
    auto* screen = root->addComponent<clSubStore>();
    screen->pMenuName = "Store";
    screen->pCardTemplate = std::string(clSWBStoreProduct::cTEMPLATE);
    const engine::Vec3 origin{};
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, -1.0f}));
    engine::Node* main = &screen->pMainPivot->node();

    // The top and bottom covers hide the cards that scroll under them and stop a finger there.
    auto cover = [&](const char* name) {
        // The covers lie at depth -0.4, and what stands on them is given a lower z: -0.41 for the
        // edges, -0.42 for the texts and -0.45 for Back.
        return K::mCover(aScene, name, main, layout.mAt(name, -0.4f), layout.mSize(name), kCoverColor, kCover);
    };
    cover("TopCover");
    engine::SpriteRenderer* bottom = cover("BottomCover");
    // On a phone with a tall notch the bottom strip sits lower, where the banner would be.
    root->addComponent<clAdsCover>()->adsCover = bottom->node().ref();
    // Each edge line sits on the rim of its cover. The top cover is centred at -0.6 and 5.2 high,
    // so it ends at -3.2; the bottom one, at 0.35 and 4.7 high, ends at 2.7. Changing a cover's
    // row means moving its edge too.
    K::mRect(aScene, "TopEdge", main, layout.mAt("TopEdge", -0.41f), layout.mSize("TopEdge"), K::cGOLD, kCoverFace);
    K::mRect(aScene, "BottomEdge", main, layout.mAt("BottomEdge", -0.41f), layout.mSize("BottomEdge"), K::cGOLD,
             kCoverFace);
    screen->txtTitle = K::mText(aScene, "Title", main, layout.mAt("Title", -0.42f), "", f.mLength(1.0f),
                                K::mAccentColor(), kCoverText, layout.mSize("Title"));
    K::mIcon(aScene, "WalletCoin", main, layout.mAt("WalletCoin", -0.42f), layout.mSize("WalletCoin"),
             art::iconTexture(art::Icon::Coin), kCoverText);
    screen->txtCurrency = K::mText(aScene, "Wallet", main, layout.mAt("Wallet", -0.42f), "0", f.mLength(0.7f), K::cGOLD,
                                   kCoverText, layout.mSize("Wallet"), engine::TextAlign::Left);
    clMenuTouchComponent* back = K::mButton(aScene, "Back", main, layout.mAt("Back", -0.45f), layout.mSize("Back"), "",
                                            K::cSLATE, "NTF_BACK_BTN_PRESSED", kCoverFace);
    screen->btnBack = back;
    screen->txtBack = K::mLabelOf(back);
    screen->pDefaultButton = back;

    // The sections: one, the power-up packs.
    const float sideways = f.width * 1.3f;
    // Hidden 1.3 frame widths to the left. A section as wide as the frame then ends 0.3 widths
    // beyond the frame's edge, so nothing of it peeks in.
    screen->pCategoriesPivot = K::mPivot(aScene, "Categories", main, origin, {-sideways, 0.0f, 0.0f});
    engine::Node* categories = &screen->pCategoriesPivot->node();
    screen->txtPickCategory = K::mText(aScene, "Pick", categories, layout.mAt("Pick"), "", f.mLength(0.6f), K::cPAPER,
                                       K::cLAYER_SCREEN + 3, layout.mSize("Pick"));
    const engine::Vec2 powerSize = layout.mSize("Power");
    clMenuTouchComponent* power = K::mButton(aScene, "PowerUp", categories, layout.mAt("Power", -0.02f), powerSize, "",
                                             K::mButtonColor(), "NTF_CAT_POWER_PRESSED", K::cLAYER_SCREEN + 2);
    screen->btnCategoryPower = power;
    // The button's own centred label would run into the icon, so it is switched off and a separate
    // text is placed to the right.
    if (engine::WorldText* label = K::mLabelOf(power)) label->node().setActive(false);
    const float icon = powerSize.y * 0.7f;
    K::mIcon(aScene, "Icon", &power->node(), {-powerSize.x * 0.5f + icon * 0.75f, 0.0f, -0.03f}, {icon, icon},
             art::iconTexture(art::Icon::DoubleDamage), K::cLAYER_SCREEN + 4);
    // With a button of 6.6 by 2.8 the icon is 1.96 wide and spans about -2.81 to -0.85. The text
    // box is about 3.07 wide around 1.18, so it starts near -0.36, clear of the icon.
    screen->txtCategoryPower = K::mText(aScene, "Text", &power->node(), {icon * 0.6f, 0.0f, -0.03f}, "", f.mLength(1.0f),
                                        K::cPAPER, K::cLAYER_SCREEN + 4, {powerSize.x - icon * 1.8f, powerSize.y * 0.7f});

    // The cards, on a vertical list between the covers.
    screen->pProductsPivot = K::mPivot(aScene, "Products", main, origin, {sideways, 0.0f, 0.0f});
    engine::Node* products = &screen->pProductsPivot->node();
    // The list's place is the top card's, so the cards read down from the top; the last three
    // stop there (the hint), and the cards shrink about the middle of the space between the covers.
    const engine::Vec3 top = layout.mAt("ListTop");
    // How far the list's middle lies below the first card's place: 11.2 - 7.75 = 3.45 design
    // units. The list area, 10.1 high about 7.75, begins at 2.7, right at the bottom cover's edge.
    const float down = top.y - layout.mAt("List").y;
    engine::Node* listNode = K::mNode(aScene, "List", products, top);
    screen->swipeControl = clSwipeControl::mAddVerticalList(*listNode, layout.mSize("List"), down, layout.mSize("Card"),
                                                            layout.mSize("CardGap"), 2);
    return root;
}
