// Screenshots: the game's part of the back buffer written as a PNG, and the larger pictures
// of one frame drawn offscreen.
#pragma once

#include <string>

#include "engine/backends/gl/gl_frame.h"

namespace engine::backends::gl {

// Reads the viewport's pixels from the current context's back buffer (after the frame is drawn,
// before the swap) and writes them opaque, top row first. False, with a WARNING, when nothing
// could be written.
bool captureViewport(const Viewport& viewport, const std::string& pngPath);

// One frame drawn into an offscreen target some times the size of the game's part of the
// window (the store's pictures): begin() binds it and gives the viewport to draw with; end()
// writes it as a PNG, shows it scaled down in the window's part as the frame would have been,
// and lets the target go.
class LargeFrame {
public:
    ~LargeFrame();
    // False with `error` when the target cannot be made (the scale is lowered first to what GL
    // allows).
    bool begin(const Viewport& window, int scale, Viewport& drawWith, std::string& error);
    bool end(const Viewport& window, const std::string& pngPath);

private:
    void release();
    unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::backends::gl
