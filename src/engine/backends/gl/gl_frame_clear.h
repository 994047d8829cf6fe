// The frame's clear. A software GPU clears the whole drawable fast but a part of it only by
// drawing over it, so the clear waits for the first camera: when that camera covers most of the
// drawable its background becomes the whole clear, and the rest of the drawable is owed black
// until a later camera covers it or something is drawn outside the cameras. Each later camera
// clears its own part, and its depth only where an earlier camera has drawn.
// Limits: needs a current GL ES 3.0 context; leaves the scissor test on after a camera's clear.
#pragma once

#include <vector>

#include "engine/backends/gl/gl_frame.h"
#include "engine/math.h"

namespace engine::backends::gl {

class FrameClear {
public:
    explicit FrameClear(const Viewport& viewport) : viewport_(viewport) {}

    // A new frame: nothing cleared yet.
    void begin();
    // Clears the whole drawable, colour and depth.
    void clearDrawable(const engine::Color& colour);
    // Nothing has cleared the drawable yet this frame.
    bool pending() const { return pending_; }
    // Makes the frame's clear and pays the black owed, before drawing outside the cameras.
    void settle();
    // Clears a camera's part of the drawable before it draws: its background when it clears
    // colour, and the depth where an earlier camera left it.
    void clearCamera(const PixelRect& r, bool clearColour, const engine::Color& background);

private:
    void clearToBlack(const PixelRect& r);

    const Viewport& viewport_;
    bool pending_ = false;               // the frame's clear waits for the first camera
    std::vector<PixelRect> owedBlack_;   // parts of the drawable still to be cleared to black
    std::vector<PixelRect> depthDrawn_;  // cameras drawn since the frame's clear, with depth
};

}  // namespace engine::backends::gl
