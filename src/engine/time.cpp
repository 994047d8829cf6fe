// Frame time bookkeeping.
#include "engine/time.h"

namespace engine {

void Time::advance(double rawSeconds) {
    if (!(rawSeconds >= 0.0)) rawSeconds = 0.0;  // also catches NaN
    float raw = static_cast<float>(rawSeconds);
    if (raw > kMaxFrameStep) raw = kMaxFrameStep;
    unscaledFrameTime_ = raw;
    frameTime_ = raw * timeScale_;
    // Game time adds the scaled step, real time the capped one: 0.5 s at scale 0.5 adds 0.05 and
    // 0.1.
    timeSinceStart_ += frameTime_;
    realTimeSinceStart_ += raw;
    ++frameCount_;
}

void Time::reset() { *this = Time{}; }

}  // namespace engine
