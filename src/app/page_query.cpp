/*
 * Turns a page's query string into a PageQuery. The text is cut at "&" and then at the first "=",
 * and only after that are key and value decoded and matched to a known, case-sensitive key. Each
 * accepted value overwrites its field, so the last good duplicate wins. A refused value adds a
 * warning and leaves the field as it was: "seed=7&seed=x" keeps 7 and warns once.
 */
#include "app/page_query.h"

#include <charconv>

#include "engine/backends/web.h"

namespace app {

namespace {

// Gives 0 to 15 for either letter case, and -1 for any other character, which the decoder tests
// for before using the value.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Digits only, as the desktop's whole-number options: "-1" and "7x" are not numbers.
std::optional<std::uint64_t> wholeNumber(std::string_view text) {
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "7x", and the error code refuses a sign or a
    // number too big for 64 bits.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "1", "true", "yes" and "on" turn a switch on; "0", "false", "no", "off" and "" leave it off.
std::optional<bool> switchValue(std::string_view text) {
    // The comparison is exact, so "True" matches neither list and ends as a bad value.
    for (std::string_view on : {"1", "true", "yes", "on"}) {
        if (text == on) return true;
    }
    for (std::string_view off : {"", "0", "false", "no", "off"}) {
        if (text == off) return false;
    }
    return std::nullopt;
}

}  // namespace

std::string decodeQueryPart(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. The loop then skips both digits and does
            // not look at its own output again, so "%2541" becomes "%41" and stops there.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

PageQuery parsePageQuery(std::string_view query) {
    PageQuery page;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    auto bad = [&page](const std::string& key, const std::string& value, const std::string& expected) {
        page.warnings.push_back("page query: " + key + "=\"" + value + "\" is not " + expected + "; ignored");
    };
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The last pair has no "&" after it; the query then becomes empty and the loop ends.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        // Cutting comes before decoding so that "%26" and "%3D" can stand inside a value. A key
        // without "=" gets an empty value, so "bot" alone leaves the bot off.
        const std::string key = decodeQueryPart(pair.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string() : decodeQueryPart(pair.substr(eq + 1));
        if (key == "lang") {
            if (value == "en" || value == "pt" || value == "br" || value == "fr" || value == "cn") page.language = value;
            else bad(key, value, "one of en, pt, br, fr, cn");
        } else if (key == "seed") {
            if (auto n = wholeNumber(value)) page.seed = *n;
            else bad(key, value, "a whole number");
        } else if (key == "frames") {
            if (auto n = wholeNumber(value); n && *n >= 1) page.frames = *n;
            else bad(key, value, "a whole number from 1");
        } else if (key == "bot" || key == "fixed") {
            // The conditional picks the field itself, not a copy, so the assignment lands in the
            // page.
            if (auto on = switchValue(value)) (key == "bot" ? page.bot : page.fixedStep) = *on;
            else bad(key, value, "1 or 0");
        } else if (key == "trip") {
            if (value == "50" || value == "75" || value == "100") page.trip = value == "50" ? 50 : value == "75" ? 75 : 100;
            else bad(key, value, "50, 75 or 100");
        } else if (key == "news") {
            // As the desktop's --news-url: the address its pictures are fetched from must be one
            // the web backend allows (https:, plain http: only to this machine).
            const std::string picture = value + (value.empty() || value.back() == '/' ? "" : "/") + "nf_0.jpg";
            // The test runs on a full picture address, but the value is stored as it was given,
            // without the added slash.
            if (!value.empty() && engine::backends::isAllowedWebAddress(picture)) page.newsUrl = value;
            else bad(key, value, "an https: address (plain http: only to this machine)");
        }
        // Any other key is a host's or a link's own.
    }
    return page;
}

}  // namespace app
