// The store (screen 5): the power-up packs of the shop's catalogue, bought with the coins of the
// profile's wallet. It opens on its sections; a section shows its cards on a swipe list, which
// fills one card a frame (at once when a section is chosen first). Reached from the camp while
// the missions (which pay the coins) are on.
#pragma once

#include <string>
#include <span>
#include <string_view>

#include "core/notification_center.h"
#include "ui/sub_menu.h"

namespace engine {
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;
class clSwipeControl;
class clSWBStoreProduct;

class clSubStore final : public clSubMenu {
public:
    static constexpr int ZONE_NONE = -1;
    static constexpr int ZONE_CATEGORIES = 0;
    static constexpr int ZONE_PRODUCTS = 1;
    static constexpr int STORE_LOAD_STATE_DONE = 333;
    static constexpr int SPLITTER_ID_POWERUPS = 1;

    struct stProductRequest {
        static constexpr int TYPE_STORE_PRODUT = 0;
        static constexpr int TYPE_STORE_SPLITTER = 1;
        static constexpr int TYPE_CUSTOM_PACK = 2;
        bool requestProductOnEnter = false;
        int productType = TYPE_STORE_PRODUT;
        int productCategory = -1;
        int productID = -1;
    };
    // What the list holds, in order: a header or a card of (category, product).
    struct stEntry {
        bool isSplitter = false;
        int category = 0;
        int id = 0;  // the product, or the header's id
    };
    static const stEntry cENTRIES[4];

    // The next store opens at this entry.
    static void RequestStoreProductDisplayOnEnter(int productType, int productCategory, int productID);
    static stProductRequest requestProductOnEnter;

    void SpringInComponents() override;
    void SpringOutComponents() override;
    bool mOnBackKey() override;

    void NTF_BACK_BTN_PRESSED();
    void NTF_CAT_POWER_PRESSED();
    void NTF_STORE_PRODUCT_BUTTON_PRESSED(const clNotification& aNotification);
    void NTF_UPDATE_PLAYER_WALLET();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;

    void ShowCategories(bool aSnap);
    void ShowProducts(bool aSnap);
    // Buys one pack when the wallet holds its price; says so when it does not.
    void mBuyProduct(int aCategory, int aProductID);
    // The list index of a card or a header; -1 (logged) when it is not in the list.
    int mFindProduct(int aCategory, int aProductID) const;
    int mFindSplitter(int aSplitterID) const;
    clSWBStoreProduct* mCard(int aIndex) const;
    // Loads every entry still missing.
    void mFinishLoading();

    // Set on the template.
    engine::ComponentRef<clMenuPositionComponent> pCategoriesPivot, pProductsPivot;
    engine::ComponentRef<clSwipeControl> swipeControl;
    std::string pCardTemplate;
    engine::ComponentRef<engine::WorldText> txtCurrency, txtTitle, txtCategoryPower, txtPickCategory, txtBack;
    engine::ComponentRef<clMenuTouchComponent> btnCategoryPower, btnBack;

    int pStoreActiveZone = ZONE_NONE;
    int storeLoadState = 0;

    static engine::Node* mBuildTemplate(engine::Scene& aScene);
    static void mResetStatics() { requestProductOnEnter = {}; }

protected:
    void onFirstFrame() override;
    void onUpdate() override;

private:
    void AddProduct(bool isSplitter, int aProductCategory, int aProductID, const std::string& aSplitterDesc,
                    bool aIsLastProduct);
    void mLoadNext();
};
