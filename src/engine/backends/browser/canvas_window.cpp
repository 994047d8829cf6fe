#include "engine/backends/browser/canvas_window.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/backends/focus.h"

namespace engine::backends::browser {

using engine::Key;

namespace {
constexpr const char* kCanvas = "#canvas";
constexpr long long kMouseFinger = -1;  // the left mouse button's touch; the page's ids are >= 0

// The page's key codes (KeyboardEvent.code: the key's place, whatever the layout prints on it),
// as the desktop window maps its scancodes.
std::optional<Key> keyFor(std::string_view code) {
    struct Entry {
        std::string_view code;
        Key key;
    };
    static constexpr Entry kKeys[] = {
        {"ArrowLeft", Key::Left},     {"KeyA", Key::Left},         {"ArrowRight", Key::Right},
        {"KeyD", Key::Right},         {"Space", Key::Crouch},      {"Escape", Key::Back},
        {"BrowserBack", Key::Back},   {"F12", Key::Screenshot},    {"Enter", Key::Accept},
        {"NumpadEnter", Key::Accept}, {"Digit1", Key::Weapon1},    {"Numpad1", Key::Weapon1},
        {"Digit2", Key::Weapon2},     {"Numpad2", Key::Weapon2},   {"Digit3", Key::Weapon3},
        {"Numpad3", Key::Weapon3},    {"Digit4", Key::Weapon4},    {"Numpad4", Key::Weapon4},
        {"F3", Key::DebugOverlay},    {"ArrowUp", Key::Dash},      {"KeyW", Key::Dash},
        {"Tab", Key::Skip},           {"KeyC", Key::Crowbar},      {"KeyG", Key::GiveUp},
        {"ArrowDown", Key::Down},     {"KeyS", Key::Down},
    };
    for (const Entry& e : kKeys) {
        if (e.code == code) return e.key;
    }
    return std::nullopt;
}
}  // namespace

std::unique_ptr<CanvasWindow> CanvasWindow::open(float aspect, bool followFocus, std::string& note) {
    note.clear();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    // Kept so the renderer can read the finished frame back (pictures, F12).
    attributes.preserveDrawingBuffer = EM_TRUE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        note = "No WebGL 2 on this page's canvas (error " + std::to_string(static_cast<long>(context)) + ")";
        return nullptr;
    }
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        note = "The canvas's WebGL 2 context cannot be made current";
        emscripten_webgl_destroy_context(context);
        return nullptr;
    }
    std::unique_ptr<CanvasWindow> window(new CanvasWindow(static_cast<int>(context), aspect, followFocus));
    window->listen();
    return window;
}

CanvasWindow::CanvasWindow(int context, float aspect, bool followFocus)
    : context_(context), aspect_(aspect), followFocus_(followFocus) {
    refreshSize();
}

CanvasWindow::~CanvasWindow() {
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseleave_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_wheel_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_webgl_destroy_context(context_);
}

void CanvasWindow::listen() {
    em_touch_callback_func touch = &CanvasWindow::onTouch;
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, touch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, touch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, touch);
    em_mouse_callback_func mouse = &CanvasWindow::onMouse;
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, mouse);
    // A drag that leaves the canvas still ends where the button comes up.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, mouse);
    emscripten_set_mouseleave_callback(kCanvas, this, EM_TRUE, mouse);
    emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, &CanvasWindow::onWheel);
    em_key_callback_func key = &CanvasWindow::onKey;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, key);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &CanvasWindow::onVisibility);
    em_focus_callback_func blur = &CanvasWindow::onFocus;
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, blur);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, blur);
}

void CanvasWindow::refreshSize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    cssWidth_ = cssWidth;
    cssHeight_ = cssHeight;
    if (width == drawableWidth_ && height == drawableHeight_) return;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    drawableWidth_ = width;
    drawableHeight_ = height;
    box_ = engine::fitLetterbox(drawableWidth_, drawableHeight_, aspect_);
}

engine::Vec2 CanvasWindow::toGame(double cssX, double cssY) const {
    // CSS pixels to drawable pixels, then into the letterbox, then y up.
    const double sx = cssWidth_ > 0.0 ? drawableWidth_ / cssWidth_ : 1.0;
    const double sy = cssHeight_ > 0.0 ? drawableHeight_ / cssHeight_ : 1.0;
    const float px = static_cast<float>(cssX * sx) - static_cast<float>(box_.x);
    const float py = static_cast<float>(drawableHeight_) - static_cast<float>(cssY * sy) - static_cast<float>(box_.y);
    return {std::clamp(px, 0.0f, static_cast<float>(box_.width)), std::clamp(py, 0.0f, static_cast<float>(box_.height))};
}

void CanvasWindow::setKey(const std::string& code, bool down) {
    if (down) {
        const std::optional<Key> key = keyFor(code);
        if (!key) return;
        keysDown_[code] = *key;
        tapped_[static_cast<std::size_t>(*key)] = true;
    } else {
        keysDown_.erase(code);
    }
    std::fill(held_.begin(), held_.end(), false);
    for (const auto& [name, key] : keysDown_) held_[static_cast<std::size_t>(key)] = true;
}

void CanvasWindow::loseFocus(bool hidden) {
    // Nothing stays held while the game is away: the keys' and the mouse's releases go to the
    // window in front. The page's fingers end by the browser's own touchcancel while it stays
    // shown; a hidden page hears nothing more, so they end here.
    keysDown_.clear();
    std::fill(held_.begin(), held_.end(), false);
    std::fill(tapped_.begin(), tapped_.end(), false);
    rightButtonHeld_ = rightButtonTapped_ = false;
    if (hidden) touches_.cancelAll();
    else touches_.up(kMouseFinger, pointer_, true);
    if (!focused_) return;
    focused_ = false;
    if (followFocus_) engine::backends::reportFocus(false);
}

void CanvasWindow::gainFocus() {
    if (focused_) return;
    focused_ = true;
    if (followFocus_) engine::backends::reportFocus(true);
}

int CanvasWindow::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto* window = static_cast<CanvasWindow*>(self);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& p = e->touches[i];
        if (!p.isChanged) continue;
        const engine::Vec2 at = window->toGame(static_cast<double>(p.targetX), static_cast<double>(p.targetY));
        const long long id = static_cast<long long>(p.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) window->touches_.down(id, at);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) window->touches_.move(id, at);
        else window->touches_.up(id, at, type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
    }
    // Taken: the page neither scrolls nor zooms, and makes no mouse events of the touches.
    return EM_TRUE;
}

int CanvasWindow::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto* window = static_cast<CanvasWindow*>(self);
    const engine::Vec2 at = window->toGame(static_cast<double>(e->targetX), static_cast<double>(e->targetY));
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e->button == 2) {
                window->rightButtonHeld_ = window->rightButtonTapped_ = true;
            } else if (e->button == 0) {
                window->touches_.down(kMouseFinger, at);
            }
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (e->button == 2) window->rightButtonHeld_ = false;
            else if (e->button == 0) window->touches_.up(kMouseFinger, at);
            return EM_FALSE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: {
            // Over the canvas or not, measured against it: the document's events name it too.
            const bool inside = e->targetX >= 0 && e->targetY >= 0 && e->targetX < window->cssWidth_ &&
                                e->targetY < window->cssHeight_;
            window->pointer_ = at;
            window->pointerInside_ = inside;
            if (e->buttons & 1) window->touches_.move(kMouseFinger, at);
            return EM_FALSE;
        }
        case EMSCRIPTEN_EVENT_MOUSELEAVE: window->pointerInside_ = false; return EM_FALSE;
        default: return EM_FALSE;
    }
}

int CanvasWindow::onWheel(int /*type*/, const EmscriptenWheelEvent* e, void* self) {
    auto* window = static_cast<CanvasWindow*>(self);
    // Notches as the desktop counts them: one per line (or 100 pixels) turned, up positive.
    double notches = e->deltaY;
    if (e->deltaMode == DOM_DELTA_PIXEL) notches /= 100.0;
    else if (e->deltaMode == DOM_DELTA_PAGE) notches *= 3.0;
    window->wheel_ -= static_cast<float>(notches);
    return EM_TRUE;
}

int CanvasWindow::onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto* window = static_cast<CanvasWindow*>(self);
    const std::string code = e->code;
    const std::optional<Key> key = keyFor(code);
    if (!key) return EM_FALSE;
    // Held keys repeat; the game wants the first press only.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat) return EM_TRUE;
    window->setKey(code, type == EMSCRIPTEN_EVENT_KEYDOWN);
    // The page keeps the browser's own F12 (its developer tools); the game's keys are taken
    // (Space and the arrows would scroll, Tab would move the page's focus).
    return *key == Key::Screenshot ? EM_FALSE : EM_TRUE;
}

int CanvasWindow::onVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto* window = static_cast<CanvasWindow*>(self);
    if (e->hidden) window->loseFocus(true);
    else window->gainFocus();
    return EM_FALSE;
}

int CanvasWindow::onFocus(int type, const EmscriptenFocusEvent* /*event*/, void* self) {
    auto* window = static_cast<CanvasWindow*>(self);
    // Another window in front counts as on the desktop; the keys held are let go either way.
    if (type == EMSCRIPTEN_EVENT_BLUR) window->loseFocus(false);
    else window->gainFocus();
    return EM_FALSE;
}

void CanvasWindow::writeInput(engine::Input& input) {
    input.setScreenSize(box_.width, box_.height);
    input.setTouches(touches_.frame());
    // The resting mouse, for hover: only while no button is down (a held button is a finger).
    input.setPointer(pointerInside_ && !touches_.isDown(kMouseFinger), pointer_);
    input.setWheel(wheel_);
    wheel_ = 0.0f;
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        const auto i = static_cast<std::size_t>(k);
        bool down = held_[i] || tapped_[i];
        if (static_cast<Key>(k) == Key::Crouch && (rightButtonHeld_ || rightButtonTapped_)) down = true;
        // The letter A steers and is also the store pictures' key (held only).
        if (static_cast<Key>(k) == Key::StoreShot) down = keysDown_.count("KeyA") > 0;
        input.setKey(static_cast<Key>(k), down);
        tapped_[i] = false;
    }
    rightButtonTapped_ = false;
}

}  // namespace engine::backends::browser
