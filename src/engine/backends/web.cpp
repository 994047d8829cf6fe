// Which web addresses the game may fetch from.
#include "engine/backends/web.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"

namespace engine::backends {

namespace {
bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for a negative char, so each byte goes through unsigned char
               // first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

// Four decimal parts of 0..255 with no leading zeros, the first 127.
bool isLoopbackIPv4(std::string_view host) {
    int parts = 0;
    std::size_t at = 0;
    for (;;) {
        std::size_t end = host.find('.', at);
        std::string_view part = host.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // An empty part means two dots in a row or a dot at either end. Three digits at most keep
        // the value below 1000, so the sum cannot overflow.
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255 || (parts == 0 && value != 127)) return false;
        if (++parts > 4) return false;
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    // Short forms fail here: "127.1" leaves the loop with parts at 2.
    return parts == 4;
}
}  // namespace

bool isLoopbackHost(std::string_view host) {
    return equalsNoCase(host, "localhost") || host == "[::1]" || host == "::1" || isLoopbackIPv4(host);
}

bool isAllowedWebAddress(std::string_view url) {
    if (url.empty() || url.size() > kMaxWebAddress) return false;
    // Runs over the whole address before it is split, so the parsing below never meets a space, a
    // control byte or a backslash. Bytes from 0x80 up pass.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f || c == '\\';
        })) {
        return false;
    }
    bool secure = startsWithNoCase(url, "https://");
    if (!secure && !startsWithNoCase(url, "http://")) return false;
    std::string_view rest = url.substr(secure ? 8 : 7);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A name or password before the host could make the address read as another host.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    std::string_view host, port;
    if (authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        // The brackets stay on the host, which is why isLoopbackHost knows "[::1]" as well as the
        // bare form.
        host = authority.substr(0, close + 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return false;
            port = after.substr(1);
            if (port.empty()) return false;
        }
    } else {
        std::size_t colon = authority.find(':');
        // Without a colon, substr takes the whole authority. With two, as in "::1" without
        // brackets, the host comes out empty and is refused below.
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            if (port.empty()) return false;
        }
    }
    if (host.empty() || host == "[]") return false;
    if (!port.empty()) {
        // Five digits hold the value to 99999 at most, so it fits a long before the range test.
        if (port.size() > 5) return false;
        long value = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return false;
    }
    // The host matters only for plain http; https passes with any host that parsed.
    return secure || isLoopbackHost(host);
}

void logWebResponse(const std::string& url, const WebResponse& response) {
    if (response.ok) {
        engine::log().info("Web request: " + url + ": " + std::to_string(response.status) + " " + response.contentType +
                           ", " + std::to_string(response.body.size()) + " bytes");
    } else {
        engine::log().warning("Web request failed: " + url + ": " + response.error);
    }
}

}  // namespace engine::backends
