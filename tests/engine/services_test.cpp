// Template registry, resources, random generator, clock and log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/backends/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "test_support.h"

namespace {

class ServicesTest : public test::RuntimeTest {};

// Nothing is registered under this path, so instantiate has no callback to run. It reports the
// miss through the log and a null return, and callers have to check the pointer.
TEST_F(ServicesTest, UnknownTemplateLogsOneErrorAndReturnsNull) {
    EXPECT_EQ(rt().templates().instantiate("Managers/Nothing"), nullptr);
    EXPECT_EQ(log().errorCount(), 1);
    EXPECT_TRUE(log().contains("ERROR: Template not found: \"Managers/Nothing\""));
}

TEST_F(ServicesTest, TemplateBuildsItsNodeInTheCurrentScene) {
    // The callback is handed the scene and creates the node there itself. Finding the same pointer
    // through scene() below shows that the scene passed in is the current one.
    rt().templates().add("Things/Box", [](engine::Scene& s) { return s.createNode("Box"); });
    engine::Node* node = rt().templates().instantiate("Things/Box");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(scene().find("Box"), node);
    // A registered template may still build nothing. The null passes through to the caller and is
    // logged as one error; the successful instantiate above added none, so the count is exactly 1.
    rt().templates().add("Things/Broken", [](engine::Scene&) { return static_cast<engine::Node*>(nullptr); });
    EXPECT_EQ(rt().templates().instantiate("Things/Broken"), nullptr);
    EXPECT_EQ(log().errorCount(), 1);
}

TEST_F(ServicesTest, ResourcesStayInsideTheAssetFolder) {
    test::TempFolder assets;
    std::filesystem::create_directories(assets.path() + "/Data");
    std::ofstream(assets.file("Data/thing.txt")) << "hello";
    engine::Resources resources(assets.path());
    std::string text;
    EXPECT_TRUE(resources.readText("Data/thing.txt", text));
    EXPECT_EQ(text, "hello");
    // The name has no extension, so the candidates are tried in turn: "Data/thing.png" does not
    // exist, "Data/thing.txt" does.
    EXPECT_TRUE(resources.find("Data/thing", {".png", ".txt"}).has_value());
    // One path climbs out at once, one goes down a folder and then up two, one is absolute and one
    // is empty. None may resolve, even if a file exists at that place.
    for (const char* bad : {"../thing.txt", "Data/../../etc/passwd", "/etc/passwd", ""}) {
        EXPECT_FALSE(resources.find(bad).has_value()) << bad;
    }
    // Listed names are relative to the folder asked for, so the "Data/" prefix is absent.
    EXPECT_EQ(resources.list("Data"), std::vector<std::string>{"thing.txt"});
}

TEST(Random, SameSeedSameSequenceAndHalfOpenRanges) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t x = a.nextU32();
        EXPECT_EQ(x, b.nextU32());
        // Two seeds may agree on a single draw by chance, so one difference anywhere in the 100
        // draws is enough.
        differs |= x != c.nextU32();
    }
    EXPECT_TRUE(differs);

    engine::Random r(7);
    std::set<int> seen;
    // With five possible values, 2000 draws make a missing one practically impossible, and the
    // fixed seed makes every run repeat the same draws.
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);  // every value of [-2, 3) comes up
    // An empty or reversed range gives back its low bound instead of failing.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 1), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = r.range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        // The float range may touch its upper bound, unlike the int range above, which stops short
        // of it.
        ASSERT_LE(f, 1.5f);
    }
}

TEST(Clock, SystemClockIsLocalTicksSinceYearOne) {
    engine::backends::SystemClock clock;
    std::int64_t ticks = clock.localTicks();
    // Between 2020 and 2100, whatever the time zone.
    std::int64_t year2020 = engine::backends::Clock::kUnixEpochTicks + 1577836800LL * engine::backends::Clock::kTicksPerSecond;
    std::int64_t year2100 = engine::backends::Clock::kUnixEpochTicks + 4102444800LL * engine::backends::Clock::kTicksPerSecond;
    EXPECT_GT(ticks, year2020);
    EXPECT_LT(ticks, year2100);
    engine::backends::ManualClock manual(100);
    manual.advanceSeconds(1.5);
    // 1.5 seconds at 10,000,000 ticks each is 15,000,000, added to the starting 100.
    EXPECT_EQ(manual.localTicks(), 100 + 15'000'000);
}

TEST(Log, PrefixesCountsAndFile) {
    test::TempFolder folder;
    engine::Log log;
    log.setEchoToStderr(false);
    log.setCapture(true);
    ASSERT_TRUE(log.openFile(folder.file("shamble.log")));
    log.error("Bad thing");
    log.warning("Odd thing");
    log.info("Country:  Europe: False Language: ");
    // Closing comes before the file is read back, so that no line is still waiting in a buffer.
    log.closeFile();
    // The info line joins lines() as the third entry but raises neither count.
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_EQ(log.warningCount(), 1);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0], "ERROR: Bad thing");
    EXPECT_EQ(log.lines()[1], "WARNING: Odd thing");
    std::ifstream in(folder.file("shamble.log"));
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "ERROR: Bad thing");
}

TEST(Log, TheFileIsBoundedAndOneOlderFileIsKept) {
    test::TempFolder folder;
    const std::string path = folder.file("shamble.log");
    {
        // A file already past the bound moves aside when a run opens it.
        std::ofstream(path) << std::string(300, 'x') << "\n";
    }
    engine::Log log;
    log.setEchoToStderr(false);
    ASSERT_TRUE(log.openFile(path, 256));
    // 300 letters and a newline make 301 bytes, over the bound of 256, so the whole file becomes
    // ".1" and the log starts again empty.
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), 301u);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    // And one that reaches it while the run writes.
    for (int i = 0; i < 100; ++i) log.info("line " + std::to_string(i) + " of a long run");
    log.closeFile();
    EXPECT_LE(std::filesystem::file_size(path), 256u);
    // The older file may pass the bound by the line that filled it. The longest line here is 21
    // characters and a newline, which fits in the 32 bytes of slack.
    EXPECT_LE(std::filesystem::file_size(path + ".1"), 256u + 32u);
    std::ifstream in(path);
    std::string last, line;
    while (std::getline(in, line)) last = line;
    // Moving files aside must not lose the newest line, which has to be in the current file.
    EXPECT_EQ(last, "line 99 of a long run");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    // About 2,190 bytes were written, enough to move the file aside several times, yet just the
    // current file and ".1" remain: each move replaces the older one.
    EXPECT_EQ(files, 2);
}

}  // namespace
