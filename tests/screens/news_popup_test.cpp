// The news popup in the whole game: the second launch fetches the picture from a server on
// 127.0.0.1 and the camp offers it once, showing the served picture; "get now!" opens the
// picture's store link and nothing else, "later" opens nothing.
#include <gtest/gtest.h>

#include "app/bot/bot.h"
#include "engine/backends/curl/curl_web.h"
#include "engine/backends/links.h"
#include "engine/sprite_renderer.h"
#include "game_fixture.h"
#include "http_test_server.h"
#include "screens/popups/popup_newsfeed.h"
#include "services/news_manager.h"
#include "run/engine.h"
#include "services/news_pictures.h"

namespace {

using Route = test::HttpTestServer::Route;

// Runs the whole game against a local HTTP server and records in opened_ every link it asks to
// open, so a test can compare the exact list. A test first calls serve() to put a picture on the
// server, then launch() to boot. The launch count carries over from one launch() to the next, so
// the popup is only awaited after the second. From there newsPopup() finds the popup, and the test
// taps a button or lets the bot play.
class NewsPopupTest : public test::GameTest {
protected:
    void SetUp() override {
        engine::backends::setLinkOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    // The order matters: session_ belongs to the base class and would otherwise outlive server_
    // and opened_, which are destroyed before it. The opener captures this, so it is removed once
    // no session can call it.
    void TearDown() override {
        session_.reset();
        engine::backends::setLinkOpener(nullptr);
    }
    void launch() {
        boot([this](app::SessionOptions& options) {
            options.web = std::make_unique<engine::backends::curl::CurlWeb>();
            options.newsUrl = server_.url("/news");
        });
    }
    // The links are built into the picture's own bytes, so a test chooses what "get now!" opens by
    // choosing the picture served.
    void serve(const std::string& androidLink) {
        server_.route("/news/nf_0.jpg",
                      Route::reply(200, "image/jpeg",
                                   test::asText(test::newsPicture("https://apps.example/ios/1", androidLink, 1, 320, 240))));
    }
    // Null means either no popup manager yet or no news among its popups, so until() can poll this
    // while the game boots. The list owns the popup: look it up again after running frames.
    clPopupNewsfeed* newsPopup() {
        clPopupManager* manager = popups();
        if (!manager) return nullptr;
        for (const auto& popup : manager->popupList) {
            if (auto* news = dynamic_cast<clPopupNewsfeed*>(popup.get())) return news;
        }
        return nullptr;
    }
    int popupsOpen() { return popups() ? static_cast<int>(popups()->popupList.size()) : 0; }

    test::HttpTestServer server_;
    std::vector<std::string> opened_;
};

TEST_F(NewsPopupTest, TheSecondLaunchOffersTheServedPictureOnceAndGetNowOpensItsLink) {
    serve("market://details?id=example.other.game");
    launch();
    steps(180);
    EXPECT_TRUE(server_.requests().empty()) << "the first launch only counts itself";
    EXPECT_EQ(newsPopup(), nullptr);

    launch();
    ASSERT_TRUE(until([&] { return newsPopup() != nullptr; }, 600)) << "no news popup on the second launch";
    // Comparing the whole list also fails on a repeated or additional request.
    EXPECT_EQ(server_.requests(), std::vector<std::string>{"/news/nf_0.jpg"});
    clNewsManager* news = clGameRefs::pNewsManager.get();
    ASSERT_NE(news, nullptr);
    steps(30);
    clPopupNewsfeed* popup = newsPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->newsFeedImage);
    // Without this check, two empty handles would pass the comparison below.
    EXPECT_NE(news->pPicture, engine::kNoTexture);
    EXPECT_EQ(popup->newsFeedImage->texture, news->pPicture) << "the served picture, as read";
    EXPECT_EQ(popup->newsFeedImage->color, engine::Color::white());

    tap(popup->buttonA.get());
    steps(40);
    EXPECT_EQ(opened_, std::vector<std::string>{"market://details?id=example.other.game"});
    EXPECT_EQ(newsPopup(), nullptr);
    // Offered once in a launch: back on the camp, nothing comes again.
    steps(240);
    EXPECT_EQ(newsPopup(), nullptr);
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(NewsPopupTest, LaterOpensNothing) {
    serve("https://store.example/apps/other-game");
    launch();
    // The first launch only counts itself; this one brings the popup.
    launch();
    ASSERT_TRUE(until([&] { return newsPopup() != nullptr; }, 600));
    steps(30);
    tap(newsPopup()->buttonB.get());
    steps(40);
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(newsPopup(), nullptr);
}

TEST_F(NewsPopupTest, TheBotSaysLaterAndGoesOnToPlay) {
    serve("market://details?id=example.other.game");
    launch();
    launch();
    ASSERT_TRUE(until([&] { return newsPopup() != nullptr; }, 600));
    auto bot = std::make_shared<app::Bot>();
    // The callback shares ownership of the bot, which keeps it alive for as long as the input
    // source is installed.
    session_->runtime().setInputSource([bot](engine::Input& input) { (*bot)(input); });
    ASSERT_TRUE(until([&] { return newsPopup() == nullptr; }, 600)) << "the bot left the news open";
    EXPECT_TRUE(opened_.empty()) << "no store opened";
    EXPECT_TRUE(until([&] { return clGameRefs::pEngine.pScript != nullptr; }, 3000)) << "and then it went on a trip";
}

TEST_F(NewsPopupTest, APictureOfThisGameOrWithAnUnsafeLinkIsNeverOffered) {
    for (const std::string& link : std::vector<std::string>{clNewsManager::stSettings{}.pOwnStoreURL, "http://store.example/x",
                                                             "javascript:alert(1)", "file:///etc/passwd"}) {
        serve(link);
        // Four links at two launches each make eight launches: the odd ones fetch nothing, the
        // even ones fetch.
        launch();  // a launch that fetches nothing (the count alternates)
        launch();
        steps(240);
        EXPECT_EQ(newsPopup(), nullptr) << link;
        EXPECT_TRUE(opened_.empty()) << link;
        if (link == clNewsManager::stSettings{}.pOwnStoreURL) {
            // One request shows that the picture did arrive, so the missing popup is due to its
            // link and not to a failed fetch.
            EXPECT_EQ(server_.requests().size(), 1u) << "it was fetched, only not offered";
        }
        // Emptied on each pass, so that the count above covers one link only.
        server_.clearRequests();
        if (HasFailure()) return;
    }
}

}  // namespace
