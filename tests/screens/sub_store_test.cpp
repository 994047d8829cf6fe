// The store: the buy table, what a buy press must carry, the list filling a card a frame (at
// once when a section is chosen first), an entry asked for on opening, and back.
#include "screens/sub_store.h"

#include <gtest/gtest.h>

#include "core/aux_functions.h"
#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/mission_system.h"
#include "screens/game_fixture.h"
#include "screens/popups/popup_message.h"
#include "screens/swb_store_product.h"
#include "ui/swipe_control.h"

namespace {

using C = clCategoryConsumablesDefs;

// The store is opened afresh for each test, with missions switched on for the session. By the time
// show() returns the list has finished loading, so a test about the filling has to leave and come
// back.
class StoreTest : public test::GameTest {
protected:
    void SetUp() override {
        boot([](app::SessionOptions& o) { o.missions = true; });
        ASSERT_TRUE(show(clMenuManager::SUB_IDX_SHOP));
        store = screen<clSubStore>();
        ASSERT_NE(store, nullptr);
    }
    // A buy press carries two strings, the product id in dataStr and the category in dataStr2.
    // With aWithCategory false the second key is left out altogether, which is a different case
    // from sending it empty.
    void press(const std::string& aId, const std::string& aCategory, bool aWithCategory = true) {
        clNotificationData data;
        data["dataStr"] = aId;
        if (aWithCategory) data["dataStr2"] = aCategory;
        clNotificationCenter::PostNotification(nullptr, "NTF_STORE_PRODUCT_BUTTON_PRESSED", data);
    }
    int stock(int aSlot) { return shop()->mGetProductStock(0, aSlot); }
    clSubStore* store = nullptr;
};

TEST_F(StoreTest, BuyTable) {
    struct Case {
        int coins;
        bool bought;
    };
    // A pack of five air strikes costs 250, so 249 is one coin short and 250 leaves exactly 0. The
    // stock carries over from row to row, which is why every expectation is relative to a value
    // read just before the press.
    for (const Case& c : {Case{249, false}, Case{250, true}, Case{1000, true}}) {
        SCOPED_TRACE(c.coins);
        profile()->mSetShopTokens(c.coins);
        const int before = stock(C::cSHOP_PRODUCT_AIR_STRIKE);
        const int saves = profile()->mSaveRequests();
        const int open = popups()->mOpenCount();
        press("2", "0");
        if (c.bought) {
            EXPECT_EQ(stock(C::cSHOP_PRODUCT_AIR_STRIKE), before + 5);
            EXPECT_EQ(profile()->mGetShopTokens(), c.coins - 250);
            EXPECT_EQ(profile()->mSaveRequests(), saves + 1);
            EXPECT_EQ(store->txtCurrency->text, clAuxFunctions::mFormatValue(c.coins - 250));
            EXPECT_EQ(popups()->mOpenCount(), open);
        } else {
            EXPECT_EQ(stock(C::cSHOP_PRODUCT_AIR_STRIKE), before);
            EXPECT_EQ(profile()->mGetShopTokens(), c.coins);
            // A refused purchase must not ask for a save either, since nothing in the profile has
            // changed.
            EXPECT_EQ(profile()->mSaveRequests(), saves);
            auto* popup = dynamic_cast<clPopupOk*>(popups()->mTopPopup());
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->message->text, "not enough coins!");
            EXPECT_EQ(popup->buttonAText->text, "OK");
            // The notice is closed and a frame run before the next row, so that it is not still
            // among the open popups counted there.
            popups()->RequestDismissPopUp(popup->popupID);
            step();
        }
    }
}

TEST_F(StoreTest, APressWithoutAProductOrForOneNotSoldBuysNothing) {
    profile()->mSetShopTokens(10000);
    struct Case {
        const char* id;
        const char* category;
        bool withCategory;
    };
    // The rows cover an id that is empty, not a number, negative or not on sale, and a category
    // that is empty, not a number, absent or without that product. Each must end in exactly one
    // warning, so a press is neither ignored in silence nor reported twice.
    for (const Case& c : {Case{"", "0", true}, Case{"two", "0", true}, Case{"2", "", true}, Case{"2", "x", true},
                          Case{"2", "0", false}, Case{"8", "0", true}, Case{"99", "0", true}, Case{"2", "1", true},
                          Case{"-1", "0", true}}) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.category);
        const int warnings = log().warningCount();
        press(c.id, c.category, c.withCategory);
        EXPECT_EQ(profile()->mGetShopTokens(), 10000);
        EXPECT_EQ(log().warningCount(), warnings + 1);
    }
    // The stocks are compared with a newly constructed clShop and not with zero, so the test makes
    // no assumption about what a player starts with. Every slot is checked, in case a bad id
    // bought some other product.
    for (int slot = 0; slot < C::cPRODUCT_DEF_COUNT; ++slot) {
        EXPECT_EQ(stock(slot), clShop().mGetProductStock(0, slot)) << slot;
    }
}

TEST_F(StoreTest, TheListFillsACardAFrameAndEveryCardIsSetUp) {
    const clSwipeControl* list = store->swipeControl.get();
    ASSERT_NE(list, nullptr);
    // Four entries are one section header and three products.
    ASSERT_EQ(list->blocks.size(), 4u);  // long since loaded
    EXPECT_EQ(store->storeLoadState, clSubStore::STORE_LOAD_STATE_DONE);
    // Only the packs a run draws on: air strike, damage x2, ammunition crate.
    const int order[] = {-1, 2, 3, 4};
    // Entry 0 is the header, so the products are entries 1 to 3. The -1 at the front of order only
    // keeps its indexes in step with the cards and is not compared.
    for (int i = 0; i < 4; ++i) {
        const clSWBStoreProduct* card = store->mCard(i);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->isProduct, i > 0) << i;
        EXPECT_EQ(card->isLastProduct, i == 3) << i;
        if (i == 0) {
            EXPECT_EQ(card->productID, clSubStore::SPLITTER_ID_POWERUPS);
            EXPECT_EQ(card->splitterDesc->text, "POWER UP");
            EXPECT_FALSE(card->productPivot->activeSelf());
            continue;
        }
        EXPECT_EQ(card->productID, order[i]) << i;
        EXPECT_EQ(card->productName->text, shop()->mGetProductName(0, order[i]));
        EXPECT_EQ(card->productCost->text, clAuxFunctions::mFormatValue(shop()->mGetProductPrice(0, order[i])));
        EXPECT_EQ(card->productStock->text, "owned: " + std::to_string(stock(order[i])));
        EXPECT_EQ(card->buttonDescription->text, "buy");
        // These strings are what the button sends when touched. They must have the form the buy
        // handler parses, id first and category second, or a correct looking card would sell
        // nothing.
        EXPECT_EQ(card->button->touchNotificationHash, std::to_string(order[i]));
        EXPECT_EQ(card->button->touchNotificationHash2, "0");
        EXPECT_FALSE(card->productSoldOut->node().activeSelf());
        // Only the last product shows the bottom edge, which closes the list.
        EXPECT_EQ(card->bottomSplit->node().activeSelf(), i == 3) << i;
        EXPECT_NE(card->productIcon->texture, engine::kNoTexture) << "Menus/StoreIcons/" << shop()->mGetProductImage(0, order[i]);
    }
}

TEST_F(StoreTest, OneCardAFrameUnlessASectionIsChosenOnTheFirstFrame) {
    // The fixture's store is already full, so the screen is left and requested again. The pointer
    // is then taken as soon as the new screen exists, before its list has had time to fill.
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    menus()->RequestMenuIndex(clMenuManager::SUB_IDX_SHOP);
    ASSERT_TRUE(until([&] { return screen<clSubStore>() != nullptr; }));
    clSubStore* fresh = screen<clSubStore>();
    step();  // its first frame, and the first card
    const std::size_t first = fresh->swipeControl->blocks.size();
    // The wait may already have run a frame of the new screen, so the first count may be 1 or 2.
    // What is pinned is the pace: the next step adds exactly one card.
    EXPECT_LE(first, 2u);
    step();
    EXPECT_EQ(fresh->swipeControl->blocks.size(), first + 1);
    EXPECT_EQ(fresh->pStoreActiveZone, clSubStore::ZONE_CATEGORIES);
    clNotificationCenter::PostNotification(nullptr, "NTF_CAT_POWER_PRESSED");
    // No frame is stepped after the post, so the handler must load the remaining cards itself.
    // Otherwise the scroll to the section could aim at an entry that is not there yet.
    EXPECT_EQ(fresh->swipeControl->blocks.size(), 4u);
    EXPECT_EQ(fresh->storeLoadState, clSubStore::STORE_LOAD_STATE_DONE);
    EXPECT_EQ(fresh->pStoreActiveZone, clSubStore::ZONE_PRODUCTS);
    EXPECT_FLOAT_EQ(fresh->swipeControl->mCursorAxis(), 0.0f);  // at the header
}

// The request is static and must be made before the screen opens, because the store reads it on
// entering.
TEST_F(StoreTest, AnEntryAskedForOpensTheStoreThere) {
    show(clMenuManager::SUB_IDX_MAIN_MENU);
    clSubStore::RequestStoreProductDisplayOnEnter(clSubStore::stProductRequest::TYPE_STORE_PRODUT, 0,
                                                  C::cSHOP_PRODUCT_AMMO_CRATE);
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_SHOP));
    clSubStore* opened = screen<clSubStore>();
    // Opening uses the request up. If it stayed set, every later visit would jump to the same
    // product.
    EXPECT_FALSE(clSubStore::requestProductOnEnter.requestProductOnEnter);
    EXPECT_EQ(opened->pStoreActiveZone, clSubStore::ZONE_PRODUCTS);
    // The ammo crate is entry 3; the list's hint stops it at entry 1, the last place a list of
    // four can scroll to.
    EXPECT_EQ(opened->swipeControl->GetNearestIndex(), 1);
    // A request for a product that is not sold is logged and leaves the list at its start.
    show(clMenuManager::SUB_IDX_MAIN_MENU);
    // The product is asked for in a category that exists, so it is the search through the cards
    // that fails, and the store must still open normally.
    clSubStore::RequestStoreProductDisplayOnEnter(clSubStore::stProductRequest::TYPE_STORE_PRODUT, 0, 12);
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_SHOP));
    EXPECT_TRUE(log().contains("Requested product with ID:12 and Category: 0 was not found in the swipe control!"));
    EXPECT_EQ(screen<clSubStore>()->swipeControl->GetNearestIndex(), 0);
}

TEST_F(StoreTest, BackLeavesTheProductsFirstThenTheStore) {
    clNotificationCenter::PostNotification(nullptr, "NTF_CAT_POWER_PRESSED");
    ASSERT_EQ(store->pStoreActiveZone, clSubStore::ZONE_PRODUCTS);
    clNotificationCenter::PostNotification(nullptr, "NTF_BACK_BTN_PRESSED");
    EXPECT_EQ(store->pStoreActiveZone, clSubStore::ZONE_CATEGORIES);
    // The first back only changes the zone inside the store. A buffer of -1 means no other screen
    // has been asked for, so the player is still in the shop.
    EXPECT_EQ(menus()->requestedMenuIndexBuffer, -1);
    clNotificationCenter::PostNotification(nullptr, "NTF_BACK_BTN_PRESSED");
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }));
}

// This is the path by real touch, from finger to button to notification to purchase, where the
// other tests post the notification themselves.
TEST_F(StoreTest, AFingerChoosesTheSectionAndBuysFromItsCard) {
    profile()->mSetShopTokens(600);
    tap(store->btnCategoryPower.get());
    // The frames let the change of section finish, so the card is in place when it is tapped.
    steps(60);
    ASSERT_EQ(store->pStoreActiveZone, clSubStore::ZONE_PRODUCTS);
    // Card 0 is the header, so the air strike is card 1.
    const clSWBStoreProduct* strike = store->mCard(1);
    ASSERT_TRUE(strike->node().activeInHierarchy());
    tap(strike->button.get());
    EXPECT_EQ(stock(C::cSHOP_PRODUCT_AIR_STRIKE), 5);
    // One tap is one purchase: 600 - 250 = 350. The coins left would pay for another pack, so a
    // tap that counted twice would show as 100.
    EXPECT_EQ(profile()->mGetShopTokens(), 350);
    // The card already on show must refresh its own stock text after the purchase.
    EXPECT_EQ(strike->productStock->text, "owned: 5");
}

}  // namespace
