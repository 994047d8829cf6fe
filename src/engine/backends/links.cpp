// Link checks and the installed opener.
#include "engine/backends/links.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"

namespace engine::backends {

namespace {
// Built on first use, so an opener can be installed even during static initialisation. It stays
// empty until then, which openLink tests.
LinkOpener& opener() {
    static LinkOpener o;
    return o;
}

// The length check keeps std::equal from reading past a shorter text. The unsigned char casts are
// needed because std::tolower is undefined for most negative values, which a plain char may hold.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}
}  // namespace

bool isOpenableLink(std::string_view url) {
    if (url.size() > kMaxLinkLength) return false;
    // Control characters and spaces never belong in a link we hand to the desktop.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; })) {
        return false;
    }
    for (std::string_view scheme : {"https://", "market:", "itms-apps:"}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

bool openLink(std::string_view url) {
    if (!isOpenableLink(url)) {
        log().warning("Link refused: \"" + std::string(url.substr(0, 200)) + "\"");
        return false;
    }
    if (!opener()) {
        log().info("Link not opened (no desktop): " + std::string(url));
        return false;
    }
    return opener()(std::string(url));
}

void setLinkOpener(LinkOpener o) { opener() = std::move(o); }

}  // namespace engine::backends
