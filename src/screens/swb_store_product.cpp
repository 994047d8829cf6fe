/*
 * Fills and refreshes one entry of the store's list, either a section header or a product card,
 * from the shop's data. mBuildTemplate makes both forms under one root with empty texts and keeps
 * references to their parts. SetParameters then stores which entry it is and runs mSetUp, which
 * shows one form and hides the other. Price and stock numbers are written by UpdateAllProductData,
 * which can also be called later on its own, while mShowAvailable settles which parts a product on
 * sale or sold out displays. Loaded pictures are shared between cards through one cache.
 */
#include "screens/swb_store_product.h"

#include <map>

#include "art/icons.h"
#include "core/aux_functions.h"
#include "core/game_refs.h"
#include "engine/backends/renderer.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/shop.h"
#include "screens/store_strings.h"
#include "ui/layout_binding.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_touch_component.h"

namespace {

using K = clMenuKit;
using L = clLocStrings;
using S = clStoreStrings;

// A card's layers: over the screen's panel, under the screen's covers.
constexpr int kBase = K::cLAYER_SCREEN + 1;
// Lines, picture and button lie on kFace; texts, coin and stars lie one layer higher, so they draw
// over them.
constexpr int kFace = K::cLAYER_SCREEN + 2;
constexpr int kText = K::cLAYER_SCREEN + 3;

// The card in design units: its size, and the places of its parts from its middle.
constexpr engine::Vec2 kCardSize{8.4f, 2.8f};
// The names are the keys mBuildTemplate looks up, so a rename has to be made in both places. Split
// lies at y 1.4, half the card's height of 2.8, which puts it on the top edge. SoldOut overlaps
// Buy, which works because mShowAvailable shows only one of the two.
constexpr stWidgetLayout kCard[] = {
    {"Icon", {0.0f, 0.0f, -3.1f, 0.0f}, {2.2f, 2.2f}},
    {"Name", {0.0f, 0.0f, -1.85f, 0.62f}, {3.7f, 1.05f}},
    {"Desc", {0.0f, 0.0f, -1.85f, -0.55f}, {3.7f, 0.95f}},
    {"Stock", {0.0f, 0.0f, 3.05f, 0.95f}, {2.1f, 0.45f}},
    {"Cost", {0.0f, 0.0f, 3.05f, 0.35f}, {2.1f, 0.55f}},
    {"Buy", {0.0f, 0.0f, 3.05f, -0.65f}, {2.1f, 0.95f}},
    {"SoldOut", {0.0f, 0.0f, 3.05f, -0.3f}, {2.1f, 0.8f}},
    {"Header", {0.0f, 0.0f, 0.0f, 0.0f}, {6.4f, 1.4f}},
    {"Split", {0.0f, 0.0f, 0.0f, 1.4f}, {8.0f, 0.05f}},
};

// A texture id means something only to the renderer that made it, so the ids are kept together
// with that renderer's address.
struct Pictures {
    const engine::backends::Renderer* renderer = nullptr;
    std::map<std::string, engine::TextureId, std::less<>> byPath;
};
Pictures gPictures;

// A picture under "Menus/StoreIcons/", loaded once per renderer.
engine::TextureId picture(const std::string& aName) {
    engine::backends::Renderer* current = &engine::backends::renderer();
    // Another renderer drops the whole map, so an id from the old one is never handed out.
    if (gPictures.renderer != current) gPictures = {current, {}};
    const std::string path = std::string(clSWBStoreProduct::cICON_PATH) + aName;
    if (auto it = gPictures.byPath.find(path); it != gPictures.byPath.end()) return it->second;
    const engine::TextureId id = current->loadTexture(path);  // a missing picture is logged there
    // Stored whatever the load gave back, so a missing picture is tried and logged once, not for
    // each card that wants it.
    gPictures.byPath[path] = id;
    return id;
}

// The texts end their lines with a line break; the last one would only push the text up.
std::string withoutLastBreak(std::string aText) {
    while (!aText.empty() && aText.back() == '\n') aText.pop_back();
    // All the trailing breaks are gone by now, not just one, while the inner ones stay: two lines
    // followed by two breaks come back as the two lines with the single break between them.
    return aText;
}

void show(engine::NodeRef& aNode, bool aOn) {
    if (engine::Node* n = aNode.get()) n->setActive(aOn);
}
// Switches the whole node the component sits on; a reference that is unset or whose component is
// gone is skipped.
template <class T>
void showOf(engine::ComponentRef<T>& aRef, bool aOn) {
    if (T* c = aRef.get()) c->node().setActive(aOn);
}

}  // namespace

// Forgets the ids and the renderer without unloading a texture; the next card to need a picture
// loads it again.
void clSWBStoreProduct::mResetStatics() { gPictures = {}; }

// The fields are stored first because mSetUp reads the entry from them. When the first frame
// comes, onFirstFrame finds pSetUp true and does nothing more.
void clSWBStoreProduct::SetParameters(bool isSplitter, int aProductCategory, int aProductID,
                                      const std::string& aSplitterDesc, bool aIsLastProduct) {
    isProduct = !isSplitter;
    productCategory = aProductCategory;
    productID = aProductID;
    splitterDescString = aSplitterDesc;
    isLastProduct = aIsLastProduct;
    // At once: a card the list keeps hidden has no frame of its own until it scrolls into view,
    // and must not show the template's blanks then.
    pSetUp = false;
    mSetUp();
}

void clSWBStoreProduct::mSetUp() {
    if (pSetUp) return;
    // Raised before the work: UpdateAllProductData at the end calls mSetUp again, and without the
    // flag the two would call each other endlessly.
    pSetUp = true;
    if (engine::Node* n = productCostPivot.get()) pCostAt = n->transform().localPosition();
    if (engine::Node* n = productStockPivot.get()) pStockAt = n->transform().localPosition();
    showOf(productSoldOut, false);
    // Entries keep their top line, and the last one adds a bottom line to close the list; with
    // both on every entry, neighbours would draw their common edge twice.
    showOf(bottomSplit, isLastProduct);
    if (!isProduct) {
        show(productPivot, false);
        show(splitterPivot, true);
        K::mSetText(splitterDesc.get(), splitterDescString);
        return;
    }
    show(productPivot, true);
    show(splitterPivot, false);
    const clShop* shop = clGameRefs::pShop.get();
    // With no shop the name, picture and button are left as they were, and as pSetUp is already
    // true the first frame doesn't try again.
    if (!shop) return;
    if (engine::SpriteRenderer* icon = productIcon.get()) {
        const std::string image = shop->mGetProductImage(productCategory, productID);
        icon->texture = image.empty() ? engine::kNoTexture : picture(image);
        // A product with no image name gets no texture, and its icon node is switched off.
        icon->node().setActive(icon->texture != engine::kNoTexture);
    }
    K::mSetText(productName.get(), S::mProductName(productID, shop->mGetProductName(productCategory, productID)));
    // The wrapping comes first and the stripping last, so breaks at the end of the wrapped text go
    // too.
    K::mSetText(productDesc.get(), withoutLastBreak(clAuxFunctions::mBoxStringAtCharCount(
                                       40, S::mProductLine(productID, shop->mGetProductDescription(productCategory, productID)))));
    const bool available = shop->mIsProductAvailable(productCategory, productID);
    mShowAvailable(available);
    if (available) {
        K::mSetText(buttonDescription.get(), L::mGet(S::cLST_STORE_BTN_BUY));
        if (clMenuTouchComponent* b = button.get()) {
            // The buy notification is the same for all products; these two strings tell them
            // apart, the id in the first and the category in the second, both as decimal text.
            b->touchNotificationHash = std::to_string(productID);
            b->touchNotificationHash2 = std::to_string(productCategory);
            b->touchUpNotification = std::string(cBUY_NOTIFICATION);
        }
    }
    UpdateAllProductData();
}

// Three outcomes: on sale with a count shows stock, price and button; on sale without a count
// shows price and button; sold out shows only its own text in that column. Name, description and
// picture are not touched.
void clSWBStoreProduct::mShowAvailable(bool aAvailable) {
    const clShop* shop = clGameRefs::pShop.get();
    const bool counted = aAvailable && shop && shop->mProductHaveStock(productCategory);
    show(productCostPivot, aAvailable);
    show(productStockPivot, counted);
    showOf(button, aAvailable);
    showOf(productSoldOut, !aAvailable);
    if (!aAvailable) K::mSetText(productSoldOut.get(), L::mGet(S::cLST_STORE_SOLD_OUT));
    // A product without a count shows its price where the count would be.
    if (engine::Node* cost = productCostPivot.get()) cost->transform().setLocalPosition(counted || !aAvailable ? pCostAt : pStockAt);
}

// Does nothing for a header. Availability is asked of the shop afresh, so a product that has just
// run out turns to sold out here and its price and count are left alone.
void clSWBStoreProduct::UpdateAllProductData() {
    if (!isProduct) return;
    mSetUp();
    const clShop* shop = clGameRefs::pShop.get();
    if (!shop) return;
    const bool available = shop->mIsProductAvailable(productCategory, productID);
    if (!available) {
        mShowAvailable(false);
        return;
    }
    // Only a monetize value of 0 has its price written; with other values the text stays as it
    // was.
    if (shop->mGetProductMonetize(productCategory, productID) == 0) {
        K::mSetText(productCost.get(), clAuxFunctions::mFormatValue(shop->mGetProductPrice(productCategory, productID)));
        show(productCostPivot, true);
    }
    if (shop->mProductHaveStock(productCategory)) {
        K::mSetText(productStock.get(), L::mFormat(S::cLST_STORE_OWNED, shop->mGetProductStock(productCategory, productID)));
    }
}

engine::Node* clSWBStoreProduct::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kCard, f);
    engine::Node* root = K::mNode(aScene, "StoreProduct", nullptr, {});
    auto* card = root->addComponent<clSWBStoreProduct>();
    const engine::Vec2 cardSize = f.mSize(kCardSize);
    K::mPanel(aScene, "Base", root, {0.0f, 0.0f, 0.05f}, cardSize, K::cPANEL_LIGHT, kBase);
    const engine::Color line{K::cGOLD.r, K::cGOLD.g, K::cGOLD.b, 0.45f};
    card->topSplit = K::mRect(aScene, "TopSplit", root, layout.mIn("Split", 0.02f), layout.mSize("Split"), line, kFace);
    // The bottom line reuses the top one's place with y negated, which works because the root is
    // the card's middle.
    const engine::Vec3 top = layout.mIn("Split", 0.02f);
    card->bottomSplit =
        K::mRect(aScene, "BottomSplit", root, {top.x, -top.y, top.z}, layout.mSize("Split"), line, kFace);

    engine::Node* product = K::mNode(aScene, "Product", root, {});
    card->productPivot = product->ref();
    card->productIcon =
        K::mIcon(aScene, "Icon", product, layout.mIn("Icon"), layout.mSize("Icon"), engine::kNoTexture, kFace);
    const engine::Vec2 nameBox = layout.mSize("Name");
    card->productName = K::mText(aScene, "Name", product, layout.mIn("Name"), "", f.mLength(0.5f), K::cPAPER, kText,
                                 nameBox, engine::TextAlign::Left);
    card->productDesc = K::mText(aScene, "Desc", product, layout.mIn("Desc"), "", f.mLength(0.38f),
                                 {0.78f, 0.76f, 0.70f, 1.0f}, kText, layout.mSize("Desc"), engine::TextAlign::Left);
    engine::Node* stock = K::mNode(aScene, "StockPivot", product, layout.mIn("Stock"));
    card->productStockPivot = stock->ref();
    card->productStock = K::mText(aScene, "Stock", stock, {}, "", f.mLength(0.34f), {0.78f, 0.76f, 0.70f, 1.0f}, kText,
                                  layout.mSize("Stock"));
    // Coin and price both hang from this pivot, so mShowAvailable moves the pair by moving one
    // node.
    engine::Node* cost = K::mNode(aScene, "CostPivot", product, layout.mIn("Cost"));
    card->productCostPivot = cost->ref();
    const float coin = f.mLength(0.5f);
    K::mIcon(aScene, "Coin", cost, {-f.mLength(0.55f), 0.0f, -0.01f}, {coin, coin}, art::iconTexture(art::Icon::Coin), kText);
    card->productCost = K::mText(aScene, "Cost", cost, {f.mLength(0.3f), 0.0f, -0.01f}, "", f.mLength(0.5f), K::cGOLD,
                                 kText, {f.mLength(1.3f), f.mLength(0.55f)});
    clMenuTouchComponent* buy = K::mButton(aScene, "Buy", product, layout.mIn("Buy", -0.02f), layout.mSize("Buy"), "",
                                           K::cMOSS, std::string(cBUY_NOTIFICATION), kFace);
    card->button = buy;
    card->buttonDescription = K::mLabelOf(buy);
    card->productSoldOut = K::mText(aScene, "SoldOut", product, layout.mIn("SoldOut"), "", f.mLength(0.5f), K::cRUST,
                                    kText, layout.mSize("SoldOut"));

    engine::Node* header = K::mNode(aScene, "Splitter", root, {});
    card->splitterPivot = header->ref();
    const float star = f.mLength(1.0f);
    // In design units half the header's width is 3.2, and a fifth of a star brings it to 3.4; a
    // star 1.0 wide then ends at 3.9, inside the card's half width of 4.2.
    const float side = layout.mSize("Header").x * 0.5f + star * 0.2f;
    K::mIcon(aScene, "StarL", header, {-side, 0.0f, -0.01f}, {star, star}, art::iconTexture(art::Icon::Star), kText);
    K::mIcon(aScene, "StarR", header, {side, 0.0f, -0.01f}, {star, star}, art::iconTexture(art::Icon::Star), kText);
    card->splitterDesc = K::mText(aScene, "Desc", header, layout.mIn("Header"), "", f.mLength(1.0f), K::cGOLD, kText,
                                  layout.mSize("Header"));
    return root;
}
