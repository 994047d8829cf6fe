// The phone's bottom banner keeps off the store: hidden while the store shows, back once the
// store leaves; on a desktop nothing is asked of the network.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/node.h"
#include "screens/sub_store.h"
#include "screens/trade_fixture.h"
#include "ui/ads_cover.h"

namespace {

// Checks when the game asks the ad network for its bottom banner as the store opens and closes,
// and that the store has a strip covering the banner's place. The fixture's network records its
// calls as strings, and count() tells how many equal a given one exactly. The tests switch between
// the store and the main menu and compare these counts.
class StoreBannerTest : public testing_screens::TradeFixture {
protected:
    int count(const std::string& aCall) const {
        const std::vector<std::string> calls = network_->calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), aCall));
    }
};

TEST_F(StoreBannerTest, OnAPhoneTheBannerHidesForTheStoreAndComesBackAfter) {
    clGameRefs::pAdManager->pMobileDevice = true;
    // Starting the game may already have asked for banners, so the counts are taken first and
    // later ones compared as differences.
    const int hides = count("hide banner");
    const int shows = count("show banner");
    clSubStore* store = open<clSubStore>(clMenuManager::SUB_IDX_SHOP);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(count("hide banner"), hides + 1);
    EXPECT_EQ(count("show banner"), shows) << "no banner over the cards";
    // Opening the main menu is what makes the store leave, and exactly one show must follow.
    ASSERT_NE(open<clSubMenu>(clMenuManager::SUB_IDX_MAIN_MENU), nullptr);
    EXPECT_EQ(count("show banner"), shows + 1);
}

// The count is compared with zero and not with an earlier value, so a banner asked for at any time
// since the start fails too.
TEST_F(StoreBannerTest, OnADesktopTheStoreAsksForNoBanner) {
    ASSERT_FALSE(clGameRefs::pAdManager->pMobileDevice);
    ASSERT_NE(open<clSubStore>(clMenuManager::SUB_IDX_SHOP), nullptr);
    ASSERT_NE(open<clSubMenu>(clMenuManager::SUB_IDX_MAIN_MENU), nullptr);
    EXPECT_EQ(count("show banner"), 0);
}

TEST_F(StoreBannerTest, TheStoreCoversTheBannersPlaceWithItsBottomStrip) {
    clSubStore* store = open<clSubStore>(clMenuManager::SUB_IDX_SHOP);
    ASSERT_NE(store, nullptr);
    // The cover is a component on the store's own node. Both it and its node are checked before
    // the name is read.
    const clAdsCover* cover = store->node().getComponent<clAdsCover>();
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(cover->adsCover);
    EXPECT_EQ(cover->adsCover->name(), "BottomCover");
}

}  // namespace
