/*
 * Opens a desktop window with an OpenGL ES 3.0 context and turns SDL's events into the game's
 * per-frame input. Events polled between frames change the held state: scancodes, right button,
 * wheel, pointer and touches, with the left mouse button treated as one more finger. Writing the
 * input then hands a snapshot to the game and ages that state, so polling has to come first in a
 * frame and the writing happen once. A tap shorter than a frame is kept until it has been
 * reported. Positions pass through the letterbox, so the game sees coordinates inside its own
 * picture, with y pointing up.
 */
#include "engine/backends/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>

#include "engine/backends/focus.h"

namespace engine::backends::sdl {

using engine::Key;
using engine::Touch;
using engine::TouchPhase;

namespace {
constexpr long long kMouseFinger = -1;  // the left mouse button's touch

// Several scancodes may share one Key, and writeInput treats that Key as down while one of them
// is. Scancodes name places on the keyboard, not letters, so A and D stay side by side on other
// layouts. Keys without a use give nullopt.
std::optional<Key> keyFor(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: return Key::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Crouch;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_F12: return Key::Screenshot;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Accept;
        case SDL_SCANCODE_1:
        case SDL_SCANCODE_KP_1: return Key::Weapon1;
        case SDL_SCANCODE_2:
        case SDL_SCANCODE_KP_2: return Key::Weapon2;
        case SDL_SCANCODE_3:
        case SDL_SCANCODE_KP_3: return Key::Weapon3;
        case SDL_SCANCODE_4:
        case SDL_SCANCODE_KP_4: return Key::Weapon4;
        case SDL_SCANCODE_F3: return Key::DebugOverlay;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: return Key::Dash;
        case SDL_SCANCODE_TAB: return Key::Skip;
        case SDL_SCANCODE_C: return Key::Crowbar;
        case SDL_SCANCODE_G: return Key::GiveUp;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: return Key::Down;
        default: return std::nullopt;
    }
}
}  // namespace

// Reads "1280x720" or "1280X720" as 1280 and 720. Each side has to be 64 to 8192, both ends
// included.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    auto x = text.find_first_of("xX");
    // Refuses a missing separator and an empty side: "x720" has x at 0, and "1280x" has nothing
    // after it.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return std::nullopt;
    int w = 0, h = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto r1 = std::from_chars(begin, begin + x, w);
    auto r2 = std::from_chars(begin + x + 1, end, h);
    // Both numbers must use up their whole side, so "1280x720p" fails because parsing stops at the
    // p. A number too big for an int sets an error code and is refused too.
    if (r1.ec != std::errc{} || r1.ptr != begin + x || r2.ec != std::errc{} || r2.ptr != end) return std::nullopt;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return std::nullopt;
    return std::make_pair(w, h);
}

// True when SDL settled on a driver that shows nothing without having been asked for that very
// one. "offscreen" with no request is true; "offscreen" requested as "offscreen" is false, so a
// deliberate unseen run still works.
bool invisibleVideoDriver(const char* driver, const char* requested) {
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    return !requested || name != requested;
}

// Returns null on failure with the reason in `note`. A note can also come with a working window,
// when only vsync was refused, so callers must test the pointer and not the note.
std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& note) {
    note.clear();
    // Touches come only from finger events and the mouse only from the mouse: no synthesised doubles.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back button then arrives as the AC_BACK key, which keyFor maps to Key::Back,
    // instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Video and the GL driver stay up for the whole process once started: loading a software
    // GL driver again for every window is slow, and its caches live as long as the process anyway.
    static bool videoStarted = false;
    if (!videoStarted) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            note = std::string("No window: ") + SDL_GetError();
            return nullptr;
        }
        // With no display SDL falls back on a driver that shows nothing: the game would play on
        // unseen for ever, so that is no window unless SDL_VIDEODRIVER asked for it.
        if (const char* driver = SDL_GetCurrentVideoDriver(); invisibleVideoDriver(driver, SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
            // The driver's name is copied into the note before the subsystem is shut down, since
            // the string belongs to SDL.
            note = std::string("No display (SDL found only its \"") + driver + "\" video driver)";
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return nullptr;
        }
        // Loaded after video is up and before a window exists, the order SDL asks for. A failure
        // shuts video down again and leaves videoStarted false, so a later open starts from the
        // beginning.
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            note = std::string("No OpenGL library: ") + SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return nullptr;
        }
        videoStarted = true;
    }
    // SDL reads these attributes while creating the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        note = std::string("No window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // The error text is taken before the window is destroyed, as later SDL calls may replace
        // it.
        note = std::string("No OpenGL ES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Refused vsync is not fatal: the window is still returned, with a note. A failure to turn
    // vsync off goes unreported.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
        note = std::string("No vsync: ") + SDL_GetError();
    }
    // The asked-for size fixes the picture's shape. Later resizing changes the letterbox around
    // it, not this ratio.
    float aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
    std::unique_ptr<Window> opened(new Window(window, context, aspect));
    opened->followFocus_ = options.followFocus;
    return opened;
}

// Takes ownership of both handles, which the destructor releases. Sizes are read at once so that
// toGame and writeInput have a letterbox before the first resize event.
Window::Window(SDL_Window* window, void* context, float aspect) : window_(window), context_(context), aspect_(aspect) {
    refreshSize();
}

Window::~Window() {
    // The context goes before the window it was made for. SDL's video itself stays up for the next
    // window.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
}

// The window's size is in the points mouse events use, the drawable's in real pixels; on a
// high-DPI screen they differ. The letterbox is in drawable pixels, so all of these must be
// refreshed together.
void Window::refreshSize() {
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    letterbox_ = engine::fitLetterbox(drawableWidth_, drawableHeight_, aspect_);
}

engine::Vec2 Window::toGame(float windowX, float windowY) const {
    // Window points to drawable pixels (high-DPI), then into the letterbox, then y up.
    float sx = windowWidth_ > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_) : 1.0f;
    float sy = windowHeight_ > 0 ? static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_) : 1.0f;
    float px = windowX * sx - static_cast<float>(letterbox_.x);
    float pyTop = windowY * sy;
    // With a drawable 1200 high, a scale of 2 and a letterbox at y 150 that is 900 high, a click
    // at window y 300 becomes 600 from the top, then 1200 - 600 - 150 = 450, the picture's middle.
    float py = static_cast<float>(drawableHeight_) - pyTop - static_cast<float>(letterbox_.y);
    // A point on the bars beside the picture lands on its nearest edge, so a drag that leaves the
    // picture goes on.
    return {std::clamp(px, 0.0f, static_cast<float>(letterbox_.width)),
            std::clamp(py, 0.0f, static_cast<float>(letterbox_.height))};
}

// `id` is SDL's finger id or kMouseFinger; the game sees the small number kept in fingerIds_. With
// 0 and 1 in use the next finger gets 2, and once 0 has been freed by writeInput the next gets 0.
void Window::touchDown(long long id, engine::Vec2 at) {
    if (!fingerIds_.count(id)) {
        // The smallest free number, as a phone hands out finger ids.
        int next = 0;
        while (std::any_of(fingerIds_.begin(), fingerIds_.end(), [next](const auto& e) { return e.second == next; })) {
            ++next;
        }
        fingerIds_[id] = next;
    }
    TrackedTouch& t = touches_[id];
    t.touch = Touch{fingerIds_[id], TouchPhase::Began, at, {}};
    // The first delta is counted from here, so movement before the first report is not lost.
    t.reportedPosition = at;
    t.endPending = false;
}

void Window::touchMove(long long id, engine::Vec2 at) {
    auto it = touches_.find(id);
    if (it == touches_.end() || it->second.endPending) return;
    it->second.touch.position = at;
    // A new finger that moves before its first report stays Began, or the game would never see it
    // start.
    if (it->second.touch.phase != TouchPhase::Began) it->second.touch.phase = TouchPhase::Moved;
}

void Window::touchUp(long long id, engine::Vec2 at, bool canceled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.touch.position = at;
    // A finger lifted before the game saw it is reported as Began this frame, and writeInput turns
    // it into Ended for the next.
    if (it->second.touch.phase == TouchPhase::Began) {
        it->second.endPending = true;
    } else {
        it->second.touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

// The tapped flag outlives the release: a key pressed and let go between two frames still reads as
// down for one frame.
void Window::setKey(int scancode, bool down) {
    if (scancode < 0 || scancode >= static_cast<int>(scancodesHeld_.size())) return;
    scancodesHeld_[static_cast<std::size_t>(scancode)] = down;
    if (down) scancodesTapped_[static_cast<std::size_t>(scancode)] = true;
}

// Runs when the window loses focus or is minimised, and when the app goes to the background. More
// than one of these may arrive for the same departure, so it has to bear being repeated.
void Window::loseFocus() {
    // Nothing stays held while the game is away: the release events would never come.
    std::fill(scancodesHeld_.begin(), scancodesHeld_.end(), false);
    std::fill(scancodesTapped_.begin(), scancodesTapped_.end(), false);
    rightButtonHeld_ = rightButtonTapped_ = false;
    for (auto& [id, t] : touches_) {
        // A finger not yet reported still gets its Began, then an end a frame later; the others
        // are cancelled at once.
        if (t.touch.phase == TouchPhase::Began) {
            t.endPending = true;
        } else {
            t.touch.phase = TouchPhase::Canceled;
        }
    }
    focused_ = false;
    if (followFocus_) engine::backends::reportFocus(false);
}

void Window::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quitRequested_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: loseFocus(); break;
        case SDL_APP_DIDENTERFOREGROUND:
            focused_ = true;
            if (followFocus_) engine::backends::reportFocus(true);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                loseFocus();
            } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                pointerInside_ = false;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focused_ = true;
                if (followFocus_) engine::backends::reportFocus(true);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                refreshSize();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: setKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as 0 to 1 of the window, so they are scaled to window
            // points before toGame, which expects those.
            engine::Vec2 at = toGame(e.tfinger.x * static_cast<float>(windowWidth_),
                                       e.tfinger.y * static_cast<float>(windowHeight_));
            long long id = static_cast<long long>(e.tfinger.fingerId);
            if (id == kMouseFinger) id = kMouseFinger - 1;  // keep the mouse's id its own
            if (e.type == SDL_FINGERDOWN) touchDown(id, at);
            else if (e.type == SDL_FINGERMOTION) touchMove(id, at);
            else touchUp(id, at, false);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes up from touches are skipped, as the finger events
            // already cover them.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_RIGHT) {
                rightButtonHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
                if (rightButtonHeld_) rightButtonTapped_ = true;
                break;
            }
            if (e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                touchDown(kMouseFinger, toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            } else {
                touchUp(kMouseFinger, toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), false);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Turns add up until writeInput takes them. A flipped ("natural") wheel has its sign
            // turned back, so a y of -1 counts as +1.
            wheel_ += static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer_ = toGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            pointerInside_ = true;
            // The pointer follows every real mouse motion, but the mouse's touch moves only while
            // the left button is down.
            if (!(e.motion.state & SDL_BUTTON_LMASK)) break;
            touchMove(kMouseFinger, toGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        default: break;
    }
}

void Window::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
}

void Window::writeInput(engine::Input& input) {
    input.setScreenSize(letterbox_.width, letterbox_.height);
    frameTouches_.clear();
    for (auto& [id, t] : touches_) {
        // Movement since the last report, however many motion events came between: from x 100 to
        // 130 and on to 150 gives one delta of 50.
        t.touch.deltaPosition = {t.touch.position.x - t.reportedPosition.x, t.touch.position.y - t.reportedPosition.y};
        t.reportedPosition = t.touch.position;
        frameTouches_.push_back(t.touch);
    }
    // Fingers in the order they went down, as the game reads "the first touch".
    std::sort(frameTouches_.begin(), frameTouches_.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    input.setTouches(frameTouches_);
    // The resting mouse, for hover: only while no button is down (a held button is a finger).
    input.setPointer(pointerInside_ && !touches_.count(kMouseFinger), pointer_);
    input.setWheel(wheel_);
    wheel_ = 0.0f;
    // Gathered per Key before anything is sent, so releasing A while the left arrow is still down
    // keeps Key::Left held.
    bool held[static_cast<int>(Key::Count)] = {};
    for (int sc = 0; sc < static_cast<int>(scancodesHeld_.size()); ++sc) {
        const auto i = static_cast<std::size_t>(sc);
        const bool down = scancodesHeld_[i] || scancodesTapped_[i];
        scancodesTapped_[i] = false;
        if (!down) continue;
        if (auto key = keyFor(sc)) held[static_cast<int>(*key)] = true;
    }
    if (rightButtonHeld_ || rightButtonTapped_) held[static_cast<int>(Key::Crouch)] = true;
    rightButtonTapped_ = false;
    // The letter A steers and is also the store pictures' key.
    held[static_cast<int>(Key::StoreShot)] = scancodesHeld_[SDL_SCANCODE_A];
    // Sends the keys that are up as well, which is how the game learns of a release.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) input.setKey(static_cast<Key>(k), held[k]);
    // Age what the game has seen: ended fingers go, lifted-while-new ones end next frame.
    for (auto it = touches_.begin(); it != touches_.end();) {
        Touch& t = it->second.touch;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // Frees the finger's number for the next touchDown. This waits until the end has been
            // handed over above, so that number cannot go to a new finger in the same report.
            fingerIds_.erase(it->first);
            it = touches_.erase(it);
            continue;
        }
        // Began and Moved settle to Stationary until another motion event arrives. A quick tap
        // therefore reads Began, then Ended, and is gone after that second report.
        t.phase = it->second.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
        it->second.endPending = false;
        ++it;
    }
}

// Shows the finished frame; with vsync on, this may wait for the display.
void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine::backends::sdl
