/*
 * Splits locale names into language and country, and writes the text note that lies beside a
 * shared picture.
 */
#include "engine/backends/platform.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "engine/storage.h"

namespace engine::backends {

namespace {
// Compares ASCII ranges directly, so the answer does not change with the C locale as
// std::isalpha's can.
bool allLetters(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}
}  // namespace

DeviceLocale parseLocaleName(std::string_view name) {
    // language[_territory][.codeset][@modifier]
    name = name.substr(0, name.find_first_of(".@"));
    // Without a separator split is npos, so the language is the whole name and the country stays
    // empty.
    const std::size_t split = name.find_first_of("_-");
    std::string_view language = name.substr(0, split);
    std::string_view country = split == std::string_view::npos ? std::string_view{} : name.substr(split + 1);
    DeviceLocale out;
    if (language.size() < 2 || language.size() > 3 || !allLetters(language)) return out;
    if (language == "C" || language == "c") return out;
    for (char c : language) out.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A country that does not fit is dropped alone and the language kept: "es_419" gives es, "".
    if (country.size() == 2 && allLetters(country)) {
        for (char c : country) out.country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

bool keepShareNote(const std::string& picturePath, const std::string& message, const std::string& subject,
                   std::string* error) {
    std::string notePath = picturePath;
    // Only a lower-case ".png" ending is replaced: "a.png" becomes "a.txt", "a.jpg" becomes
    // "a.jpg.txt". A bare ".png" is kept whole by the size test.
    if (notePath.size() > 4 && notePath.compare(notePath.size() - 4, 4, ".png") == 0) notePath.resize(notePath.size() - 4);
    notePath += ".txt";
    std::string text = subject + "\n" + message + "\n";
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return engine::atomicWrite(notePath, bytes, error);
}

}  // namespace engine::backends
