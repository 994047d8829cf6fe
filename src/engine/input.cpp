#include "engine/input.h"

#include <algorithm>

namespace engine {

void Input::beginFrame() {
    heldBefore_ = held_;
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::setKey(Key key, bool down) { held_[index(key)] = down; }

void Input::reset() {
    touches_.clear();
    held_.fill(false);
    heldBefore_.fill(false);
    hasPointer_ = false;
}

}  // namespace engine
