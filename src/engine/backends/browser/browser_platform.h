// The browser's platform: the locale from the browser's language (navigator.language), the
// network from navigator.onLine, and shares kept in the save folder's "shared/" as the desktop
// keeps them, then handed to the browser's own sharing where it takes files (a phone's share
// sheet, the Web Share API); elsewhere nothing is sent.
// Limits: onLine says only that the browser has some network, not that a site answers.
// Depends on: emscripten (the page's navigator).
#pragma once

#include <string>

#include "engine/backends/platform.h"

namespace engine::backends::browser {

class BrowserPlatform final : public engine::backends::Platform {
public:
    engine::backends::DeviceLocale locale() const override;
    bool isConnected() const override;
    std::string shareFolder() const override;
    bool share(const std::string& picturePath, const std::string& message, const std::string& subject,
               std::string* error) override;
};

}  // namespace engine::backends::browser
