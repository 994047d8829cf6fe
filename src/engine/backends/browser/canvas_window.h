// The page's canvas as the game's window: a WebGL 2 context on it (the GL ES 3.0 renderer runs
// on that), drawn at the canvas's CSS size times the device's pixel ratio and letterboxed at
// the game's aspect, following resizes and rotation. Input: the canvas's touches with each
// finger's id, the left mouse button as one more finger, the page's keys as the desktop's
// window maps them; positions in game pixels, origin at the bottom-left, y up. The tab going
// hidden counts as the window losing its focus (the game pauses), its return as regaining it.
// Limits: one canvas ("#canvas"); the page must not scroll or zoom under it (the touches'
// default actions are prevented here, the page's CSS does the rest).
// Depends on: emscripten's HTML5 API (events, WebGL context), the engine's input, touch tracker
// and focus hook.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/letterbox.h"
#include "engine/touch_tracker.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenWheelEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenVisibilityChangeEvent;
struct EmscriptenFocusEvent;

namespace engine::backends::browser {


class CanvasWindow {
public:
    // Nothing when the canvas has no WebGL 2, with the reason in `note`. `followFocus`: the game
    // hears the tab going hidden (runs whose frames must repeat exactly play on).
    static std::unique_ptr<CanvasWindow> open(float aspect, bool followFocus, std::string& note);
    ~CanvasWindow();
    CanvasWindow(const CanvasWindow&) = delete;
    CanvasWindow& operator=(const CanvasWindow&) = delete;

    // Sizes the drawable to the canvas's CSS size times the pixel ratio when either changed;
    // once per frame, before drawing.
    void refreshSize();
    // Writes the frame's touches, keys and game size into the input (the runtime's input source).
    void writeInput(engine::Input& input);
    bool hasFocus() const { return focused_; }
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    const engine::Letterbox& box() const { return box_; }

private:
    CanvasWindow(int context, float aspect, bool followFocus);
    void listen();
    // CSS pixels of the canvas (origin top-left) to game pixels (origin bottom-left).
    engine::Vec2 toGame(double cssX, double cssY) const;
    void setKey(const std::string& code, bool down);
    // `hidden`: the tab went out of sight (else another window took the keys).
    void loseFocus(bool hidden);
    void gainFocus();

    // The HTML5 API's callbacks, by event kind.
    static int onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int onWheel(int type, const EmscriptenWheelEvent* event, void* self);
    static int onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static int onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static int onFocus(int type, const EmscriptenFocusEvent* event, void* self);

    int context_ = 0;
    float aspect_ = 0.5625f;
    bool followFocus_ = true;
    double cssWidth_ = 0.0;
    double cssHeight_ = 0.0;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    engine::Letterbox box_;
    // The page's fingers (its touch ids, and the left mouse button's) between two frames.
    engine::TouchTracker touches_;
    // Keys by the game's key: held now, and went down since the game last looked (a tap
    // pressed and let go between two frames still reaches the game as one frame held).
    std::vector<bool> held_ = std::vector<bool>(static_cast<std::size_t>(engine::Key::Count), false);
    std::vector<bool> tapped_ = std::vector<bool>(static_cast<std::size_t>(engine::Key::Count), false);
    // The physical keys down, each with the game's key it holds (several may hold one).
    std::map<std::string, engine::Key> keysDown_;
    engine::Vec2 pointer_;
    bool pointerInside_ = false;
    float wheel_ = 0.0f;
    bool rightButtonHeld_ = false, rightButtonTapped_ = false;  // the right mouse button crouches
    bool focused_ = true;
};

}  // namespace engine::backends::browser
