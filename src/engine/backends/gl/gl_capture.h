// Screenshots: the game's part of the back buffer written as a PNG.
#pragma once

#include <string>

#include "engine/backends/gl/gl_frame.h"

namespace engine::backends::gl {

// Reads the viewport's pixels from the current context's back buffer (after the frame is drawn,
// before the swap) and writes them opaque, top row first. False, with a WARNING, when nothing
// could be written.
bool captureViewport(const Viewport& viewport, const std::string& pngPath);

}  // namespace engine::backends::gl
