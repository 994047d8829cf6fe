#include "engine/backends/browser/browser_platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/em_js.h>

#include "engine/storage.h"

// The browser's first language ("pt-BR"), at most `size` bytes with its end.
EM_JS(void, shamble_browser_language, (char* out, int size), {
    var language = (typeof navigator !== "undefined" && navigator.language) ? navigator.language : "";
    stringToUTF8(language, out, size);
})

EM_JS(int, shamble_browser_online, (), {
    return (typeof navigator === "undefined" || navigator.onLine !== false) ? 1 : 0;
})

namespace engine::backends::browser {

engine::backends::DeviceLocale BrowserPlatform::locale() const {
    char language[64] = {};
    shamble_browser_language(language, static_cast<int>(sizeof language));
    return engine::backends::parseLocaleName(language);
}

bool BrowserPlatform::isConnected() const { return shamble_browser_online() != 0; }

std::string BrowserPlatform::shareFolder() const {
    const std::string& folder = engine::storage().saveFolder();
    return folder.empty() ? std::string() : folder + "shared/";
}

bool BrowserPlatform::share(const std::string& picturePath, const std::string& message, const std::string& subject,
                            std::string* error) {
    return engine::backends::keepShareNote(picturePath, message, subject, error);
}

}  // namespace engine::backends::browser
