/*
 * Keeps one player's best scores and achievement percentages in a small text file in the save
 * folder, standing in for an online service. signIn() must come first: it finds the path, reads
 * the file through parse() and fills the record that the other calls use. A report changes the
 * record in memory, then save() writes the whole of it through serialize(), and a failed write
 * puts the earlier record back. Scores and percentages only rise. The text is strict, so what
 * serialize() writes has to pass parse() at the next sign-in. Callbacks run before the call
 * returns.
 */
#include "engine/backends/desktop/local_game_services.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/storage.h"
#include "engine/utf8.h"

namespace engine::backends::desktop {

namespace {
// Must match the file's first line exactly; a file with any other first line is treated as
// damaged.
constexpr std::string_view kHeader = "shamble-road game services 1";

// Callers may pass null when they don't want the reason.
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Takes digits only, with no sign and no leading zero, so "0" passes and "007" does not. The
// longest long long has 19 digits; a 19-digit text above it is caught by from_chars as out of
// range.
bool parseWhole(std::string_view text, long long& out) {
    if (text.empty() || text.size() > 19 || text.front() == '-' || text.front() == '+') return false;
    if (text.size() > 1 && text.front() == '0') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}

// Accepts 0 to 100, both included. The character filter comes first and keeps out words such as
// "inf" and "nan" as well as spaces, which a stream would skip at the front. Exponents are allowed
// because percentText may write them.
bool parsePercent(std::string_view text, double& out) {
    if (text.empty() || text.size() > 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+')) return false;
    }
#if defined(_LIBCPP_VERSION)
    // The browser build's standard library reads no floating point with from_chars: a stream
    // in the classic locale reads the same texts.
    std::istringstream in{std::string(text)};
    // The classic locale fixes the decimal point as a dot, whatever locale the program uses.
    in.imbue(std::locale::classic());
    in >> out;
    // The whole text must be used up: "50.5.1" stops after 50.5 and is refused. The fail state is
    // tested before peek(), since peeking at the end can itself set it.
    const bool whole = !in.fail() && in.peek() == std::char_traits<char>::eof();
    return whole && std::isfinite(out) && out >= 0.0 && out <= 100.0;
#else
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out) && out >= 0.0 && out <= 100.0;
#endif
}

// The text has to give back the same double when parsed, or progress would drift from one save to
// the next.
std::string percentText(double percent) {
#if defined(_LIBCPP_VERSION)
    // No floating-point to_chars there either: the fewest digits that read back the same.
    for (int digits = 1; digits <= 17; ++digits) {
        // Tries rising precision, and 17 digits are enough for any double. For 33.3, one digit
        // gives "3e+01" and two give "33", which read back as other numbers; three give "33.3",
        // which matches. 100 already matches at one digit, as "1e+02".
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text.precision(digits);
        text << percent;
        double back = 0.0;
        if (parsePercent(text.str(), back) && back == percent) return text.str();
    }
    return "0";
#else
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, percent);  // shortest form that reads back
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
#endif
}
}  // namespace

// Ids are written unquoted between spaces, one entry a line, so this character set, which has
// neither space nor line break, is what keeps an entry readable.
bool LocalGameServices::validId(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdBytes) return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Makes any text fit for the player line: well-formed UTF-8, no line breaks, within the byte limit
// and never empty. Cleaning a name that is already clean returns it unchanged, and parse() relies
// on that to recognise a bad one.
std::string LocalGameServices::cleanName(std::string_view name) {
    std::string kept;
    for (std::size_t i = 0; i < name.size();) {
        // Take one character at a time; drop what is not well-formed or is a control character.
        std::size_t length = 1;
        const auto c = static_cast<std::uint8_t>(name[i]);
        // The first byte tells how many bytes the character should take; isValidUtf8 then judges
        // the whole group.
        if (c >= 0xF0) length = 4;
        else if (c >= 0xE0) length = 3;
        else if (c >= 0xC0) length = 2;
        std::string_view one = name.substr(i, length);
        const bool control = one.size() == 1 && (c < 0x20 || c == 0x7f);
        // Near the end of the name substr may return fewer bytes than asked for, so a cut-off
        // character fails the length test.
        if (one.size() == length && !control && engine::isValidUtf8(one)) {
            // Stops before a character that would not fit, so the limit never splits one in half.
            if (kept.size() + one.size() > kMaxNameBytes) break;
            kept += one;
            i += length;
        } else {
            // Moves on a single byte, not the expected length, so a good character right after a
            // bad byte is still found.
            i += 1;
        }
    }
    // Leading and trailing spaces would not read back the same.
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    std::size_t first = kept.find_first_not_of(' ');
    kept = first == std::string::npos ? std::string() : kept.substr(first);
    // Also covers a name made only of spaces or dropped bytes, which would otherwise leave a
    // player line that parse() refuses.
    return kept.empty() ? std::string("Player") : kept;
}

std::optional<LocalGameServices::Record> LocalGameServices::parse(std::string_view text, std::string* error) {
    Record record;
    std::size_t at = 0;
    int lineNumber = 0;
    bool havePlayer = false;
    auto fail = [&](const std::string& why) {
        setError(error, "line " + std::to_string(lineNumber) + ": " + why);
        return std::nullopt;
    };
    while (at < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', at);
        // Even the last line must end in a line break, so a file cut short in the middle of a line
        // is refused.
        if (end == std::string_view::npos) return fail("no end of line");
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (lineNumber == 1) {
            if (line != kHeader) return fail("not a game services file");
            continue;
        }
        std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return fail("no value");
        std::string_view key = line.substr(0, space);
        std::string_view rest = line.substr(space + 1);
        if (key == "player") {
            if (havePlayer || lineNumber != 2) return fail("the player is the second line, once");
            // Comparing with cleanName's result refuses control characters and outer spaces
            // without repeating its rules here.
            if (rest.empty() || rest.size() > kMaxNameBytes || !engine::isValidUtf8(rest) || cleanName(rest) != rest) {
                return fail("bad player name");
            }
            record.player = std::string(rest);
            havePlayer = true;
            continue;
        }
        if (!havePlayer) return fail("no player");
        std::size_t gap = rest.find(' ');
        if (gap == std::string_view::npos) return fail("no value");
        std::string_view id = rest.substr(0, gap);
        std::string_view value = rest.substr(gap + 1);
        if (!validId(id)) return fail("bad id");
        if (key == "score") {
            long long best = 0;
            if (!parseWhole(value, best)) return fail("bad score");
            if (record.best.size() >= kMaxEntries) return fail("too many scores");
            // emplace leaves an existing entry alone and returns false, so a repeated id is an
            // error and not a silent choice between two values.
            if (!record.best.emplace(std::string(id), best).second) return fail("score twice");
        } else if (key == "achievement") {
            double percent = 0.0;
            if (!parsePercent(value, percent)) return fail("bad percentage");
            if (record.percent.size() >= kMaxEntries) return fail("too many achievements");
            if (!record.percent.emplace(std::string(id), percent).second) return fail("achievement twice");
        } else {
            return fail("unknown entry");
        }
    }
    // Only an empty text or a lone header gets here. The empty text never entered the loop, so its
    // line number is raised from 0 to 1 for the message.
    if (!havePlayer) {
        lineNumber = lineNumber == 0 ? 1 : lineNumber;
        return fail(lineNumber == 1 && text.empty() ? "empty file" : "no player");
    }
    return record;
}

// The order matters to parse(): header, then player, then the entries. A line break closes every
// line, the last included.
std::string LocalGameServices::serialize(const Record& record) {
    std::string text = std::string(kHeader) + "\n";
    text += "player " + record.player + "\n";
    for (const auto& [id, best] : record.best) text += "score " + id + " " + std::to_string(best) + "\n";
    for (const auto& [id, percent] : record.percent) text += "achievement " + id + " " + percentText(percent) + "\n";
    return text;
}

LocalGameServices::LocalGameServices(std::string player) {
    // USER may be unset, and getenv then returns null; the empty name that results becomes
    // "Player".
    if (player.empty()) {
        const char* user = std::getenv("USER");
        player = user ? user : "";
    }
    wantedPlayer_ = cleanName(player);
}

// Fails only when there is no writable save folder. Unreadable, oversized or damaged files still
// end in a successful sign-in, with an empty record under the current player's name.
void LocalGameServices::signIn(Done done) {
    path_ = engine::storage().pathOf(kFileName);
    if (path_.empty() || !engine::storage().canWrite()) {
        if (done) done(false, "no save folder to keep scores in");
        return;
    }
    Record loaded;
    // Stays as the result unless a file is read and parsed in full.
    loaded.player = wantedPlayer_;
    engine::SaveFile file;
    if (engine::fileExists(path_)) file = engine::readSaveFile(path_, kMaxFileBytes + engine::kSaveFileMargin);
    if (file.state == engine::SaveFileState::Unreadable) {
        // The scores may still be on the disk: signed in, but nothing is written over them.
        engine::holdUnreadable(path_, file.error);
    } else if (file.state == engine::SaveFileState::TooLarge) {
        std::string kept;
        std::string copyError;
        if (engine::moveAside(path_, path_ + std::string(kDamagedSuffix), &kept, &copyError)) {
            engine::log().warning("Game services: " + file.error + "; kept as \"" + kept + "\", starting again");
        } else {
            engine::log().warning("Game services: " + file.error + " and could not be kept: " + copyError +
                                  "; starting again");
        }
    } else if (file.state == engine::SaveFileState::Read) {
        std::string error;
        std::optional<Record> read =
            parse(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()), &error);
        if (read) {
            loaded = std::move(*read);
            loaded.player = wantedPlayer_;  // the file follows whoever plays now
        } else {
            std::string kept;
            std::string copyError;
            if (engine::keepCopy(path_, path_ + std::string(kDamagedSuffix), &kept, &copyError)) {
                engine::log().warning("Game services: \"" + path_ + "\" is damaged (" + error + "); kept as \"" + kept +
                                      "\", starting again");
            } else {
                engine::log().warning("Game services: \"" + path_ + "\" is damaged (" + error +
                                      ") and could not be kept: " + copyError + "; starting again");
            }
        }
    }
    // The record and the flag are set before the callback, so it can report scores straight away.
    record_ = std::move(loaded);
    signedIn_ = true;
    if (done) done(true, {});
}

// Expects record_ to hold the change already and `before` to be the state ahead of it. On failure
// it restores `before`, so memory does not claim a best that the file lacks and the same report
// can be tried again.
bool LocalGameServices::save(const Record& before, std::string* error) {
    if (!engine::storage().canWrite(path_)) {
        // Found unreadable at sign-in (said then): what is there is never written over.
        record_ = before;
        setError(error, "\"" + path_ + "\" cannot be read, so it is not written");
        return false;
    }
    const std::string text = serialize(record_);
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (engine::atomicWrite(path_, bytes, error)) return true;
    record_ = before;
    return false;
}

// Keeps the highest score. With a best of 500, a report of 400 succeeds without writing, and 800
// replaces it and is saved. The first score on a board is stored even when it is 0.
void LocalGameServices::reportScore(const std::string& leaderboard, long long score, Done done) {
    std::string error;
    bool ok = false;
    if (!signedIn_) {
        error = "not signed in";
    } else if (!validId(leaderboard)) {
        error = "bad leaderboard id";
    } else if (score < 0) {
        error = "a score below 0";
    } else {
        // Copied ahead of the emplace, which already changes the record when the board is new.
        const Record before = record_;
        auto [it, added] = record_.best.emplace(leaderboard, score);
        if (!added && score <= it->second) {
            // Looks at the size after inserting: a new board that pushes the count past the limit
            // is undone, while boards already there can still improve when the record is full.
            ok = true;  // an older best stands; nothing to write
        } else if (record_.best.size() > kMaxEntries) {
            record_ = before;
            error = "too many leaderboards";
        } else {
            if (!added) it->second = score;
            ok = save(before, &error);
        }
    }
    if (done) done(ok, error);
}

// Follows the same path as reportScore, with the percentage first brought into range: 120 counts
// as 100 and -5 as 0.
void LocalGameServices::reportAchievement(const std::string& id, double percent, Done done) {
    std::string error;
    bool ok = false;
    if (!signedIn_) {
        error = "not signed in";
    } else if (!validId(id)) {
        // Tested before the clamp, which would let a NaN through and turn an infinity into 0 or
        // 100.
        error = "bad achievement id";
    } else if (!std::isfinite(percent)) {
        error = "a percentage that is not a number";
    } else {
        percent = std::clamp(percent, 0.0, 100.0);
        const Record before = record_;
        auto [it, added] = record_.percent.emplace(id, percent);
        if (!added && percent <= it->second) {
            ok = true;  // progress never goes back
        } else if (record_.percent.size() > kMaxEntries) {
            record_ = before;
            error = "too many achievements";
        } else {
            // Has to precede save(), which writes out record_ as it stands.
            if (!added) it->second = percent;
            ok = save(before, &error);
        }
    }
    if (done) done(ok, error);
}

// Before sign-in the callback gets false and an empty list. The third field marks an achievement
// as complete, which takes the full 100; 99.9 is still in progress.
void LocalGameServices::loadAchievements(Loaded done) {
    std::vector<engine::backends::Achievement> list;
    if (signedIn_) {
        for (const auto& [id, percent] : record_.percent) list.push_back({id, percent, percent >= 100.0});
    }
    if (done) done(signedIn_, list);
}

}  // namespace engine::backends::desktop
