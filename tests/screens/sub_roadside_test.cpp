// The stops on the road share their life: each puts up its own scenery, hears its two answers
// (and, offering a video, the ad manager's answers) only while shown, and Back takes the way on.
#include "screens/sub_roadside.h"

#include <gtest/gtest.h>

#include "progression/category_consumables_defs.h"
#include "progression/trip_state.h"
#include "screens/trade_fixture.h"
#include "ui/background_manager.h"

namespace {

using D = clCategoryConsumablesDefs;
using M = clMenuManager;
using B = clBackgroundManager;

class RoadsideTest : public testing_screens::TradeFixture {
protected:
    static std::size_t count(std::string_view aName) { return clNotificationCenter::mObserverCount(aName); }
};

TEST_F(RoadsideTest, EachStopHasItsSceneryItsAnswersWhileShownAndBackGoesOn) {
    struct Case {
        const char* stop;
        int index, background;
        bool video;
    };
    for (const Case& c : {Case{"trader", M::SUB_IDX_TRADE, B::BG_ID_TRADE, true},
                          Case{"robbers", M::SUB_IDX_ROBBED, B::BG_ID_ROB, true},
                          Case{"stranger", M::SUB_IDX_HELP, B::BG_ID_HELP, false}}) {
        setStock(D::cSHOP_PRODUCT_FOOD, 8);
        clRobbedState::consumableProductToSteal = D::cSHOP_PRODUCT_FOOD;
        clHelpState::mEnterMode(clHelpState::cMODE_ASK_HELP);
        auto* stop = open<clSubRoadside>(c.index);
        ASSERT_NE(stop, nullptr) << c.stop;
        EXPECT_EQ(B::currentBgID, c.background) << c.stop;
        EXPECT_EQ(count("NTF_BTN_DECISION_YES"), 1u) << c.stop;
        EXPECT_EQ(count("NTF_BTN_DECISION_NO"), 1u) << c.stop;
        EXPECT_EQ(count("NTF_VIDEO_REWARD_COMPLETE"), c.video ? 1u : 0u) << c.stop;
        EXPECT_TRUE(stop->mOnBackKey()) << c.stop;
        for (int f = 0; f < 120 && !idleOn(M::SUB_IDX_MAIN_MENU); ++f) step();
        EXPECT_TRUE(idleOn(M::SUB_IDX_MAIN_MENU)) << c.stop;
        EXPECT_EQ(count("NTF_BTN_DECISION_NO"), 0u) << c.stop;
    }
}

}  // namespace
