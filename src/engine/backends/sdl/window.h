// The desktop window on SDL2: a portrait, resizable, high-DPI window with an OpenGL ES 3.0
// context and vsync, letterboxed so the game always sees its own aspect ratio.
// Input: SDL finger events as touches, the left mouse button as one more finger, keys as
// desktop alternatives; positions in game pixels, origin at the bottom-left, y up.
// Limits: one window; the game area keeps the aspect of the size it was opened with.
// Depends on: SDL2 (video, events), the engine's input and the focus hook.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace engine::backends::sdl {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;  // tests and benchmarks may draw without showing the window
    // Whether the game hears the window losing and regaining the focus (and pauses). Runs whose
    // frames must repeat exactly (fixed steps: tests, pictures) play on when another window on
    // the display takes it.
    bool followFocus = true;
    std::string title = "Shamble Road";
};

using engine::Letterbox;

// "540x960" to its two numbers; nothing for anything else or sizes outside 64..8192.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

// Whether SDL's choice of video driver means there is no display to show a window on: its
// "offscreen" and "dummy" drivers draw where nobody sees, so they count as a display only when
// asked for by name (`requested`, SDL_VIDEODRIVER; may be null).
bool invisibleVideoDriver(const char* driver, const char* requested);

class Window {
public:
    // Nothing when no window or GL ES 3 context can be made, with SDL's reason in `note`; else the
    // window, and in `note` what it goes without (vsync), or nothing. The window comes before
    // the runtime, so it tells its caller rather than the log.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& note);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads every pending event; call once per frame before the frame's input is written.
    void pollEvents();
    // Writes the frame's touches, keys and game size into the input (the runtime's input source).
    void writeInput(engine::Input& input);
    bool quitRequested() const { return quitRequested_; }
    bool hasFocus() const { return focused_; }

    // Drawable size in pixels (larger than the window size on high-DPI screens).
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    const Letterbox& letterbox() const { return letterbox_; }
    void swap();

    SDL_Window* handle() const { return window_; }
    // Feeds one event as if SDL had delivered it (tests drive input through this).
    void handleEvent(const SDL_Event& event);

private:
    Window(SDL_Window* window, void* context, float aspect);
    void refreshSize();
    // Window coordinates (origin top-left) to game pixels (origin bottom-left).
    engine::Vec2 toGame(float windowX, float windowY) const;
    void touchDown(long long id, engine::Vec2 at);
    void touchMove(long long id, engine::Vec2 at);
    void touchUp(long long id, engine::Vec2 at, bool canceled);
    void setKey(int scancode, bool down);
    void loseFocus();

    struct TrackedTouch {
        engine::Touch touch;
        engine::Vec2 reportedPosition;  // where the game last saw it, for deltas
        bool endPending = false;  // lifted in the frame it began: the game still sees it begin
    };
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    float aspect_ = 0.5625f;
    bool followFocus_ = true;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    Letterbox letterbox_;
    std::map<long long, TrackedTouch> touches_;
    std::map<long long, int> fingerIds_;  // SDL's finger ids to small stable numbers
    std::vector<engine::Touch> frameTouches_;
    std::vector<bool> scancodesHeld_ = std::vector<bool>(512, false);
    engine::Vec2 pointer_;
    float wheel_ = 0.0f;  // notches turned since the last frame
    bool pointerInside_ = false;  // the mouse is over the window
    // Went down since the game last looked: a tap pressed and let go between two frames still
    // reaches the game as one frame held.
    std::vector<bool> scancodesTapped_ = std::vector<bool>(512, false);
    bool rightButtonHeld_ = false, rightButtonTapped_ = false;  // the right mouse button crouches
    bool quitRequested_ = false;
    bool focused_ = true;
};

}  // namespace engine::backends::sdl
