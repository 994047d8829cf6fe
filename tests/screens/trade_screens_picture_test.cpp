// The market's three tabs, the trader with and without a deal, the robbers and the house ad
// card, drawn by the GL renderer in a real window at the phone's size and the tablet's, each
// checked for what a player must see at a glance. SHAMBLE_KEEP_PICTURES=DIR keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "core/game_refs.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/gl/picture_support.h"
#include "engine/backends/sdl/window.h"
#include "flow/game_manager.h"
#include "progression/category_consumables_defs.h"
#include "progression/shop.h"
#include "progression/trip_state.h"
#include "screens/sub_market.h"
#include "services/ad_manager.h"
#include "test_support.h"
#include "ui/house_ad_card.h"
#include "ui/menu_kit.h"
#include "ui/menu_manager.h"
#include "ui/popup_manager.h"

namespace {

using D = clCategoryConsumablesDefs;
using picture::Picture;
using picture::Rgb;

// The window size in pixels, given to each test as its parameter.
struct Size {
    int width, height;
};

// The fixture runs the real game in a real window. Tests set the stock, open screens by calling
// the menu manager, capture a frame and count pixels near a kit colour inside a band of the
// picture. The bands are fractions of the picture, so the same ones serve both sizes.
class TradePictures : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once and keeps the test body from running. Window and
        // session are then still null, which TearDown's resets accept.
        if (!picture::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
        engine::backends::sdl::WindowOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.vsync = false;
        window_ = engine::backends::sdl::Window::open(options);
        ASSERT_TRUE(window_);
        // The renderer comes after the window because it needs the window's GL context to work
        // with.
        auto gl = std::make_unique<engine::backends::gl::GlRenderer>();
        ASSERT_TRUE(gl->ok());
        // The plain pointer is taken before ownership moves to the session. It is needed for the
        // viewport and the captures, and is good only as long as the session lives.
        gl_ = gl.get();
        app::SessionOptions session = test::sessionOptions(save_.path());
        session.renderer = std::move(gl);
        session_ = std::make_unique<app::GameSession>(std::move(session));
        // The window gives the screen's size (and no fingers: the test taps by calling).
        session_->runtime().setInputSource([this](engine::Input& input) { window_->writeInput(input); });
        // Boot to the camp.
        for (int f = 0; f < 1200 && !campIdle(); ++f) step();
        // The boot loop gives up after 1200 frames; this turns a boot that never settled into a
        // failure here, ahead of any picture.
        ASSERT_TRUE(campIdle());
    }
    void TearDown() override {
        // The order matters: the session owns the renderer and reads its input through the window,
        // so it has to go while the window still stands.
        session_.reset();
        window_.reset();
    }
    // Both the game flow and the menu manager must be at rest on the camp. Either may still be
    // null early in the boot, so each is tested before it is read.
    bool campIdle() {
        const auto* game = clGameManager::mRegistered();
        const clMenuManager* menus = clMenuManager::GetInstance();
        return game && game->pPrgCtrl == clGameManager::enPrgCtrl::MainMenu &&
               game->pMainMenu == clGameManager::enMenuCtrl::Idle && menus && menus->IsMenuIdle() &&
               menus->activeSubMenuIndex == clMenuManager::SUB_IDX_MAIN_MENU;
    }
    void step() {
        window_->pollEvents();
        const auto& box = window_->letterbox();
        // The viewport is set again before every frame, so that the drawing follows the window's
        // present drawable size and letterbox.
        gl_->setViewport({window_->drawableWidth(), window_->drawableHeight(), box.x, box.y, box.width, box.height});
        session_->step();
        window_->swap();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    void stock(int slot, int value) { clGameRefs::pShop->mSetProductStock(0, slot, value); }
    // Opens a screen and lets it settle.
    void open(int screen) {
        clMenuManager* menus = clMenuManager::GetInstance();
        menus->RequestMenuIndex(screen);
        // Waits 120 frames at most, so a screen that never arrives cannot hang the test.
        for (int f = 0; f < 120 && !(menus->IsMenuIdle() && menus->activeSubMenuIndex == screen); ++f) step();
        steps(50);  // the springs settle
    }
    // The picture of the next frame, kept when asked for.
    Picture shoot(const std::string& name) {
        // The same frame as in `step`, but with the capture between drawing and swap, because the
        // back buffer's contents are not defined after a swap.
        window_->pollEvents();
        const auto& box = window_->letterbox();
        gl_->setViewport({window_->drawableWidth(), window_->drawableHeight(), box.x, box.y, box.width, box.height});
        session_->step();
        const std::string file = (folder_.path() / (name + ".png")).string();
        EXPECT_TRUE(gl_->capture(file));
        window_->swap();
        Picture p;
        EXPECT_TRUE(picture::load(file, p));
        // The captures go to a scratch folder. When the variable is set, a copy is kept with the
        // width in its name, such as market-front-540.png, so that the two sizes do not overwrite
        // each other, while a later run replaces the old copy.
        if (const char* keep = std::getenv("SHAMBLE_KEEP_PICTURES")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(file,
                                       std::filesystem::path(keep) / (name + "-" + std::to_string(GetParam().width) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return p;
    }
    // Pixels of a kit colour in a band of the picture (normalised, origin bottom-left).
    static int count(const Picture& p, engine::Rect box, engine::Color colour) {
        return p.countHue(box, picture::toRgb(colour), 24);
    }

    test::TempFolder save_;
    picture::ScratchFolder folder_;
    std::unique_ptr<engine::backends::sdl::Window> window_;
    engine::backends::gl::GlRenderer* gl_ = nullptr;
    std::unique_ptr<app::GameSession> session_;
};

// Bands as x, y, width and height in fractions from the bottom left: the lowest fifth, and the
// part from 0.2 up to 0.8, which leaves out the top fifth.
const engine::Rect kBottom{0.0f, 0.0f, 1.0f, 0.2f};
const engine::Rect kMiddle{0.0f, 0.2f, 1.0f, 0.6f};

TEST_P(TradePictures, MarketTabs) {
    stock(D::cSHOP_PRODUCT_GOLD, 57);
    stock(D::cSHOP_PRODUCT_PISTOL_AMMO, 3);
    stock(D::cSHOP_PRODUCT_CLOTHES, 12);
    stock(D::cSHOP_PRODUCT_FOOD, 0);
    open(clMenuManager::SUB_IDX_MARKET);
    auto* market = dynamic_cast<clSubMarket*>(clMenuManager::GetInstance()->mCurrentSubMenu());
    ASSERT_NE(market, nullptr);
    Picture front = shoot("market-front");
    // A blank or evenly filled picture has hardly any spread in brightness, so this catches a
    // screen that drew nothing.
    EXPECT_GT(front.brightnessSpread(), 20.0);
    market->ActivateTab(clSubMarket::cTAB_BUY);
    steps(2);
    Picture buy = shoot("market-buy");
    // Reload buttons (moss) for the weapons below capacity.
    EXPECT_GT(count(buy, kMiddle, clMenuKit::cMOSS), 500);
    market->ActivateTab(clSubMarket::cTAB_SELL);
    steps(2);
    Picture sell = shoot("market-sell");
    // One good to sell (its button live), two greyed.
    EXPECT_GT(count(sell, kMiddle, clMenuKit::cMOSS), 500);
    EXPECT_GT(count(sell, kMiddle, clMenuKit::cSLATE), 1000);
}

TEST_P(TradePictures, TraderWithAndWithoutADeal) {
    stock(D::cSHOP_PRODUCT_GOLD, 150);
    open(clMenuManager::SUB_IDX_TRADE);
    Picture deal = shoot("trade-deal");
    EXPECT_GT(count(deal, kBottom, clMenuKit::cMOSS), 500);  // the deal button
    // The accept key stands in for pressing the deal button; the frames after it give the loot
    // popup time to appear.
    clMenuManager::GetInstance()->mCurrentSubMenu()->mOnAcceptKey();
    steps(40);
    shoot("trade-done-popup");
    clPopupManager::GetInstance()->mOnAcceptKey();  // ok
    steps(40);
    Picture done = shoot("trade-done");
    // The same band held more than 500 pixels of this colour while the deal was open. A few
    // similar pixels are allowed, so the limit is 200 and not zero.
    EXPECT_LT(count(done, kBottom, clMenuKit::cMOSS), 200) << "the deal button went";
    EXPECT_GT(count(done, kMiddle, clMenuKit::cMOSS), 500) << "the stamp";
    // The deal is drawn on arrival, so the screen has to be left and entered again with the goods
    // at 0 before it offers the video.
    open(clMenuManager::SUB_IDX_MAIN_MENU);
    for (int slot : {D::cSHOP_PRODUCT_GOLD, D::cSHOP_PRODUCT_CLOTHES, D::cSHOP_PRODUCT_FOOD, D::cSHOP_PRODUCT_TOOLS}) stock(slot, 0);
    open(clMenuManager::SUB_IDX_TRADE);
    Picture video = shoot("trade-video");
    EXPECT_GT(count(video, kBottom, clMenuKit::cMOSS), 500);
}

TEST_P(TradePictures, RobberyAndTheHouseCard) {
    stock(D::cSHOP_PRODUCT_FOOD, 8);
    // What the robbers take is set before their screen opens. With 8 food they take 2, so the
    // picture shows "-2" and 6 are left.
    clRobbedState::consumableProductToSteal = D::cSHOP_PRODUCT_FOOD;
    open(clMenuManager::SUB_IDX_ROBBED);
    Picture robbed = shoot("robbed");
    EXPECT_GT(count(robbed, kMiddle, clMenuKit::cRUST), 100);  // "-2"
    // Nothing has been pressed yet: the loss is booked by opening the screen, not by answering it.
    EXPECT_EQ(clGameRefs::pShop->mGetProductStock(0, D::cSHOP_PRODUCT_FOOD), 6);

    // The robbers' video: the house card, counting down, then with its close button.
    clMenuManager::GetInstance()->mCurrentSubMenu()->mOnAcceptKey();
    // The card does not show in the same call as the accept key, so it is given up to 30 frames.
    for (int f = 0; f < 30 && !clHouseAdCard::mShowing(); ++f) step();
    ASSERT_NE(clHouseAdCard::mShowing(), nullptr);
    steps(60);
    Picture counting = shoot("house-card");
    EXPECT_GT(counting.brightnessSpread(), 20.0);
    while (clHouseAdCard::mShowing() && !clHouseAdCard::mShowing()->mHasRun()) step();
    steps(2);
    Picture run = shoot("house-card-run");
    // The moss button at the bottom is looked for only after the card has run its time, when it
    // can be closed.
    EXPECT_GT(count(run, kBottom, clMenuKit::cMOSS), 500);  // close
}

// Each size becomes its own set of tests, named after it, such as 540x960.
INSTANTIATE_TEST_SUITE_P(Sizes, TradePictures, ::testing::Values(Size{540, 960}, Size{1536, 2048}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
