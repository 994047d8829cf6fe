// A trip's end reaches the disk before the program stops: the profile read back from
// "profiles.dat" is the one the summary reports, whether the trip ended in a death or at the
// decision, and trip after trip on one save folder keeps every kill and metre.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage.h"
#include "test_support.h"

namespace {

// The summary's profile, or the same figures read from the file.
struct Figures {
    int distance = -1, kills = -1, looted = -1, gold = -1;
    std::vector<int> stock;
    bool operator==(const Figures&) const = default;
};

int number(const std::string& json, const std::string& key, std::size_t from) {
    const std::size_t at = json.find("\"" + key + "\": ", from);
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + key.size() + 4));
}

Figures fromSummary(const std::string& json) {
    Figures f;
    const std::size_t profile = json.find("\"profile\": {");
    if (profile == std::string::npos) return f;
    f.distance = number(json, "distance", profile);
    f.kills = number(json, "kills", profile);
    f.looted = number(json, "looted", profile);
    f.gold = number(json, "gold", profile);
    std::size_t at = json.find("\"stock\": [", profile) + 10;
    while (at < json.size() && json[at] != ']') {
        std::size_t used = 0;
        f.stock.push_back(std::stoi(json.substr(at), &used));
        at += used;
        while (at < json.size() && (json[at] == ',' || json[at] == ' ')) ++at;
    }
    return f;
}

std::int32_t int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

Figures fromFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    Figures f;
    if (!engine::readWholeFile(path, bytes) || bytes.size() != 6244) return f;
    f.distance = int32At(bytes, 37);
    f.kills = int32At(bytes, 45);
    f.looted = int32At(bytes, 49);
    f.gold = int32At(bytes, 104 + 8 * 10);
    for (int slot = 0; slot < 16; ++slot) f.stock.push_back(int32At(bytes, 104 + 8 * static_cast<std::size_t>(slot)));
    return f;
}

std::string outcome(const std::string& json) {
    const std::size_t at = json.find("\"outcome\": \"");
    return at == std::string::npos ? "" : json.substr(at + 12, json.find('"', at + 12) - at - 12);
}

test::ProgramRun trip(const std::string& save, int seed, int meters) {
    return test::runGame({"--headless", "--seed", std::to_string(seed), "--trip", std::to_string(meters), "--bot",
                          "--save-dir", save, "--assets", SHAMBLE_TEST_ASSETS});
}

TEST(TripSaves, ADeathIsOnDiskBeforeTheProgramStops) {
    // The first seed whose 100 m trip ends in a death (the bot survives most trips), so the
    // test keeps its death when the road's tuning changes.
    std::optional<test::TempFolder> save;
    test::ProgramRun run;
    for (int seed = 1; seed <= 40; ++seed) {
        save.emplace();
        run = trip(save->path(), seed, 100);
        if (outcome(run.out) == "death") break;
    }
    ASSERT_EQ(outcome(run.out), "death") << "no seed from 1 to 40 dies on its 100 m trip: " << run.out;
    const Figures reported = fromSummary(run.out);
    EXPECT_GT(reported.kills, 0);
    EXPECT_NE(run.out.find("\"saved\": true"), std::string::npos) << run.out;
    EXPECT_EQ(fromFile(save->file("profiles.dat")), reported);
    // And the next launch starts from it.
    const test::ProgramRun again =
        test::runGame({"--headless", "--frames", "300", "--save-dir", save->path(), "--assets", SHAMBLE_TEST_ASSETS});
    EXPECT_EQ(fromSummary(again.out), reported) << again.out;
}

TEST(TripSaves, SavedIsFalseWhileTheLastStateIsNotOnDisk) {
    // Stopped by --frames in the middle of the trip: kills and shots so far are only in memory.
    test::TempFolder save;
    const test::ProgramRun run = test::runGame({"--headless", "--seed", "9", "--trip", "100", "--bot", "--frames", "1200",
                                                "--save-dir", save.path(), "--assets", SHAMBLE_TEST_ASSETS});
    ASSERT_EQ(outcome(run.out), "running") << run.out;
    ASSERT_GT(fromSummary(run.out).kills, 0) << run.out;
    EXPECT_NE(run.out.find("\"saved\": false"), std::string::npos) << run.out;
    EXPECT_EQ(fromFile(save.file("profiles.dat")).kills, 0);
}

TEST(TripSaves, TripAfterTripOnOneFolderKeepsEveryKillAndMetre) {
    test::TempFolder save;
    Figures last = fromSummary(
        test::runGame({"--headless", "--frames", "10", "--save-dir", save.path(), "--assets", SHAMBLE_TEST_ASSETS}).out);
    std::vector<std::string> outcomes;
    const int lengths[] = {50, 75, 100};
    for (int i = 0; i < 9; ++i) {
        const int meters = lengths[i % 3];
        SCOPED_TRACE("trip " + std::to_string(i));
        const test::ProgramRun run = trip(save.path(), 20 + i, meters);
        const Figures now = fromSummary(run.out);
        const std::size_t runAt = run.out.find("\"run\": {");
        const int runKills = number(run.out, "kills", runAt);
        outcomes.push_back(outcome(run.out));
        EXPECT_EQ(now.kills, last.kills + runKills) << run.out;
        EXPECT_EQ(now.distance, last.distance + (outcomes.back() == "decision" ? meters : 0)) << run.out;
        EXPECT_EQ(fromFile(save.file("profiles.dat")), now) << run.out;
        EXPECT_NE(run.out.find("\"saved\": true"), std::string::npos) << run.out;
        last = now;
    }
    // Both ends are covered by these seeds.
    EXPECT_NE(std::find(outcomes.begin(), outcomes.end(), "death"), outcomes.end());
    EXPECT_NE(std::find(outcomes.begin(), outcomes.end(), "decision"), outcomes.end());
}

TEST(TripSaves, WithTheTutorialFlagSetTheTripIsPlayedAndSaved) {
    // The profile asks for the tutorial; --trip plays the asked-for trip all the same, as a
    // trip (its distance counts down), and leaves the tutorial pending for the map's next play.
    test::TempFolder save;
    test::runGame({"--headless", "--frames", "10", "--save-dir", save.path(), "--assets", SHAMBLE_TEST_ASSETS});
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(engine::readWholeFile(save.file("profiles.dat"), bytes));
    bytes[4] = 1;  // pTutorial
    ASSERT_TRUE(engine::atomicWrite(save.file("profiles.dat"), bytes));
    const test::ProgramRun run = trip(save.path(), 3, 50);
    EXPECT_EQ(outcome(run.out), "decision") << run.out;
    EXPECT_EQ(number(run.out, "meters_left", 0), 0);
    EXPECT_EQ(fromFile(save.file("profiles.dat")).distance, 50);
    ASSERT_TRUE(engine::readWholeFile(save.file("profiles.dat"), bytes));
    EXPECT_EQ(bytes[4], 1);
    EXPECT_NE(run.out.find("\"tutorial\": {\"completed\": false, \"skipped\": false, \"steps\": 0}"), std::string::npos) << run.out;
}

}  // namespace
