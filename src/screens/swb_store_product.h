// One entry of the store's list: a section header, or a product card with its picture, name,
// description, price, the stock the player owns and the buy button (whose notification carries
// the product's id and category).
#pragma once

#include <string>

#include "engine/node_ref.h"
#include "ui/swipe_control_block.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuTouchComponent;

class clSWBStoreProduct final : public clSwipeControlBlock {
public:
    static constexpr std::string_view cICON_PATH = "Menus/StoreIcons/";
    static constexpr std::string_view cBUY_NOTIFICATION = "NTF_STORE_PRODUCT_BUTTON_PRESSED";

    // A header (isSplitter) shows aSplitterDesc; a card shows the product of that category and id.
    void SetParameters(bool isSplitter, int aProductCategory, int aProductID, const std::string& aSplitterDesc,
                       bool aIsLastProduct);
    // Refreshes the price, the stock and the sold-out state from the shop.
    void UpdateAllProductData();

    int productID = -1;
    int productCategory = -1;
    bool isProduct = false;
    bool isLastProduct = false;
    std::string splitterDescString;

    // Set on the template.
    engine::NodeRef productPivot, splitterPivot;
    engine::ComponentRef<engine::SpriteRenderer> topSplit, bottomSplit;
    engine::ComponentRef<engine::WorldText> productName, productDesc, productCost, productStock, buttonDescription,
        productSoldOut, splitterDesc;
    engine::ComponentRef<clMenuTouchComponent> button;
    engine::ComponentRef<engine::SpriteRenderer> productIcon;
    engine::NodeRef productCostPivot, productStockPivot;

    // The card's template ("Menus/Blocks/StoreProduct").
    static constexpr std::string_view cTEMPLATE = "Menus/Blocks/StoreProduct";
    static engine::Node* mBuildTemplate(engine::Scene& aScene);
    // Pictures already loaded, by path, for the current renderer.
    static void mResetStatics();

protected:
    void onFirstFrame() override { mSetUp(); }

private:
    void mSetUp();
    void mShowAvailable(bool aAvailable);
    bool pSetUp = false;
    engine::Vec3 pCostAt, pStockAt;  // where the template put them
};
