/*
 * Holds the current touches and keys beside what was down a frame earlier, so presses, releases
 * and new fingers come from comparing the two. beginFrame has to run before the backend writes its
 * state, since it turns the current state into the earlier one and clears the taken marks.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

void Input::beginFrame() {
    // Room for a hand's fingers from the first frame: the first touch of a run, however late
    // it comes, never allocates mid-game.
    constexpr std::size_t kFingers = 10;
    if (touches_.capacity() < kFingers) {
        touches_.reserve(kFingers);
        downBefore_.reserve(kFingers);
        taken_.reserve(kFingers);
    }
    // held_ itself is not cleared: a key stays down until setKey says otherwise.
    heldBefore_ = held_;
    downBefore_.clear();
    for (const Touch& t : touches_) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) downBefore_.push_back(t.fingerId);
    }
    taken_.clear();
    keyTaken_.fill(false);
    wheel_ = 0.0f;
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    // Fingers that stay down read as resting unless setTouches replaces the list.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::setKey(Key key, bool down) { held_[index(key)] = down; }

bool Input::isNew(const Touch& touch) const {
    if (touch.phase == TouchPhase::Began) return true;
    // A finger that shows up already Ended is missing from downBefore_, so a tap shorter than a
    // frame still counts as new.
    return std::find(downBefore_.begin(), downBefore_.end(), touch.fingerId) == downBefore_.end();
}

void Input::take(int fingerId) {
    if (!taken(fingerId)) taken_.push_back(fingerId);
}

bool Input::taken(int fingerId) const { return std::find(taken_.begin(), taken_.end(), fingerId) != taken_.end(); }

// The screen size is kept.
void Input::reset() {
    touches_.clear();
    downBefore_.clear();
    taken_.clear();
    held_.fill(false);
    heldBefore_.fill(false);
    keyTaken_.fill(false);
    wheel_ = 0.0f;
    hasPointer_ = false;
}

}  // namespace engine
