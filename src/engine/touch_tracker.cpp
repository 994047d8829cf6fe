/*
 * Turns finger events that arrive at any moment into one list of touches per frame. down, move and
 * up change the finger stored under the platform's id, and frame() copies the result out, then
 * moves each phase on for the next frame. A finger is erased only after a frame has reported its
 * end, so its number stays taken until then.
 */
#include "engine/touch_tracker.h"

#include <algorithm>

namespace engine {

void TouchTracker::down(long long id, Vec2 at) {
    auto it = fingers_.find(id);
    int number = 0;
    if (it != fingers_.end()) {
        // The platform reused an id the game has not seen end: the same number, a new touch.
        number = it->second.touch.fingerId;
    } else {
        // With numbers 0 and 2 in use, a new finger gets 1.
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [number](const auto& f) { return f.second.touch.fingerId == number; })) {
            ++number;
        }
    }
    Finger& f = fingers_[id];
    f.touch = Touch{number, TouchPhase::Began, at, {}};
    f.reportedPosition = at;
    f.endPending = f.cancelPending = false;
}

void TouchTracker::move(long long id, Vec2 at) {
    auto it = fingers_.find(id);
    if (it == fingers_.end() || it->second.endPending) return;
    Touch& t = it->second.touch;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return;
    t.position = at;
    // Began must survive until frame() has reported it, so a move in the same frame changes only
    // the position.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void TouchTracker::up(long long id, Vec2 at, bool canceled) {
    auto it = fingers_.find(id);
    if (it == fingers_.end() || it->second.endPending) return;
    Touch& t = it->second.touch;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return;
    t.position = at;
    // The end waits behind Began: this frame() reports Began, the next one Ended or Canceled.
    // Later moves and ups for the finger are ignored meanwhile.
    if (t.phase == TouchPhase::Began) {
        it->second.endPending = true;
        it->second.cancelPending = canceled;
    } else {
        t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

void TouchTracker::cancelAll() {
    // up only changes phases and flags and erases nothing, so calling it inside this loop is
    // sound.
    for (auto& [id, f] : fingers_) up(id, f.touch.position, true);
}

const std::vector<Touch>& TouchTracker::frame() {
    frameTouches_.clear();
    for (auto& [id, f] : fingers_) {
        f.touch.deltaPosition = {f.touch.position.x - f.reportedPosition.x, f.touch.position.y - f.reportedPosition.y};
        f.reportedPosition = f.touch.position;
        frameTouches_.push_back(f.touch);
    }
    // Fingers in the order of their numbers, as the game reads "the first touch".
    std::sort(frameTouches_.begin(), frameTouches_.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    // Ageing comes after the copy, so these changes show in the next call. The returned list is
    // reused and holds only until then.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Touch& t = it->second.touch;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            it = fingers_.erase(it);
            continue;
        }
        if (it->second.endPending) {
            t.phase = it->second.cancelPending ? TouchPhase::Canceled : TouchPhase::Ended;
            it->second.endPending = it->second.cancelPending = false;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        ++it;
    }
    return frameTouches_;
}

}  // namespace engine
