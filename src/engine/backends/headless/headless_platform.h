// The headless platform: a machine with no locale of its own and no network (as the offline
// web), so runs do not depend on where they run. Shares are kept in the save folder's
// "shared/" as on a desktop.
#pragma once

#include "engine/backends/platform.h"

namespace engine::backends::headless {

class HeadlessPlatform final : public engine::backends::Platform {
public:
    engine::backends::DeviceLocale locale() const override { return {}; }
    bool isConnected() const override { return false; }
    std::string shareFolder() const override;
    bool share(const std::string& picturePath, const std::string& message, const std::string& subject,
               std::string* error) override;
};

}  // namespace engine::backends::headless
