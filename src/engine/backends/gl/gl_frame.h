// What one frame of the GL renderer draws into, shared by its passes: where the game's picture
// sits in the drawable, the drawable's rectangles in pixels, and what the frame cost.
#pragma once

namespace engine::backends::gl {

// Where the game's picture goes in the drawable, in pixels with the origin bottom-left.
struct Viewport {
    int drawableWidth = 540;
    int drawableHeight = 960;
    int x = 0, y = 0, width = 540, height = 960;
};

// A rectangle of the drawable in pixels, origin bottom-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine::backends::gl
