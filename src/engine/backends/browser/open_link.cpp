#include "engine/backends/browser/open_link.h"

#include <emscripten/emscripten.h>
#include <emscripten/em_js.h>

#include "engine/log.h"

EM_JS(int, shamble_open_link, (const char* url), {
    // With noopener the browser hands back no window even when it opened one; only an
    // exception says it could not.
    try {
        window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
        return 1;
    } catch (e) {
        return 0;
    }
})

namespace engine::backends::browser {

bool openLink(const std::string& url) {
    if (shamble_open_link(url.c_str()) != 0) return true;
    engine::log().warning("The browser did not open \"" + url + "\"");
    return false;
}

}  // namespace engine::backends::browser
