// The profile through the real boot: the shop comes first, the profile loads into it, and a
// second launch starts from what the first one saved.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_session.h"
#include "core/game_refs.h"
#include "flow/game_statics.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "test_support.h"

namespace {

class ProfileBoot : public ::testing::Test {
protected:
    ProfileBoot() { resetGameStatics(); }
    ~ProfileBoot() override {
        session_.reset();
        resetGameStatics();
    }
    // A launch of the game, booted until the loader has handed over.
    void launch() {
        session_.reset();
        resetGameStatics();
        session_ = std::make_unique<app::GameSession>(test::sessionOptions(save_.path()));
        for (int frame = 0; frame < 1000 && !clGameRefs::pProfileManager; ++frame) session_->step();
    }

    test::TempFolder save_;
    std::unique_ptr<app::GameSession> session_;
};

TEST_F(ProfileBoot, SecondLaunchStartsFromWhatTheFirstSaved) {
    launch();
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(profile->pDataExists);
    EXPECT_EQ(clGameRefs::pShop->mGetProductStock(0, 8), 50);
    profile->mIncStatDist(50);
    clGameRefs::pShop->mSetProductStock(0, 10, 17);
    ASSERT_TRUE(profile->mSaveData());

    launch();
    profile = clGameRefs::pProfileManager.get();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->pDataExists);
    EXPECT_EQ(profile->mGetStats().distanceTraveled, 50);
    EXPECT_EQ(clGameRefs::pShop->mGetProductStock(0, 10), 17);
    EXPECT_EQ(session_->runtime().log().errorCount(), 0);
}

}  // namespace
