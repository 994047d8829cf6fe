#include "app/system_locale.h"

#include <cstdlib>

namespace app {

Locale parseLocale(std::string_view text) {
    const std::size_t end = text.find_first_of(".@");
    if (end != std::string_view::npos) text = text.substr(0, end);
    if (text.empty() || text == "C" || text == "POSIX") return {};
    Locale locale;
    const std::size_t split = text.find_first_of("_-");
    locale.language = std::string(text.substr(0, split));
    if (split != std::string_view::npos) locale.country = std::string(text.substr(split + 1));
    return locale;
}

Locale systemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return parseLocale(value);
    }
    return {};
}

}  // namespace app
