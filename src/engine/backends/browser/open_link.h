// Opening a link from the page: a new browsing context with no way back to the game's page
// (noopener). The engine's link check (only https: and the stores' schemes) runs first.
// Limits: a browser may block a window opened outside a tap or click; the page stays as it is.
// Depends on: emscripten (window.open).
#pragma once

#include <string>

namespace engine::backends::browser {

// False, and one WARNING line, when the browser refused to open it.
bool openLink(const std::string& url);

}  // namespace engine::backends::browser
