#include "engine/backends/browser/browser_platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/em_js.h>

#include "engine/storage.h"

// The browser's first language ("pt-BR"), at most `size` bytes with its end.
EM_JS(void, shamble_browser_language, (char* out, int size), {
    var language = (typeof navigator !== "undefined" && navigator.language) ? navigator.language : "";
    stringToUTF8(language, out, size);
})

// Hands the kept picture and its texts to the browser's own sharing (a phone's share sheet)
// where it takes files; the answer comes later and changes nothing here: the picture and its
// note are kept whatever the player does with the sheet.
EM_JS(int, shamble_browser_share, (const char* path, const char* message, const char* subject), {
    try {
        if (typeof navigator === "undefined" || !navigator.share || !navigator.canShare) return 0;
        var name = UTF8ToString(path);
        var bytes = FS.readFile(name);
        var file = new File([bytes], name.split("/").pop(), { type: "image/png" });
        var data = { files: [file], text: UTF8ToString(message), title: UTF8ToString(subject) };
        if (!navigator.canShare(data)) return 0;
        navigator.share(data).catch(function() {});
        return 1;
    } catch (e) {
        return 0;
    }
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
    if (!engine::backends::keepShareNote(picturePath, message, subject, error)) return false;
    shamble_browser_share(picturePath.c_str(), message.c_str(), subject.c_str());
    return true;
}

}  // namespace engine::backends::browser
