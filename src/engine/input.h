// Touches and keys as the game reads them. A backend (the window's events, a headless script,
// the bot) writes each frame's state before the scene updates; the game only reads.
//
// Positions are in screen pixels with the origin at the bottom-left corner, y up. On a desktop
// the left mouse button acts as one finger.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  // since the previous frame
};

// Desktop alternatives to touches: steering, the weapon panel (Crouch opens and closes it,
// Weapon1 to Weapon4 press its buttons), Back (pause, or back in the menus), a screenshot,
// Accept (Enter: the screen's default button), DebugOverlay (F3: a developer's overlay of live
// values), StoreShot (the letter A, also Left: the store pictures' tool). In the menus the
// arrows move the focus: Left and Dash (Up) back, Right and Down on, Skip (Tab) on.
enum class Key : std::uint8_t {
    Left, Right, Crouch, Back, Screenshot, Weapon1, Weapon2, Weapon3, Weapon4, Accept, DebugOverlay, StoreShot,
    // The run's dash (a swipe up) and the tutorial's skip button.
    Dash, Skip,
    // The crate panel's CROWBAR and GIVE UP buttons (its taps are Space or Enter).
    Crowbar, GiveUp,
    // The down arrow (the menus' focus).
    Down, Count
};

class Input {
public:
    // Called by the backend at the start of every frame, before it adds this frame's state.
    // Keeps which keys are held; forgets touches that ended last frame, and what was taken.
    void beginFrame();
    // The backend's view of the fingers this frame (replaces what was there).
    void setTouches(const std::vector<Touch>& touches) { touches_ = touches; }
    void setKey(Key key, bool down);
    // Where a mouse rests over the game with no button down (hover), or none.
    void setPointer(bool present, Vec2 position = {}) {
        hasPointer_ = present;
        pointer_ = position;
    }
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    void reset();

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    // Went down this frame: Began, or ended (or cancelled) on the very frame it came, a tap
    // quicker than a frame. A finger that was already down last frame is not new.
    bool isNew(const Touch& touch) const;
    // A control that answers a touch takes it for the frame, so that nothing else answers the
    // same touch after it: what the control's own answer uncovers (the screen behind a popup
    // that the press just closed) must not take it again.
    void take(int fingerId);
    bool taken(int fingerId) const;
    bool keyHeld(Key key) const { return held_[index(key)]; }
    // Went down this frame, and no control has answered it yet.
    bool keyPressed(Key key) const {
        return held_[index(key)] && !heldBefore_[index(key)] && !keyTaken_[index(key)];
    }
    // A control that answers a key press takes it for the frame, as a touch: what the answer
    // uncovers (the trip's panel under the pause screen that the press closed) must not take
    // the same press again.
    void takeKey(Key key) { keyTaken_[index(key)] = true; }
    // The mouse wheel's turn this frame, in notches (positive: away from the player, up).
    void setWheel(float notches) { wheel_ = notches; }
    float wheel() const { return wheel_; }
    // Went up this frame.
    bool keyReleased(Key key) const { return !held_[index(key)] && heldBefore_[index(key)]; }
    bool hasPointer() const { return hasPointer_; }
    Vec2 pointer() const { return pointer_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    std::vector<Touch> touches_;
    std::vector<int> downBefore_;  // fingers still down at the end of last frame
    std::vector<int> taken_;       // fingers a control has answered this frame
    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> heldBefore_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyTaken_{};
    float wheel_ = 0.0f;
    bool hasPointer_ = false;
    Vec2 pointer_;
    int screenWidth_ = 540;
    int screenHeight_ = 960;
};

Input& input();

}  // namespace engine
