// The window's letterbox, its size option and how its events become the game's input.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backends/focus.h"
#include "engine/backends/gl/picture_support.h"
#include "engine/backends/sdl/window.h"

namespace {

using engine::Key;
using engine::TouchPhase;

// SDL's drivers that show nothing count as no display unless they were asked for by name.
TEST(WindowVideoDriver, OffscreenAndDummyAreNoDisplayUnlessAskedFor) {
    struct Case {
        const char* driver;
        const char* requested;
        bool invisible;
    };
    // The request must name the driver alone to count as asking for it: in the list
    // "wayland,offscreen" the offscreen driver is still treated as no display. A null driver is
    // not reported as invisible.
    for (const Case& c : {Case{"x11", nullptr, false}, Case{"wayland", nullptr, false}, Case{"x11", "x11", false},
                          Case{"offscreen", nullptr, true}, Case{"dummy", nullptr, true},
                          Case{"offscreen", "wayland,offscreen", true}, Case{"offscreen", "offscreen", false},
                          Case{"dummy", "dummy", false}, Case{nullptr, nullptr, false}}) {
        EXPECT_EQ(engine::backends::sdl::invisibleVideoDriver(c.driver, c.requested), c.invisible)
            << (c.driver ? c.driver : "(none)") << " asked for " << (c.requested ? c.requested : "(nothing)");
    }
}

TEST(WindowSizeOption, ReadsWidthByHeight) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    // Either case of the x separates the numbers, and the whole text must match, so signs, spaces
    // and a third number are refused. 10x10 and 99999x960 are well formed but fail on their size.
    for (const Case& c : {Case{"540x960", true, 540, 960}, Case{"1080X1920", true, 1080, 1920},
                          Case{"540", false, 0, 0}, Case{"x960", false, 0, 0}, Case{"540x", false, 0, 0},
                          Case{"-540x960", false, 0, 0}, Case{"540x960x3", false, 0, 0}, Case{"10x10", false, 0, 0},
                          Case{"99999x960", false, 0, 0}, Case{"5 40x960", false, 0, 0}, Case{"", false, 0, 0}}) {
        auto size = engine::backends::sdl::parseWindowSize(c.text);
        EXPECT_EQ(size.has_value(), c.ok) << c.text;
        // Looks inside the optional only when it holds a value, so a wrong refusal is reported
        // above instead of reading an empty result.
        if (size && c.ok) {
            EXPECT_EQ(size->first, c.w);
            EXPECT_EQ(size->second, c.h);
        }
    }
}

// Feeds hand-made SDL events straight to a real window and reads what reaches the game's input.
// The expected positions rest on the default game area of 540 by 960, with y counted from the
// bottom.
class WindowInput : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, but TearDown still runs, so it must
        // not rely on window_.
        if (!picture::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
        std::string note;
        window_ = engine::backends::sdl::Window::open({}, note);
        ASSERT_TRUE(window_) << note;
        // Drained here so that startup events do not mix with the ones a test sends.
        window_->pollEvents();  // whatever the window manager says at start
    }
    // Focus is kept outside the window, behind free functions, so a test that loses it must hand
    // it back for the tests that follow.
    void TearDown() override { engine::backends::reportFocus(true); }

    void send(const SDL_Event& e) { window_->handleEvent(e); }
    // One game frame: input_ starts afresh, then takes what the window gathered from the events
    // sent since the last call. Without this call a sent press or touch is not visible in input_.
    void frame() {
        input_.beginFrame();
        window_->writeInput(input_);
    }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the fields filled in must be those of the member that belongs
        // to the type. Motion carries a mask of the held buttons, a click the single button that
        // changed.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    static SDL_Event key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // Only the scancode is filled in, so the mapping has to work from the key's place on the
        // keyboard and not from its symbol.
        e.key.keysym.scancode = code;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1 with y pointing down,
    // unlike the mouse's whole window coordinates.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    std::unique_ptr<engine::backends::sdl::Window> window_;
    engine::Input input_;
};

TEST_F(WindowInput, LeftMouseIsOneFingerWithYUp) {
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    frame();
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(input_.touch(0).position.x, 100.0f);
    // Flipped from the top to the bottom: 960 - 200 = 760. The later move from 200 up to 180
    // therefore gives a delta of +20.
    EXPECT_FLOAT_EQ(input_.touch(0).position.y, 760.0f);
    frame();
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Stationary);
    send(mouse(SDL_MOUSEMOTION, 130, 180));
    frame();
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(input_.touch(0).deltaPosition.x, 30.0f);
    EXPECT_FLOAT_EQ(input_.touch(0).deltaPosition.y, 20.0f);
    send(mouse(SDL_MOUSEBUTTONUP, 130, 180));
    frame();
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Ended);
    // An ended touch is shown for one frame and is gone in the next.
    frame();
    EXPECT_EQ(input_.touchCount(), 0);
}

TEST_F(WindowInput, ATapWithinOneFrameStillBeginsBeforeItEnds) {
    send(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    send(mouse(SDL_MOUSEBUTTONUP, 10, 10));
    // Both events are already in, yet this frame shows only the beginning; the end is held back so
    // that the game sees each phase.
    frame();
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Began);
    frame();
    ASSERT_EQ(input_.touchCount(), 1);
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowInput, FingersGetSmallIdsInTheOrderTheyWentDown) {
    send(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    send(finger(SDL_FINGERDOWN, 42, 0.75f, 0.25f));
    frame();
    ASSERT_EQ(input_.touchCount(), 2);
    EXPECT_EQ(input_.touch(0).fingerId, 0);
    // 0.25 * 540 = 135 across, and (1 - 0.5) * 960 = 480 up. The second finger's y is (1 - 0.25) *
    // 960 = 720.
    EXPECT_FLOAT_EQ(input_.touch(0).position.x, 135.0f);
    EXPECT_FLOAT_EQ(input_.touch(0).position.y, 480.0f);
    EXPECT_EQ(input_.touch(1).fingerId, 1);
    EXPECT_FLOAT_EQ(input_.touch(1).position.y, 720.0f);
    send(finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    // The first frame reports the end and the second drops the touch, which frees number 0.
    frame();
    frame();
    ASSERT_EQ(input_.touchCount(), 1);
    // A new finger takes the freed number.
    send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    frame();
    ASSERT_EQ(input_.touchCount(), 2);
    // The new finger is listed ahead of the one still down, so the touches are ordered by number
    // and not by age.
    EXPECT_EQ(input_.touch(0).fingerId, 0);
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Began);
}

TEST_F(WindowInput, TheMouseWheelIsReadForOneFrameInNotches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    send(e);
    e.wheel.y = 1;
    send(e);
    frame();
    // -2 + 1 = -1.
    EXPECT_FLOAT_EQ(input_.wheel(), -1.0f);  // the frame's turns add up
    frame();
    EXPECT_FLOAT_EQ(input_.wheel(), 0.0f);  // and are read once
    e.wheel.y = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: the same turn of the hand
    send(e);
    frame();
    EXPECT_FLOAT_EQ(input_.wheel(), -1.0f);
}

TEST_F(WindowInput, KeysMapToTheDesktopAlternatives) {
    struct Case {
        SDL_Scancode code;
        Key key;
        Key also = Key::Count;  // a second key the same one gives, or none
    };
    for (const Case& c : {Case{SDL_SCANCODE_LEFT, Key::Left}, Case{SDL_SCANCODE_A, Key::Left, Key::StoreShot},
                          Case{SDL_SCANCODE_RIGHT, Key::Right}, Case{SDL_SCANCODE_D, Key::Right},
                          Case{SDL_SCANCODE_SPACE, Key::Crouch}, Case{SDL_SCANCODE_ESCAPE, Key::Back},
                          Case{SDL_SCANCODE_AC_BACK, Key::Back}, Case{SDL_SCANCODE_F12, Key::Screenshot},
                          Case{SDL_SCANCODE_F3, Key::DebugOverlay}, Case{SDL_SCANCODE_UP, Key::Dash},
                          Case{SDL_SCANCODE_W, Key::Dash}, Case{SDL_SCANCODE_TAB, Key::Skip},
                          Case{SDL_SCANCODE_C, Key::Crowbar}, Case{SDL_SCANCODE_G, Key::GiveUp},
                          Case{SDL_SCANCODE_DOWN, Key::Down}, Case{SDL_SCANCODE_S, Key::Down}}) {
        send(key(c.code, true));
        frame();
        EXPECT_TRUE(input_.keyPressed(c.key)) << SDL_GetScancodeName(c.code);
        // Goes through every key so that a scancode that also sets an unrelated one is caught; A
        // is the case that gives two.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
            EXPECT_EQ(input_.keyHeld(static_cast<Key>(k)), static_cast<Key>(k) == c.key || static_cast<Key>(k) == c.also)
                << SDL_GetScancodeName(c.code) << " " << k;
        }
        // With no new event the key stays held, but the press itself belongs to the first frame
        // alone.
        frame();
        EXPECT_TRUE(input_.keyHeld(c.key));
        EXPECT_FALSE(input_.keyPressed(c.key));
        // The release also clears the key before the next case, whose check expects nothing else
        // to be held.
        send(key(c.code, false));
        frame();
        EXPECT_FALSE(input_.keyHeld(c.key));
        EXPECT_TRUE(input_.keyReleased(c.key));
    }
    // Two keys for one action: letting go of one keeps it held.
    send(key(SDL_SCANCODE_LEFT, true));
    send(key(SDL_SCANCODE_A, true));
    send(key(SDL_SCANCODE_LEFT, false));
    frame();
    EXPECT_TRUE(input_.keyHeld(Key::Left));
}

TEST_F(WindowInput, LosingFocusIsReportedAndLetsGoOfEverything) {
    // Other tests' windows on the same display may have taken the focus already: start in front.
    engine::backends::reportFocus(true);
    std::vector<bool> reports;
    // The handler writes to a local vector by reference, so it has to be removed before the vector
    // goes out of scope.
    int id = engine::backends::addFocusHandler([&](bool focused) { reports.push_back(focused); });
    send(key(SDL_SCANCODE_SPACE, true));
    send(mouse(SDL_MOUSEBUTTONDOWN, 50, 50));
    frame();
    // A second frame takes the touch past its beginning, so the loss of focus meets a finger that
    // is already resting.
    frame();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    send(lost);
    send(lost);  // repeats are not news
    frame();
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_FALSE(engine::backends::hasFocus());
    EXPECT_FALSE(input_.keyHeld(Key::Crouch));
    ASSERT_EQ(input_.touchCount(), 1);
    // Canceled and not Ended, so the game can tell a touch that was taken away from one that was
    // lifted.
    EXPECT_EQ(input_.touch(0).phase, TouchPhase::Canceled);
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    send(gained);
    // No frame() comes between the event and this check: the handlers are called while the event
    // is handled.
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    engine::backends::removeFocusHandler(id);
}

// A fixed-step window (tests, pictures) plays on when another window on the display takes the
// focus: the game never hears of it, so its frames repeat exactly.
TEST_F(WindowInput, AWindowThatDoesNotFollowTheFocusNeverReportsIt) {
    std::string note;
    engine::backends::sdl::WindowOptions options;
    options.followFocus = false;
    auto steady = engine::backends::sdl::Window::open(options, note);
    ASSERT_TRUE(steady) << note;
    steady->pollEvents();
    // Set before the handler is added, so a change made here is not counted among the reports.
    engine::backends::reportFocus(true);
    std::vector<bool> reports;
    int id = engine::backends::addFocusHandler([&](bool focused) { reports.push_back(focused); });
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    steady->handleEvent(lost);
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    steady->handleEvent(gained);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(engine::backends::hasFocus());
    engine::backends::removeFocusHandler(id);
}

TEST_F(WindowInput, ResizingKeepsTheAspectAndMapsTouchesIntoTheGameArea) {
    SDL_SetWindowSize(window_->handle(), 800, 600);
    // A resize may take effect later, so this waits up to 50 * 10 ms. The event sent by hand has
    // zero for its own size, so the 800 must be read from elsewhere.
    for (int i = 0; i < 50 && window_->drawableWidth() != 800; ++i) {
        SDL_Delay(10);
        window_->pollEvents();
        SDL_Event changed{};
        changed.type = SDL_WINDOWEVENT;
        changed.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        send(changed);
    }
    ASSERT_EQ(window_->drawableWidth(), 800);
    // The full height of 600 allows a width of 600 * 540 / 960 = 337.5, rounded to 338, and leaves
    // a bar of (800 - 338) / 2 = 231 on each side.
    EXPECT_EQ(window_->letterbox(), (engine::Letterbox{231, 0, 338, 600}));
    // A click on the left bar lands on the game area's left edge; one inside is offset by the bar.
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 300));
    frame();
    EXPECT_FLOAT_EQ(input_.touch(0).position.x, 0.0f);
    send(mouse(SDL_MOUSEBUTTONUP, 100, 300));
    // Two frames let the first touch end and vanish, so touch(0) below is the new click.
    frame();
    frame();
    send(mouse(SDL_MOUSEBUTTONDOWN, 331, 100));
    frame();
    // 331 - 231 = 100 across and 600 - 100 = 500 up.
    EXPECT_FLOAT_EQ(input_.touch(0).position.x, 100.0f);
    EXPECT_FLOAT_EQ(input_.touch(0).position.y, 500.0f);
    // The game is told the size of its own area, not the 800 of the window.
    EXPECT_EQ(input_.screenWidth(), 338);
    EXPECT_EQ(input_.screenHeight(), 600);
}

}  // namespace
