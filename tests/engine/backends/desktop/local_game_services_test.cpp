// The desktop's game service: the local player signed in by name, the best scores and
// achievements in "gameservices.dat", written whole before a report is confirmed, a damaged
// file kept aside and never a crash.
#include "engine/backends/desktop/local_game_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>

#include "engine/runtime.h"
#include "engine/storage.h"
#include "test_support.h"

namespace {

using Local = engine::backends::desktop::LocalGameServices;

// Drives the game service through its public calls and compares its answers with the bytes it
// leaves on disk. Each fixture test gets a temporary save folder and a runtime pointing at it; a
// service is made, signed in, sent reports through `answer`, and then its record, file and log are
// checked. The stored file is read at sign-in, so tests that plant a file or a failing disk do so
// before that call. The last two tests need no runtime and exercise the text format and the name
// cleaning directly.
class LocalGameServicesTest : public ::testing::Test {
protected:
    LocalGameServicesTest() {
        engine::RuntimeOptions options;
        options.saveFolder = save_.path();
        options.echoLog = false;
        options.captureLog = true;
        options.logToFile = false;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    }
    std::string path() const { return save_.file(std::string(Local::kFileName)); }
    std::string text() const {
        std::vector<std::uint8_t> bytes;
        engine::readWholeFile(path(), bytes);
        return std::string(bytes.begin(), bytes.end());
    }
    // ASSERT_TRUE leaves only this helper when the write fails; the calling test is marked failed
    // but goes on.
    void writeText(const std::string& t) {
        ASSERT_TRUE(engine::atomicWrite(path(), std::vector<std::uint8_t>(t.begin(), t.end())));
    }
    // Calls `call` with a Done that keeps the answer; the local service answers inside the call.
    template <class Call>
    std::pair<bool, std::string> answer(Call call) {
        // Empty until Done runs, which tells "no answer came" from "answered with false". The
        // callback holds it by reference, so it must not be called after this function returns.
        std::optional<std::pair<bool, std::string>> got;
        call([&](bool ok, const std::string& error) { got.emplace(ok, error); });
        // ASSERT cannot be used in a function that returns a value, so a missing answer is
        // recorded here and the fallback pair below lets the test go on.
        EXPECT_TRUE(got) << "answered inside the call";
        return got.value_or(std::pair<bool, std::string>{false, "no answer"});
    }
    engine::Log& log() { return runtime_->log(); }

    // Declared before the runtime so that it is destroyed after it: the folder outlives the
    // runtime that was given its path.
    test::TempFolder save_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(LocalGameServicesTest, SignsTheLocalPlayerInAndKeepsTheBestScores) {
    Local service("ana");
    EXPECT_FALSE(service.signedIn());
    EXPECT_EQ(answer([&](auto done) { service.reportScore("board", 10, done); }).second, "not signed in");
    EXPECT_TRUE(answer([&](auto done) { service.signIn(done); }).first);
    EXPECT_TRUE(service.signedIn());
    EXPECT_EQ(service.playerName(), "ana");
    EXPECT_FALSE(engine::fileExists(path())) << "nothing written before there is something to keep";

    // 120, 80, 300 leaves 300. The lower 80 is still answered with true: a score that does not
    // beat the best is no error.
    EXPECT_TRUE(answer([&](auto done) { service.reportScore("board.best", 120, done); }).first);
    EXPECT_TRUE(answer([&](auto done) { service.reportScore("board.best", 80, done); }).first);
    EXPECT_TRUE(answer([&](auto done) { service.reportScore("board.best", 300, done); }).first);
    EXPECT_TRUE(answer([&](auto done) { service.reportAchievement("ach.walk", 40.5, done); }).first);
    EXPECT_TRUE(answer([&](auto done) { service.reportAchievement("ach.walk", 20, done); }).first) << "never goes back";
    EXPECT_TRUE(answer([&](auto done) { service.reportAchievement("ach.kill", 250, done); }).first) << "held to 100";
    // The whole text is compared, so order counts too: scores come before achievements, and
    // "ach.kill" before "ach.walk" although it was reported later.
    EXPECT_EQ(text(),
              "shamble-road game services 1\n"
              "player ana\n"
              "score board.best 300\n"
              "achievement ach.kill 100\n"
              "achievement ach.walk 40.5\n");
    std::vector<engine::backends::Achievement> loaded;
    service.loadAchievements([&](bool ok, const std::vector<engine::backends::Achievement>& list) {
        EXPECT_TRUE(ok);
        loaded = list;
    });
    // Fatal, because the lines below index the list.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].id, "ach.kill");
    EXPECT_TRUE(loaded[0].completed);
    EXPECT_FALSE(loaded[1].completed);

    // The next launch reads them back.
    Local again("ana");
    answer([&](auto done) { again.signIn(done); });
    EXPECT_EQ(again.record(), service.record());
    // Neither a first sign-in without a file nor a percentage held to 100 counts as something to
    // warn about.
    EXPECT_EQ(log().warningCount(), 0);
}

TEST_F(LocalGameServicesTest, BadReportsAreRefusedAndChangeNothing) {
    Local service("ana");
    answer([&](auto done) { service.signIn(done); });
    answer([&](auto done) { service.reportScore("board", 5, done); });
    const std::string before = text();
    // A space or a line break inside an id would be read back as the end of a field or of an
    // entry, so such ids must be stopped before they reach the file.
    for (const std::string& id : std::vector<std::string>{"", "with space", "slash/id", std::string(200, 'a'), "new\nline"}) {
        EXPECT_FALSE(answer([&](auto done) { service.reportScore(id, 9, done); }).first) << id;
        EXPECT_FALSE(answer([&](auto done) { service.reportAchievement(id, 9, done); }).first) << id;
    }
    EXPECT_FALSE(answer([&](auto done) { service.reportScore("board", -1, done); }).first);
    // NaN compares false with every bound, so it has no place in 0 to 100 to be held to. It is
    // refused, where 250 was accepted as 100.
    EXPECT_FALSE(answer([&](auto done) { service.reportAchievement("ach", std::nan(""), done); }).first);
    EXPECT_EQ(text(), before);
}

TEST_F(LocalGameServicesTest, AFailedWriteIsReportedAndForgotten) {
    Local service("ana");
    answer([&](auto done) { service.signIn(done); });
    answer([&](auto done) { service.reportScore("board", 5, done); });
    // A copy of the real operations with only rename replaced, so the other steps of the write
    // still work. It is static so that the pointer handed over below cannot dangle.
    static engine::FileOps failing = engine::posixFileOps();
    failing.rename = [](const char*, const char*) {
        errno = EIO;
        return -1;
    };
    engine::setFileOpsForTesting(&failing);
    auto [ok, error] = answer([&](auto done) { service.reportScore("board", 50, done); });
    // Put back before the checks, so that a failing check cannot leave later tests with the broken
    // rename.
    engine::setFileOpsForTesting(nullptr);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    // The record in memory must match the file: 50 was refused, so both still say 5.
    EXPECT_EQ(service.record().best.at("board"), 5) << "what was not kept is not claimed";
    EXPECT_THAT(text(), testing::HasSubstr("score board 5\n"));
}

TEST_F(LocalGameServicesTest, ADamagedFileIsKeptAsideAndTheServiceStartsAgain) {
    const std::string damaged = "shamble-road game services 1\nplayer ana\nscore board 12x\n";
    writeText(damaged);
    Local service("ana");
    EXPECT_TRUE(answer([&](auto done) { service.signIn(done); }).first) << "signed in all the same";
    EXPECT_TRUE(service.record().best.empty());
    EXPECT_EQ(log().countContaining("is damaged (line 3: bad score); kept as \"" + path() + ".bad\""), 1);
    std::vector<std::uint8_t> kept;
    ASSERT_TRUE(engine::readWholeFile(path() + ".bad", kept));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), damaged);
    answer([&](auto done) { service.reportScore("board", 3, done); });
    EXPECT_EQ(text(), "shamble-road game services 1\nplayer ana\nscore board 3\n");

    // Damaged again: a second copy, the first one stays.
    writeText("garbage");
    // A new service is needed because the damage is noticed at sign-in. ".bad" is already taken,
    // so this copy goes to ".bad.2".
    Local next("ana");
    answer([&](auto done) { next.signIn(done); });
    EXPECT_TRUE(engine::fileExists(path() + ".bad.2"));
    ASSERT_TRUE(engine::readWholeFile(path() + ".bad", kept));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), damaged);
}

// The scores may still be on a disk that fails for now: never written over, said once.
long eioRead(int, void*, unsigned long) {
    // Fails the way POSIX read does: -1 with the reason in errno.
    errno = EIO;
    return -1;
}

TEST_F(LocalGameServicesTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string stored = "shamble-road game services 1\nplayer ana\nscore board 475\n";
    writeText(stored);
    engine::setReadForTesting(&eioRead);
    Local service("ana");
    EXPECT_TRUE(answer([&](auto done) { service.signIn(done); }).first);
    // The disk works again before the report, so the refusal below comes from what the service
    // remembered from sign-in. Writing 3 now would lose the stored 475.
    engine::setReadForTesting(nullptr);
    auto [ok, error] = answer([&](auto done) { service.reportScore("board", 3, done); });
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    EXPECT_TRUE(service.record().best.empty()) << "what was not kept is not claimed";
    EXPECT_EQ(text(), stored);
    EXPECT_FALSE(std::filesystem::exists(path() + ".bad"));
    EXPECT_EQ(log().countContaining("ERROR: Save file \"" + path() + "\" cannot be read"), 1);
    // The refused report adds no second error to the one logged at sign-in.
    EXPECT_EQ(log().errorCount(), 1);
}

TEST_F(LocalGameServicesTest, AFileLargerThanAnyRecordIsNotReadAndIsKeptAside) {
    writeText("shamble-road game services 1\nplayer ana\n");
    // One byte past the limit. Growing the file fills it with zero bytes, and its start remains a
    // valid record.
    std::filesystem::resize_file(path(), Local::kMaxFileBytes + engine::kSaveFileMargin + 1);
    Local service("ana");
    EXPECT_TRUE(answer([&](auto done) { service.signIn(done); }).first);
    EXPECT_EQ(log().countContaining("kept as \"" + path() + ".bad\", starting again"), 1) << testing::PrintToString(log().lines());
    // The full size shows that the file was set aside whole, not cut to the limit.
    EXPECT_EQ(std::filesystem::file_size(path() + ".bad"), Local::kMaxFileBytes + engine::kSaveFileMargin + 1);
    EXPECT_TRUE(answer([&](auto done) { service.reportScore("board", 3, done); }).first);
    EXPECT_EQ(text(), "shamble-road game services 1\nplayer ana\nscore board 3\n");
}

TEST_F(LocalGameServicesTest, NoSaveFolderNoSignIn) {
    engine::RuntimeOptions options;
    options.echoLog = false;
    // Made while the fixture's runtime still exists. The service is handed no runtime, so the
    // refusal expected below depends on it using this newer one, which has no folder.
    engine::Runtime bare(std::move(options));
    Local service("ana");
    auto [ok, error] = answer([&](auto done) { service.signIn(done); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "no save folder to keep scores in");
    EXPECT_FALSE(service.signedIn());
}

TEST(LocalGameServicesFile, EveryRuleOfTheText) {
    const std::string head = "shamble-road game services 1\nplayer ana\n";
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        std::string error;
    };
    // Several cases sit right at an edge: 9223372036854775807 is the largest signed 64-bit value
    // and the one ending in 808 is one too many; 1e999 overflows a double to infinity; C0 80 is an
    // overlong form that UTF-8 forbids. "01" is refused because it would be written back as "1",
    // breaking the round trip checked below.
    const std::vector<Case> cases = {
        {"just the player", head, true, ""},
        {"entries", head + "score a 1\nscore b 9223372036854775807\nachievement c 0\nachievement d 99.5\n", true, ""},
        {"empty", "", false, "empty file"},
        {"other file", "PNG\n", false, "not a game services file"},
        {"no player", "shamble-road game services 1\n", false, "no player"},
        {"player later", "shamble-road game services 1\nscore a 1\nplayer ana\n", false, "no player"},
        {"two players", head + "player bob\n", false, "once"},
        {"no end of line", head + "score a 1", false, "no end of line"},
        {"carriage return", head + "score a 1\r\n", false, "bad score"},
        {"unknown entry", head + "coins a 1\n", false, "unknown entry"},
        {"bad id", head + "score a/b 1\n", false, "bad id"},
        {"long id", head + "score " + std::string(129, 'a') + " 1\n", false, "bad id"},
        {"negative score", head + "score a -1\n", false, "bad score"},
        {"leading zero", head + "score a 01\n", false, "bad score"},
        {"score too big", head + "score a 9223372036854775808\n", false, "bad score"},
        {"score twice", head + "score a 1\nscore a 2\n", false, "score twice"},
        {"percent above 100", head + "achievement a 100.5\n", false, "bad percentage"},
        {"percent not a number", head + "achievement a nan\n", false, "bad percentage"},
        {"percent infinite", head + "achievement a 1e999\n", false, "bad percentage"},
        {"achievement twice", head + "achievement a 1\nachievement a 1\n", false, "achievement twice"},
        {"control in name", "shamble-road game services 1\nplayer a\x01" "b\n", false, "bad player name"},
        {"bad UTF-8 name", "shamble-road game services 1\nplayer \xC0\x80\n", false, "bad player name"},
        {"empty name", "shamble-road game services 1\nplayer \n", false, "bad player name"},
        {"blank line", head + "\n", false, "no value"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto record = Local::parse(c.text, &error);
        EXPECT_EQ(record.has_value(), c.ok) << c.name << ": " << error;
        if (!c.ok) {
            // Only part of the message is matched, so it may also carry details such as the line
            // number.
            EXPECT_THAT(error, testing::HasSubstr(c.error)) << c.name;
        } else if (record) {
            // Byte for byte, so accepted cases must list their entries in the order serialize
            // writes them.
            EXPECT_EQ(Local::serialize(*record), c.text) << c.name << ": reads back as written";
        }
    }
    // Too many entries.
    std::string many = head;
    // The `<=` makes one entry more than allowed, each with its own id so that "score twice"
    // cannot be the reason for the refusal.
    for (std::size_t i = 0; i <= Local::kMaxEntries; ++i) many += "score s" + std::to_string(i) + " 1\n";
    std::string error;
    EXPECT_FALSE(Local::parse(many, &error));
    EXPECT_THAT(error, testing::HasSubstr("too many scores"));
}

TEST(LocalGameServicesFile, NamesAreMadeFitForTheFile) {
    EXPECT_EQ(Local::cleanName("ana"), "ana");
    EXPECT_EQ(Local::cleanName(""), "Player");
    EXPECT_EQ(Local::cleanName("\x01\x02"), "Player");
    // The line break inside is dropped and the spaces at both ends are trimmed.
    EXPECT_EQ(Local::cleanName("  jo\não  "), "joão");
    EXPECT_EQ(Local::cleanName("a\xC0\x80" "b"), "ab");
    // 63 bytes plus the two of é make 65. Cutting at 64 would leave half a character, which is bad
    // UTF-8, so the whole é goes.
    const std::string cut = Local::cleanName(std::string(63, 'x') + "é");  // é would end past 64 bytes
    EXPECT_EQ(cut, std::string(63, 'x'));
}

}  // namespace
