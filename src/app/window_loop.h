// The desktop frame loop: a window, the GL renderer, real frame times (or fixed steps), the
// window's input, screenshots on request or on F12, and the same JSON summary at exit.
#pragma once

#include "app/command_line.h"
#include "app/game_session.h"
#include "engine/backends/renderer.h"

namespace app {

// Writes this frame's pictures: the ones asked for on the command line for `frame`, and one
// into "screenshots/" in the save folder when F12 went down this frame. Returns how many.
int takeScreenshots(engine::backends::Renderer& renderer, const engine::Input& input, std::uint64_t frame,
                    const std::vector<ScreenshotRequest>& requests, const std::string& saveFolder);

// Runs until the window closes or `frames` have been drawn. Returns the exit code, or nothing
// when no window can be made, with the reason in `problem` (the caller runs headless instead and
// warns of it there, where the summary counts it).
std::optional<int> runWindowed(const CommandLine& cli, SessionOptions options, std::string& problem);

}  // namespace app
