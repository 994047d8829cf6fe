#include "app/system_locale.h"

#include "engine/backends/desktop/desktop_platform.h"

namespace app {

Locale parseLocale(std::string_view text) {
    const engine::backends::DeviceLocale locale = engine::backends::parseLocaleName(text);
    return {locale.language, locale.country};
}

// The desktop bridge reads it, as a phone's would from its own settings.
Locale systemLocale() {
    const engine::backends::DeviceLocale locale = engine::backends::desktop::DesktopPlatform().locale();
    return {locale.language, locale.country};
}

}  // namespace app
