// The browser page's query ("?bot=1&seed=7&frames=3000"), the page's command line: the same
// choices as the desktop's options of those names. Unknown keys are ignored (a host or a
// link may add its own); a bad value is one warning and the choice stays unset, never a stop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct PageQuery {
    std::string language;                // lang: en, pt, br, fr or cn ("" the browser's)
    std::uint64_t seed = 0;              // seed: the shared random generator's seed
    std::optional<std::uint64_t> frames; // frames: stop after this many (at least 1)
    bool bot = false;                    // bot=1: the whole-game bot plays
    bool fixedStep = false;              // fixed=1: fixed 1/60 s steps, frame N the same every time
    std::optional<int> trip;             // trip: straight into a trip of 50, 75 or 100 metres
    std::string newsUrl;                 // news: the news feed's address, as --news-url ("" none)
    std::vector<std::string> warnings;   // one line per bad value, said as the game starts
};

// "%41" and "+" decoded as a form's query is; a "%" without two hex digits stays as it is.
std::string decodeQueryPart(std::string_view text);
// The query with or without its leading "?" (a page's location.search).
PageQuery parsePageQuery(std::string_view query);

}  // namespace app
