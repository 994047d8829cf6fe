// The fingers on a screen between two frames, as a window backend hears them (down, move, up
// events with the platform's own finger ids, any number per frame) turned into the touches the
// game reads once a frame: small stable finger ids (the smallest free number, as a phone hands
// them out), a finger pressed and lifted between two frames still seen to begin and then end,
// deltas since the last frame, and fingers in the order of their ids.
#pragma once

#include <map>
#include <vector>

#include "engine/input.h"

namespace engine {

class TouchTracker {
public:
    // A platform finger (any number, its id for as long as it stays down) at a game position.
    void down(long long id, Vec2 at);
    void move(long long id, Vec2 at);
    void up(long long id, Vec2 at, bool canceled = false);
    // The game loses the screen (focus gone): every finger ends; one that only began this
    // frame is still seen to begin first.
    void cancelAll();
    bool isDown(long long id) const { return fingers_.count(id) > 0; }

    // This frame's touches, then ages them: ended fingers go, lifted-while-new ones end next frame.
    const std::vector<Touch>& frame();

private:
    struct Finger {
        Touch touch;
        Vec2 reportedPosition;    // where the game last saw it, for deltas
        bool endPending = false;  // lifted in the frame it began
        bool cancelPending = false;
    };
    std::map<long long, Finger> fingers_;
    std::vector<Touch> frameTouches_;
};

}  // namespace engine
