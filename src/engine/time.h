// Frame time as the game sees it. Game logic reads time only from here, never from a wall
// clock, so a replay with the same input gives the same run.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Fixed step that menus, springs and fades use while the time scale is 0 (paused).
    static constexpr float kPausedStep = 0.016f;
    // A stall (a breakpoint, a slow load) never turns into one huge step.
    static constexpr float kMaxFrameStep = 0.1f;

    // Starts a new frame that lasted `rawSeconds` of real time.
    void advance(double rawSeconds);
    void reset();

    float frameTime() const { return frameTime_; }
    float unscaledFrameTime() const { return unscaledFrameTime_; }
    double timeSinceStart() const { return timeSinceStart_; }
    double realTimeSinceStart() const { return realTimeSinceStart_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // The step for things that keep moving while paused: the frame time, or the fixed step.
    float menuStep() const { return timeScale_ == 0.0f ? kPausedStep : frameTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    // The frame rate the game asks the frame loop for (frames per second; 0: as the display
    // gives them). A window loop without vsync holds each frame to 1 / this.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 0; }

private:
    float frameTime_ = 0.0f;
    float unscaledFrameTime_ = 0.0f;
    double timeSinceStart_ = 0.0;
    double realTimeSinceStart_ = 0.0;
    float timeScale_ = 1.0f;
    std::uint64_t frameCount_ = 0;
    int targetFrameRate_ = 0;
};

// The process's frame clock, advanced by the frame loop.
Time& time();

}  // namespace engine
