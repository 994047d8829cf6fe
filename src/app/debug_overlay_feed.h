// Developer builds (SHAMBLE_DEBUG_OVERLAY): F3 shows or hides the debug overlay, and while it
// shows this feeds it the run's frame times (the last frame's, the mean and the worst of the
// last cFRAMES frames, in milliseconds) and how much of the run's pool of road objects is in
// use. It sits in the app because it reads the run.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "engine/component.h"

namespace app {

class DebugOverlayFeed final : public engine::Component {
public:
    static constexpr std::size_t cFRAMES = 120;
    // True in developer builds, where the app puts this in the scene.
    static bool builtIn();

    // "16.7 last, 16.9 mean, 33.3 worst of 120" from frame times in seconds, oldest first.
    static std::string frameFigures(std::span<const float> aSeconds);
    // "12 of 148 in use".
    static std::string poolFigures(int aInUse, int aTotal);

protected:
    void onUpdate() override;

private:
    void mFeed();

    std::array<float, cFRAMES> pFrames{};
    std::size_t pFrameCount = 0;  // frames recorded, up to cFRAMES
    std::size_t pNext = 0;        // where the next one goes
};

}  // namespace app
