// Leaderboards and achievements against a scripted game service that answers at once, late or
// never: what each call reports, what it returns and what it logs; and the best score posted
// after the save at the end of each run.
#include "services/game_center.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/scripted_game_services.h"
#include "engine/runtime.h"
#include "flow/game_manager.h"
#include "flow/game_statics.h"
#include "progression/profile_manager.h"
#include "screens/game_fixture.h"
#include "services/game_center_wrapper.h"
#include "test_support.h"

namespace {

using Scripted = engine::backends::headless::ScriptedGameServices;
using Answer = Scripted::Answer;

// Runs a bare runtime, without the game, whose game service is scripted. A test sets signInScript
// or reportScript first and then makes the call, because the script is what decides when and how
// the service answers.
class GameCenterTest : public ::testing::Test {
protected:
    GameCenterTest() {
        resetGameStatics();
        auto scripted = std::make_unique<Scripted>();
        // The pointer is taken before the service is moved into the options. The runtime owns it
        // from then on, so service_ is good only while runtime_ lives.
        service_ = scripted.get();
        engine::RuntimeOptions options;
        options.echoLog = false;
        options.captureLog = true;
        options.gameServices = std::move(scripted);
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    }
    ~GameCenterTest() override {
        // The statics are reset while the runtime still exists, and only then does the runtime go.
        resetGameStatics();
        runtime_.reset();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) runtime_->step(1.0 / 60.0);
    }
    engine::Log& log() { return runtime_->log(); }
    // Keeps the calls that begin with "achievement" or "score", in order, and so leaves out the
    // "signIn" and "load" that come with the first use. rfind with position 0 is a test for the
    // prefix.
    std::vector<std::string> reports() const {
        std::vector<std::string> out;
        for (const std::string& call : service_->calls()) {
            if (call.rfind("achievement", 0) == 0 || call.rfind("score", 0) == 0) out.push_back(call);
        }
        return out;
    }

    std::unique_ptr<engine::Runtime> runtime_;
    Scripted* service_ = nullptr;
};

TEST_F(GameCenterTest, FirstUseSignsInAndLoadsTheAchievements) {
    // The script has to be set before instance(), since that first call is what starts the
    // sign-in.
    service_->signInScript.answer = Answer::Late;
    service_->signInScript.lateFrames = 3;
    clGameCenter& center = clGameCenter::instance();
    EXPECT_EQ(service_->calls(), std::vector<std::string>{"signIn"});
    EXPECT_FALSE(center.mIsUserAuthenticated());
    EXPECT_EQ(log().countContaining("User not Authenticated"), 1);
    steps(3);
    EXPECT_TRUE(center.mIsUserAuthenticated());
    EXPECT_THAT(service_->calls(), testing::ElementsAre("signIn", "load"));
    EXPECT_EQ(log().countContaining("Authenticated, checking achievements"), 1);
    // An empty answer is logged as an error, yet pAchievements is still set, to an empty
    // collection. Having loaded nothing is thus different from not having loaded.
    EXPECT_EQ(log().countContaining("Error: no achievements found"), 1);
    ASSERT_TRUE(center.pAchievements);
    EXPECT_TRUE(center.pAchievements->empty());
    // A second first use is the same instance: no second sign-in.
    clGameCenter::instance();
    EXPECT_EQ(service_->calls().size(), 2u);
}

TEST_F(GameCenterTest, AFailedSignInIsLoggedAndNothingIsReported) {
    service_->signInScript.succeed = false;
    clGameCenter& center = clGameCenter::instance();
    // The refusal is in the log with no step in between: unless told otherwise the script answers
    // inside the call.
    EXPECT_EQ(log().countContaining("Failed to authenticate"), 1);
    EXPECT_FALSE(center.mReportAchievementProgress("ach.first_trip", 50.0f));
    EXPECT_EQ(log().countContaining("ERROR: GameCenter user not authenticated"), 1);
    center.mReportScore(120, "board");
    EXPECT_TRUE(reports().empty());
}

TEST_F(GameCenterTest, WhatAReportReturnsIsWhetherTheServiceConfirmedItBeforeReturning) {
    struct Case {
        const char* name;
        Answer answer;
        bool succeed;
        // True only for an answer that is both a success and given at once. A late success still
        // returns false, so a caller can't take false to mean the report was refused.
        bool returned;
        const char* logLine;  // logged when the answer comes ("" none)
        bool answersLater;
    };
    int index = 0;
    for (const Case& c : {Case{"at once", Answer::Now, true, true, "Successfully reported progress", false},
                          Case{"refused at once", Answer::Now, false, false, "WARNING: Failed to report progress", false},
                          Case{"late", Answer::Late, true, false, "Successfully reported progress", true},
                          Case{"refused late", Answer::Late, false, false, "WARNING: Failed to report progress", true},
                          Case{"never", Answer::Never, true, false, "", true}}) {
        // A new clGameCenter for each case, which signs in again at once. The scripted service
        // stays the same one, so its progress and its unanswered calls carry over from case to
        // case; that is why each case has its own id, and why "never" stands last, where one
        // unanswered call is the right count.
        clGameCenter::mResetStatics();
        clGameCenter& center = clGameCenter::instance();
        ASSERT_TRUE(center.mIsUserAuthenticated());
        service_->reportScript.answer = c.answer;
        service_->reportScript.succeed = c.succeed;
        // Cleared after the sign-in, whose own lines also contain " achievements"; what is counted
        // below is then just the reload after the report.
        log().clear();
        const std::string id = "ach.case" + std::to_string(index++);
        EXPECT_EQ(center.mReportAchievementProgress(id, 40.0f), c.returned) << c.name;
        if (c.answersLater) {
            EXPECT_EQ(log().countContaining("reported progress"), 0) << c.name << ": nothing known yet";
        }
        // Two frames are enough for the late answers to arrive.
        steps(2);
        if (*c.logLine) {
            EXPECT_EQ(log().countContaining(c.logLine), 1) << c.name;
        } else {
            EXPECT_EQ(log().countContaining("reported progress"), 0) << c.name;
            EXPECT_EQ(service_->unanswered(), 1) << c.name;
        }
        // What the service ends up holding depends on the success alone, not on when the answer
        // came: "late" returns false above and is kept all the same.
        const bool kept = c.succeed && c.answer != Answer::Never;
        EXPECT_EQ(log().countContaining(" achievements"), kept ? 1 : 0) << c.name << ": reloaded after a success only";
        EXPECT_EQ(service_->progress().count(id), kept ? 1u : 0u) << c.name;
    }
}

TEST_F(GameCenterTest, ProgressAddsUpAndACompletedAchievementIsNotReportedAgain) {
    clGameCenter& center = clGameCenter::instance();
    EXPECT_TRUE(center.mAddAchievementProgress("ach.walker", 30.0f));
    // Progress is added to what is already held and the sum is reported, not the step: 30 + 30
    // sends 60.
    EXPECT_TRUE(center.mAddAchievementProgress("ach.walker", 30.0f));
    ASSERT_NE(center.mGetAchievement("ach.walker"), nullptr);
    EXPECT_DOUBLE_EQ(center.mGetAchievement("ach.walker")->percent, 60.0);
    EXPECT_FALSE(center.mIsAchievementComplete("ach.walker"));
    // 60 + 50 would be 110; the service is sent 100.
    EXPECT_TRUE(center.mAddAchievementProgress("ach.walker", 50.0f));  // held to 100
    EXPECT_TRUE(center.mIsAchievementComplete("ach.walker"));
    EXPECT_THAT(reports(), testing::ElementsAre("achievement ach.walker 30", "achievement ach.walker 60",
                                                "achievement ach.walker 100"));
    // Complete: true at once, nothing reported.
    EXPECT_TRUE(center.mReportAchievementProgress("ach.walker", 10.0f));
    EXPECT_TRUE(center.mAddAchievementProgress("ach.walker", 5.0f));
    EXPECT_EQ(reports().size(), 3u);
    // One not loaded starts from 0.
    EXPECT_TRUE(center.mAddAchievementProgress("ach.other", 25.0f));
    EXPECT_EQ(reports().back(), "achievement ach.other 25");
    EXPECT_EQ(service_->progress().at("ach.other"), 25.0);
}

TEST_F(GameCenterTest, ScoresAreReportedWhenSignedInAndTheirAnswerIsLogged) {
    clGameCenter& center = clGameCenter::instance();
    center.mReportScore(1234, "board.best");
    EXPECT_EQ(log().countContaining("Reporting score 1234 on leaderboard board.best"), 1);
    EXPECT_EQ(log().countContaining("Reported score successfully"), 1);
    service_->reportScript.succeed = false;
    center.mReportScore(99, "board.best");
    EXPECT_EQ(log().countContaining("WARNING: Failed to report score"), 1);
    // The refused 99 leaves the service's best score as it was.
    EXPECT_EQ(service_->bestScores().at("board.best"), 1234);
}

TEST_F(GameCenterTest, TheWrapperDropsAScoreUntilSignedIn) {
    // Unlike clGameCenter, the wrapper does not sign in on first use. GooglePlaySignIn has to be
    // called, and until it has been answered scores are dropped, not queued: the first 500 is
    // never sent afterwards.
    clGameCenterWrapper& wrapper = clGameCenterWrapper::instance();
    EXPECT_FALSE(wrapper.mIsUserAuthenticated());
    wrapper.mReportScore(500, "ignored");
    EXPECT_TRUE(reports().empty()) << "dropped without a word";
    EXPECT_EQ(log().warningCount() + log().errorCount(), 0);

    service_->signInScript.answer = Answer::Late;
    // The action waiting for the sign-in is set before it starts and is back to GOOGLE_ACTION_NONE
    // once the sign-in has succeeded.
    wrapper.googlePlayActionRequestType = clGameCenterWrapper::GOOGLE_ACTION_LEADERBOARD_SHOW;
    wrapper.GooglePlaySignIn();
    EXPECT_FALSE(wrapper.mIsUserAuthenticated());
    steps(1);
    EXPECT_TRUE(wrapper.mIsUserAuthenticated());
    EXPECT_EQ(wrapper.googlePlayActionRequestType, clGameCenterWrapper::GOOGLE_ACTION_NONE);
    wrapper.mReportScore(500, "ignored");
    // The board named by the caller is not used: the score goes to cANDROID_LEADERBOARD_ID.
    EXPECT_THAT(reports(), testing::ElementsAre("score " + clGameCenterWrapper::cANDROID_LEADERBOARD_ID + " 500"));
    EXPECT_EQ(clGameCenterWrapper::cANDROID_LEADERBOARD_ID.size(), 18u);
    EXPECT_EQ(log().countContaining("Game services: best score 500 posted"), 1);
    service_->reportScript.succeed = false;
    wrapper.mReportScore(400, "ignored");
    EXPECT_EQ(log().countContaining("WARNING: Game services: best score 400 not posted: the service said no"), 1);
}

// ---- In the whole game ----

class ScorePostingTest : public test::GameTest {
protected:
    void SetUp() override {
        boot([this](app::SessionOptions& options) {
            auto scripted = std::make_unique<Scripted>();
            service_ = scripted.get();
            // Notes how many saves had been written at the moment a score reaches the service,
            // which is the only way to tell the order of the two afterwards. The profile is looked
            // up when the hook runs, as there is none yet while the options are being filled in.
            service_->onCall = [this](const std::string& call) {
                if (call.rfind("score", 0) == 0) savesAtReport_.push_back(profile()->mSavesWritten());
            };
            options.gameServices = std::move(scripted);
        });
    }
    Scripted* service_ = nullptr;
    std::vector<int> savesAtReport_;
};

TEST_F(ScorePostingTest, TheBestScoreIsPostedAfterTheSaveAtTheEndOfEachRun) {
    // Checked first because the wrapper drops scores while signed out, and the list below would
    // then be empty for another reason.
    ASSERT_TRUE(clGameCenterWrapper::isGooglePlaySignedIn) << "signed in at boot";
    EXPECT_EQ(service_->calls().front(), "signIn");
    clProfileManager* p = profile();
    p->mSetScore(700);
    // Read after mSetScore, so that only a save made by the end of the run can raise the count.
    const int savesBefore = p->mSavesWritten();
    game()->mEventPlayerGameOver();
    ASSERT_EQ(savesAtReport_.size(), 1u);
    EXPECT_GT(savesAtReport_[0], savesBefore) << "posted after the save";
    int previous = 0, current = 0, best = 0;
    bool newBest = false;
    p->mGetScore(previous, current, best, newBest);
    // The expected number is the best score read back from the profile, which need not be the
    // score of this run.
    EXPECT_EQ(service_->calls().back(), "score " + clGameCenterWrapper::cANDROID_LEADERBOARD_ID + " " + std::to_string(best));
    EXPECT_EQ(service_->bestScores().at(clGameCenterWrapper::cANDROID_LEADERBOARD_ID), best);
}

}  // namespace
