// The desktop's language and country, from the environment as the C library reads them:
// LC_ALL, then LC_MESSAGES, then LANG ("pt_BR.UTF-8" is Portuguese in Brazil).
#pragma once

#include <string>
#include <string_view>

namespace app {

struct Locale {
    std::string language;  // "pt"; empty when unknown ("C", "POSIX" or nothing set)
    std::string country;   // "BR"; may be empty
};

// "pt_BR.UTF-8@euro" to its parts.
Locale parseLocale(std::string_view text);
Locale systemLocale();

}  // namespace app
