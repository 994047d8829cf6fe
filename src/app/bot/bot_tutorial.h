// What the bot does in the tutorial run: it reads the lesson on screen and answers it as a
// careful player would, with the gesture the hand shows (a swipe one way or the other, up for a
// dash, down to crouch for a weapon), the weapon the lesson offers on the panel, and steering
// clear of what the lesson sends down the road. It never skips.
#pragma once

#include "engine/math.h"

class clJumper;
class clTutorial;

namespace app {

class BotTutorial {
public:
    enum class Gesture { None, Left, Right, Up, Down };

    // The lesson running now, or null outside a tutorial run.
    static clTutorial* lesson();
    // The gesture the lesson asks for this frame (None when it asks for none, or one was just
    // made and the lesson has yet to take it).
    Gesture wanted(const clTutorial& lesson);
    // A place across the road the lesson wants the runner at, or false to steer freely.
    static bool placeFor(const clTutorial& lesson, float& x);
    // The HUD button the lesson's weapon set offers (-1: none).
    static int offeredButton();

    // Frames of one stroke: touch down, slide, lift.
    static constexpr int kStrokeFrames = 6;
    // Pixels the finger travels in a stroke: past the gestures' thresholds (20, and 100 down).
    static constexpr float kStrokeLength = 150.0f;
    // A stroke the lesson has not taken is made again after this many frames.
    static constexpr int kRetryFrames = 45;

    // Frames a new prompt is read (and its hand watched) before the bot answers it.
    static constexpr int kReadFrames = 40;

    void made() { sinceStroke_ = 0; }
    // Once a frame: the time since the last stroke, and since the prompt on screen changed.
    void tick(const clTutorial& lesson);

private:
    int sinceStroke_ = kRetryFrames;
    int reading_ = 0;
    int lastState_ = -1, lastSub_ = -1;
};

}  // namespace app
