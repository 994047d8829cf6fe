// The desktop's game service: the local player is signed in by name (the login's, or
// "Player"), and the best score of each leaderboard and each achievement's progress are kept
// in "gameservices.dat" in the save folder. Every change is written whole through the atomic
// write before it is confirmed; a damaged file is kept aside as "gameservices.dat.bad" (then
// ".bad.2", ...) and the service starts again empty, never stopping the game. Answers come
// inside the call.
//
// The file is text, one entry a line, each line ending in "\n":
//   shamble-road game services 1
//   player NAME
//   score LEADERBOARD BEST
//   achievement ID PERCENT
// NAME is 1..64 bytes of UTF-8 without control characters; LEADERBOARD and ID are 1..128 of
// A-Z a-z 0-9 _ . -; BEST is a whole number 0..2^63-1; PERCENT a decimal 0..100. At most
// kMaxEntries scores and as many achievements, no id twice, nothing after the last line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backends/game_services.h"

namespace engine::backends::desktop {

class LocalGameServices final : public engine::backends::GameServices {
public:
    static constexpr std::string_view kFileName = "gameservices.dat";
    static constexpr std::string_view kDamagedSuffix = ".bad";
    static constexpr std::size_t kMaxEntries = 1000;
    static constexpr std::size_t kMaxNameBytes = 64;
    static constexpr std::size_t kMaxIdBytes = 128;
    // The longest file the rules above allow: the header, the player, every score and
    // achievement at its longest.
    static constexpr std::size_t kMaxFileBytes = 64 + (7 + kMaxNameBytes + 1) + kMaxEntries * (6 + kMaxIdBytes + 1 + 19 + 1) +
                                                 kMaxEntries * (12 + kMaxIdBytes + 1 + 32 + 1);

    struct Record {
        std::string player;
        std::map<std::string, long long> best;
        std::map<std::string, double> percent;
        friend bool operator==(const Record&, const Record&) = default;
    };

    // `player` empty: the login's name from the environment (USER), else "Player".
    explicit LocalGameServices(std::string player = {});

    void signIn(Done done) override;
    bool signedIn() const override { return signedIn_; }
    std::string playerName() const override { return signedIn_ ? record_.player : std::string(); }
    void reportScore(const std::string& leaderboard, long long score, Done done) override;
    void reportAchievement(const std::string& id, double percent, Done done) override;
    void loadAchievements(Loaded done) override;
    // A desktop has no view of its own for these.
    bool showLeaderboard(const std::string&) override { return false; }
    bool showAchievements() override { return false; }

    const Record& record() const { return record_; }

    // The file's text to its record; nothing (and `error`) when it breaks any rule above.
    static std::optional<Record> parse(std::string_view text, std::string* error = nullptr);
    static std::string serialize(const Record& record);
    static bool validId(std::string_view id);
    // A name made fit for the file: control characters and bad UTF-8 dropped, cut to
    // kMaxNameBytes on a character boundary; "Player" when nothing is left.
    static std::string cleanName(std::string_view name);

private:
    // Writes the record; on failure the record in memory goes back to `before`.
    bool save(const Record& before, std::string* error);

    std::string wantedPlayer_;
    Record record_;
    bool signedIn_ = false;
    std::string path_;
};

}  // namespace engine::backends::desktop
