// The news feed against a real HTTP server on 127.0.0.1: which launches fetch which picture,
// what "newsfeed.dat" holds byte for byte, how the trailer of links is read, and that nothing
// a server sends back (a wrong status, a slow, oversize, truncated or false picture) is kept
// or shown.
#include "services/news_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/backends/curl/curl_web.h"
#include "engine/backends/gl/image_io.h"
#include "engine/backends/pictures.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "flow/game_statics.h"
#include "http_test_server.h"
#include "services/news_pictures.h"
#include "test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using State = clNewsManager::enPrgCtrl;
using Route = test::HttpTestServer::Route;

std::string iosLink(int n) { return "https://apps.example/ios/other-game-" + std::to_string(n); }
std::string androidLink(int n) { return "market://details?id=example.other.game" + std::to_string(n); }

// Gives each test its own save folder, its own server with all the pictures on it, and a runtime
// that fetches through curl. State passes from one launch to the next only through the files in
// the folder, as launch() makes a new manager each time.
class NewsTest : public ::testing::Test {
protected:
    NewsTest() {
        resetGameStatics();
        // The decoder is set for the whole process, not for one runtime, and has to be there
        // before a downloaded picture is checked.
        engine::backends::setPictureDecoder(engine::backends::gl::decodePicture);
        engine::RuntimeOptions options;
        options.saveFolder = save_.path();
        options.echoLog = false;
        options.captureLog = true;
        options.logToFile = false;
        options.web = std::make_unique<engine::backends::curl::CurlWeb>();
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        // pSettings is static, so each test points it at its own server; tests that change it do
        // so before launch().
        clNewsManager::pSettings.pBaseURL = server_.url("/news/");
        // Both limits lie well inside the 10 seconds launch() waits, so a fetch that hangs ends as
        // a failure of the feed and not of the helper.
        clNewsManager::pSettings.pConnectTimeoutMs = 1000;
        clNewsManager::pSettings.pTotalTimeoutMs = 3000;
        for (int n = 0; n < clNewsManager::cNEWSFEED_COUNT; ++n) servePicture(n);
    }
    ~NewsTest() override {
        // The runtime goes first, with its web requests and the manager's node, and the statics
        // after it.
        runtime_.reset();
        resetGameStatics();
    }

    // Picture n holds both links for n in its trailer. The bytes are remembered to compare with
    // the file kept on disk, and calling this again puts back a route that a test has replaced.
    void servePicture(int n) {
        pictures_[n] = test::newsPicture(iosLink(n), androidLink(n), n);
        server_.route("/news/nf_" + std::to_string(n) + ".jpg", Route::reply(200, "image/jpeg", test::asText(pictures_[n])));
    }

    // One launch of the game: the manager made as the boot makes it, run until its work for
    // the launch is over (done, or given up with no answer on its way).
    clNewsManager* launch() {
        // Ends the launch before, so there is one manager at a time. A pointer returned by an
        // earlier launch() is dead from here on; callers take the new one.
        endLaunch();
        node_ = runtime_->scene().createNode("NewsManager");
        news_ = node_->addComponent<clNewsManager>();
        // Real time, since the server answers in real time, whatever the 1/60 s handed to step.
        // When it runs out the manager is returned as it stands and the test's own checks fail.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int frame = 0; std::chrono::steady_clock::now() < deadline; ++frame) {
            runtime_->step(1.0 / 60.0);
            const State s = news_->pPrgCtrl;
            // Null also counts as the end, because a fetch that failed or was refused finishes
            // there; the pending count makes sure no answer is still on its way.
            const bool settled = (s == State::Done || s == State::Null) && runtime_->web().pending() == 0;
            // The state after the very first step is not trusted: at least two steps are run.
            if (frame > 0 && settled) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return news_;
    }
    void endLaunch() {
        if (!node_) return;
        node_->destroy();
        // Flushing removes the node now instead of during a later step, so the old manager is gone
        // before a new one is made.
        runtime_->scene().flushDestroyed();
        node_ = nullptr;
        news_ = nullptr;
    }

    std::string file(std::string_view name) const { return save_.file(std::string(name)); }
    Bytes read(std::string_view name) const {
        Bytes bytes;
        engine::readWholeFile(file(name), bytes);
        return bytes;
    }
    void write(std::string_view name, const Bytes& bytes) { ASSERT_TRUE(engine::atomicWrite(file(name), bytes)); }
    // Goes through the game's own reader, so it fails the test on a file the next launch could not
    // read.
    clNewsManager::clData storedData() const {
        clNewsManager::clData data;
        std::string error;
        EXPECT_TRUE(clNewsManager::mReadData(read(clNewsManager::cDATA_FILENAME), data, error)) << error;
        return data;
    }
    // Sets up the next launch: a run count of 1 makes it fetch picture number, a count of 0 makes
    // it only count itself.
    void storeData(int runCount, int number) {
        clNewsManager::clData data;
        data.pRunCount = runCount;
        data.pNFNumber = number;
        write(clNewsManager::cDATA_FILENAME, clNewsManager::mWriteData(data));
    }
    // Empties the server's list as well, so each call gives the requests since the last one.
    std::vector<std::string> takeRequests() {
        std::vector<std::string> r = server_.requests();
        server_.clearRequests();
        return r;
    }
    engine::Log& log() { return runtime_->log(); }

    // The folder and the server are declared before the runtime, so they are made first and
    // outlive it.
    test::TempFolder save_;
    test::HttpTestServer server_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::map<int, Bytes> pictures_;
    engine::Node* node_ = nullptr;
    clNewsManager* news_ = nullptr;
};

TEST_F(NewsTest, EverySecondLaunchFetchesTheNextPictureInTurn) {
    // The first launch ever only counts itself.
    clNewsManager* news = launch();
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(news->mItsDone());
    EXPECT_FALSE(news->mCanShow());
    EXPECT_EQ(storedData().pRunCount, 1);
    EXPECT_FALSE(engine::fileExists(file(clNewsManager::cIMAGE_FILENAME)));

    // Launches 2, 4, ... fetch pictures 0, 1, 2, 3, 4 and then 0 again; the odd ones fetch nothing.
    for (int launchNumber = 2; launchNumber <= 12; ++launchNumber) {
        news = launch();
        const std::vector<std::string> asked = takeRequests();
        const clNewsManager::clData stored = storedData();
        ASSERT_TRUE(news->mItsDone()) << launchNumber;
        if (launchNumber % 2 == 1) {
            EXPECT_TRUE(asked.empty()) << launchNumber;
            // The picture of the launch before is still on disk, but a launch that fetches nothing
            // does not show it.
            EXPECT_FALSE(news->mCanShow()) << launchNumber;
            EXPECT_EQ(stored.pRunCount, 1) << launchNumber;
            continue;
        }
        // Launch 2 gives 0, launch 4 gives 1, launch 10 gives 4, and launch 12 gives (6 - 1) % 5 =
        // 0 again.
        const int fetched = (launchNumber / 2 - 1) % 5;
        EXPECT_THAT(asked, testing::ElementsAre("/news/nf_" + std::to_string(fetched) + ".jpg")) << launchNumber;
        ASSERT_TRUE(news->mCanShow()) << launchNumber;
        // The store link is the Android one, though both links are stored.
        EXPECT_EQ(news->pStoreURL, androidLink(fetched));
        EXPECT_EQ(stored.pRunCount, 0);
        EXPECT_EQ(stored.pNFNumber, (fetched + 1) % 5) << "4 wraps to 0";
        EXPECT_EQ(stored.pGoogleURL, androidLink(fetched));
        EXPECT_EQ(stored.pItunesURL, iosLink(fetched));
        // The file is the whole download, trailer included, not a picture encoded anew.
        EXPECT_EQ(read(clNewsManager::cIMAGE_FILENAME), pictures_[fetched]) << "kept as downloaded";
        EXPECT_NE(news->pPicture, engine::kNoTexture);
    }
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(NewsTest, AFailedFetchIsTriedAgainWithTheSameNumberNextLaunch) {
    storeData(1, 2);
    server_.route("/news/nf_2.jpg", Route::reply(503, "text/plain", "busy"));
    clNewsManager* news = launch();
    EXPECT_THAT(takeRequests(), testing::ElementsAre("/news/nf_2.jpg"));
    // Null is how a failed fetch ends, Done how a good one does; only Done counts for mItsDone.
    EXPECT_EQ(news->pPrgCtrl, State::Null);
    EXPECT_FALSE(news->mItsDone()) << "the menu never sees a failed feed as done";
    EXPECT_EQ(log().countContaining("WARNING: NF: Error: HTTP status 503"), 1);
    EXPECT_EQ(storedData().pNFNumber, 2);
    // The count stays at 1 and the number at 2. Had either moved on, the next launch would skip
    // the fetch or ask for another picture.
    EXPECT_EQ(storedData().pRunCount, 1);

    servePicture(2);
    news = launch();
    EXPECT_THAT(takeRequests(), testing::ElementsAre("/news/nf_2.jpg"));
    EXPECT_TRUE(news->mCanShow());
    EXPECT_EQ(storedData().pNFNumber, 3);
}

TEST_F(NewsTest, NoAddressFetchesNothingAndSaysSoOnce) {
    clNewsManager::pSettings.pBaseURL.clear();
    // With this record the launch would fetch, so the missing address is the only thing that stops
    // it.
    storeData(1, 0);
    clNewsManager* news = launch();
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(news->pPrgCtrl, State::Null);
    EXPECT_EQ(log().countContaining("News feed: no address set (--news-url); no news is downloaded"), 1);
    EXPECT_EQ(log().countContaining("News feed"), 1);
    EXPECT_EQ(log().warningCount(), 0);
}

TEST_F(NewsTest, AnAddressThatIsNotHttpsIsRefused) {
    for (const std::string address : {"http://example.com/news/", "ftp://127.0.0.1/news/", "http://127.0.0.1@example.com/",
                                      "file:///tmp/news/"}) {
        clNewsManager::pSettings.pBaseURL = address;
        storeData(1, 0);
        log().clear();
        clNewsManager* news = launch();
        EXPECT_EQ(news->pPrgCtrl, State::Null) << address;
        EXPECT_EQ(log().countContaining("is not an https: address"), 1) << address;
        // Refused before a request was started, not after it failed.
        EXPECT_EQ(runtime_->web().pending(), 0);
    }
    EXPECT_TRUE(takeRequests().empty());
}

// ---- newsfeed.dat ----

TEST(NewsData, WrittenByteForByte) {
    clNewsManager::clData data;
    data.pVersion = 2;
    data.pRunCount = 1;
    data.pItunesURL = "ios";
    data.pGoogleURL = std::string(200, 'g');
    data.pNFNumber = 3;
    // Version and run count are four bytes each, lowest first; each link has its length in front,
    // in groups of 7 bits, lowest first, with the top bit set when another group follows. For 200
    // that is 200 & 127 = 72 with the top bit, 0xC8, and then 200 >> 7 = 1. The picture number
    // comes last, again in four bytes.
    Bytes expected = {2, 0, 0, 0, 1, 0, 0, 0, 3, 'i', 'o', 's', 0xC8, 0x01};
    expected.insert(expected.end(), 200, 'g');
    expected.insert(expected.end(), {3, 0, 0, 0});
    EXPECT_EQ(clNewsManager::mWriteData(data), expected);
    clNewsManager::clData read;
    std::string error;
    ASSERT_TRUE(clNewsManager::mReadData(expected, read, error)) << error;
    EXPECT_EQ(read, data);
}

TEST(NewsData, VersionOneHasNoPictureNumber) {
    const Bytes v1 = {1, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 2, 'b', 'c'};
    clNewsManager::clData read;
    // Set to 4 beforehand to show that reading version 1 puts the number back to 0 instead of
    // leaving the old one.
    read.pNFNumber = 4;
    std::string error;
    ASSERT_TRUE(clNewsManager::mReadData(v1, read, error)) << error;
    EXPECT_EQ(read.pVersion, 2);
    EXPECT_EQ(read.pRunCount, 1);
    EXPECT_EQ(read.pItunesURL, "a");
    EXPECT_EQ(read.pGoogleURL, "bc");
    EXPECT_EQ(read.pNFNumber, 0);
    // Written back it is version 2, four bytes longer for the number: 13 bytes become 17.
    EXPECT_EQ(clNewsManager::mWriteData(read), (Bytes{2, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 2, 'b', 'c', 0, 0, 0, 0}));
}

TEST(NewsData, ABrokenFileLeavesTheRecordAsItWas) {
    const Bytes whole = clNewsManager::mWriteData({2, 1, "ios", "android", 3});
    // Tries each cut from no bytes at all to one byte short. Even when only the last number is
    // missing, the fields already read must not reach the record.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        clNewsManager::clData read;
        read.pGoogleURL = "kept";
        std::string error;
        EXPECT_FALSE(clNewsManager::mReadData(std::span(whole).first(size), read, error)) << size;
        EXPECT_FALSE(error.empty());
        // The defaults, except for the link set above.
        EXPECT_EQ(read, (clNewsManager::clData{2, 0, "", "kept", 0})) << size;
    }
}

TEST_F(NewsTest, AVersionOneFileIsRewrittenAsVersionTwo) {
    // Ten bytes: version 1, run count 0 and two empty links. The count of 0 means that this launch
    // fetches nothing and only counts itself, and saving that count is what writes version 2, 14
    // bytes long.
    write(clNewsManager::cDATA_FILENAME, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    launch();
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(read(clNewsManager::cDATA_FILENAME), (Bytes{2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(NewsTest, NumbersFromTheFileAreHeldToTheirRange) {
    // A picture number that is not 0..4 never reaches the address; a run count is 0 or 1.
    clNewsManager::clData data;
    // The writer stores numbers as they are given; they are held to their range when a launch
    // loads them. Here 9 becomes 1, so the launch fetches, and 7 becomes 0.
    data.pRunCount = 9;
    data.pNFNumber = 7;
    write(clNewsManager::cDATA_FILENAME, clNewsManager::mWriteData(data));
    launch();
    EXPECT_THAT(takeRequests(), testing::ElementsAre("/news/nf_0.jpg"));
    EXPECT_EQ(log().countContaining("picture number 7 is not 0..4; using 0"), 1);

    // -5 is held to 0, and this launch then raises it to 1.
    data.pRunCount = -5;
    data.pNFNumber = -1;
    write(clNewsManager::cDATA_FILENAME, clNewsManager::mWriteData(data));
    launch();
    EXPECT_TRUE(takeRequests().empty()) << "a negative count is a launch that fetches nothing";
    EXPECT_EQ(storedData().pRunCount, 1);
    EXPECT_EQ(storedData().pNFNumber, 0);
}

TEST_F(NewsTest, ADamagedDataFileIsLoggedAndWrittenAfresh) {
    // Three bytes, too short even for the version. The launch goes on with a fresh record, whose
    // count goes from 0 to 1.
    write(clNewsManager::cDATA_FILENAME, {2, 0, 0});
    launch();
    EXPECT_EQ(log().countContaining("clNewsfeed::mLoadData -> Exception: "), 1);
    EXPECT_EQ(storedData().pRunCount, 1);
}

TEST_F(NewsTest, ADamagedDataFileIsSaidOnceAndWrittenBackEvenWithNoFetch) {
    // No feed to fetch from, and a date before the feed's start: nothing else saves.
    clNewsManager::pSettings.pBaseURL.clear();
    // One day before the start, in clock ticks: 24 * 3600 seconds times the ticks in a second.
    runtime_->manualClock()->set(clNewsManager::cACTIVATION_TICKS - 24 * 3600 * engine::backends::Clock::kTicksPerSecond);
    clNewsManager::clData held;
    held.pRunCount = 1;
    held.pNFNumber = 7;
    Bytes appended = clNewsManager::mWriteData({2, 1, "", "", 2});
    // The record itself is whole and in range; only the ten bytes behind it are wrong.
    appended.resize(appended.size() + 10, 0x41);
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"a number past the pictures", clNewsManager::mWriteData(held)},
        {"bytes after the record", appended},
        {"far too long", Bytes(1 << 20, 0x41)},
    };
    for (const auto& [name, bytes] : cases) {
        write(clNewsManager::cDATA_FILENAME, bytes);
        log().clear();
        // This launch says what is wrong, once, and writes a good file back. The second launch, on
        // that same file, can stay silent only if it was really written.
        launch();
        EXPECT_EQ(log().warningCount(), 1) << name << "\n" << testing::PrintToString(log().lines());
        clNewsManager::clData data;
        std::string error;
        EXPECT_TRUE(clNewsManager::mReadData(read(clNewsManager::cDATA_FILENAME), data, error)) << name << ": " << error;
        log().clear();
        launch();
        EXPECT_EQ(log().warningCount(), 0) << name << ": said once";
    }
}

TEST_F(NewsTest, ADataFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder under the file's name exists but can't be read as a file. That is an error and not
    // a damaged file: damaged ones are written afresh, while here what is there might still be
    // good and has to stay.
    std::filesystem::create_directory(file(clNewsManager::cDATA_FILENAME));
    launch();
    EXPECT_EQ(log().countContaining("ERROR: Save file \"" + file(clNewsManager::cDATA_FILENAME) + "\" cannot be read"), 1);
    EXPECT_EQ(log().errorCount(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(file(clNewsManager::cDATA_FILENAME)));
}

// ---- The trailer ----

TEST(NewsTrailer, ReadsExactly130BytesFromTheEnd) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool ok;
        std::string ios, android, error;
    };
    const Bytes picture = test::jpegPicture(16, 16);
    auto withPicture = [&](const Bytes& tail) {
        Bytes out = picture;
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    };
    // Pads the given bytes with zeros to a whole trailer, so what the head leaves out reads as
    // empty links.
    auto raw = [](Bytes head) {
        head.resize(130, 0);
        return head;
    };
    // The reader counts 130 bytes back from the end. With one byte added it starts a byte late, on
    // the "h" of the first link, and takes its code, 104, for a length.
    Bytes shifted = withPicture(test::trailer(iosLink(1), androidLink(1)));
    shifted.push_back(0);  // one byte too many after the trailer
    // Worked lengths: 0x81 0x01 is 1 + 128 = 129, with 130 - 2 = 128 bytes left. After 1, 'i' and
    // the two bytes of 128, 126 are left. Four 0xFF and 0x0F make 32 set bits, -1 as a signed
    // number. 0xC0 0x80 is an overlong form of zero and 0xED 0xA0 0x80 a surrogate, neither of
    // which UTF-8 allows.
    const std::vector<Case> cases = {
        {"whole", withPicture(test::trailer(iosLink(1), androidLink(1))), true, iosLink(1), androidLink(1), ""},
        {"trimmed", withPicture(test::trailer("  https://a.example/x\t\n", "\r\n market://details?id=y ")), true,
         "https://a.example/x", "market://details?id=y", ""},
        {"trailer alone", test::trailer("i", "a"), true, "i", "a", ""},
        {"short file", Bytes(129, 0), false, "", "", "shorter than its 130-byte trailer"},
        {"empty file", Bytes{}, false, "", "", "shorter than its 130-byte trailer"},
        {"overlong prefix", raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), false, "", "", "runs past 5 groups"},
        {"negative length", raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), false, "", "", "above 2^31 - 1"},
        {"length past the end", raw({0x81, 0x01}), false, "", "", "claims 129 bytes, 128 left"},
        {"second past the end", raw({1, 'i', 0x80, 0x01}), false, "", "", "claims 128 bytes, 126 left"},
        {"bad UTF-8", raw({2, 0xC0, 0x80, 1, 'a'}), false, "", "", "is not UTF-8"},
        {"surrogate", raw({1, 'i', 3, 0xED, 0xA0, 0x80}), false, "", "", "is not UTF-8"},
    };
    for (const Case& c : cases) {
        // Filled in beforehand, to tell a link left alone from one that was cleared.
        clNewsManager::stLinks links{"before", "before"};
        std::string error;
        EXPECT_EQ(clNewsManager::mParseTrailer(c.bytes, links, error), c.ok) << c.name << ": " << error;
        if (c.ok) {
            EXPECT_EQ(links.pItunesURL, c.ios) << c.name;
            EXPECT_EQ(links.pGoogleURL, c.android) << c.name;
        } else {
            EXPECT_EQ(links.pItunesURL, "before") << c.name << ": nothing is kept of a failed read";
            EXPECT_EQ(links.pGoogleURL, "before") << c.name;
            EXPECT_THAT(error, testing::HasSubstr(c.error)) << c.name;
        }
    }
    // Read one byte off, the trailer gives garbage, never a link that would be offered.
    clNewsManager::stLinks links;
    std::string error;
    // Both outcomes are fine: the read may fail, or it may succeed with a link that mIsStoreLink
    // turns down.
    if (clNewsManager::mParseTrailer(shifted, links, error)) {
        EXPECT_FALSE(clNewsManager::mIsStoreLink(links.pGoogleURL)) << links.pGoogleURL;
    }
}

TEST(NewsTrailer, OnlyStoreLinksAreOffered) {
    struct Case {
        std::string link;
        bool offered;
    };
    // Allowed are https: and market:, in capitals too. An allowed scheme is not enough: a space, a
    // missing host and a link of 618 characters are each refused.
    for (const Case& c : std::vector<Case>{{"market://details?id=other.game", true},
                                           {"https://play.example/store/apps/details?id=x", true},
                                           {"HTTPS://PLAY.EXAMPLE/x", true},
                                           {"http://play.example/x", false},
                                           {"javascript:alert(1)", false},
                                           {"file:///etc/passwd", false},
                                           {"itms-apps://apps.example/id1", false},
                                           {"market://details?id=a b", false},
                                           {"https://", false},
                                           {"", false},
                                           {"https://x.example/" + std::string(600, 'a'), false}}) {
        EXPECT_EQ(clNewsManager::mIsStoreLink(c.link), c.offered) << c.link;
    }
}

// ---- What the server sends back ----

TEST_F(NewsTest, NothingASeverSendsWrongIsKeptOrShown) {
    const Bytes old = test::newsPicture(iosLink(9), androidLink(9), 9);
    // The PNG signature and then zeros, 400 bytes in all: longer than a trailer, so it is the
    // first bytes that give it away.
    const Bytes png = [] {
        Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        b.resize(400, 0);
        return b;
    }();
    Bytes oversize = test::newsPicture(iosLink(0), androidLink(0));
    // One byte over the limit, the smallest size that has to be refused.
    oversize.resize(clNewsManager::cMAX_PICTURE_BYTES + 1, 0);
    // Answers that pass the status, size and first bytes but not what the picture is read for:
    // they are refused before they could replace the picture kept.
    const Bytes links = test::trailer(iosLink(0), androidLink(0));
    // The first bytes of a JPEG, filler up to 3000 bytes and a good trailer: only decoding it
    // shows that there is no picture.
    Bytes garbage = {0xFF, 0xD8, 0xFF, 0xE0};
    garbage.resize(3000, 0x5A);
    garbage.insert(garbage.end(), links.begin(), links.end());
    // 2100 pixels wide but just 8 high, so the file stays small and passes the limit on bytes. Its
    // trailer is good as well.
    Bytes huge = test::jpegPicture(2100, 8);
    huge.insert(huge.end(), links.begin(), links.end());
    const Bytes whole = test::newsPicture(iosLink(0), androidLink(0));
    // The first third of the picture with a good trailer behind it: the links can be read, but the
    // picture breaks off.
    Bytes cutJpeg(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 3));
    cutJpeg.insert(cutJpeg.end(), links.begin(), links.end());
    Bytes badTrailer = whole;
    // Overwrites the first length in the trailer. The set top bit draws in the next byte, the "h"
    // of the link, as a second group: 127 + 104 * 128 = 13439, far more than the 128 bytes left.
    badTrailer[badTrailer.size() - clNewsManager::cTRAILER_SIZE] = 0xFF;  // a length that runs past the end
    struct Case {
        const char* name;
        test::HttpTestServer::Route route;
        std::string logLine;
    };
    const std::string picture = test::asText(test::newsPicture(iosLink(0), androidLink(0)));
    const std::vector<Case> cases = {
        {"not found", Route::reply(404, "text/html", "<h1>gone</h1>"), "NF: Error: HTTP status 404"},
        {"server error", Route::reply(500, "text/plain", "oops"), "NF: Error: HTTP status 500"},
        {"no content", Route::reply(204, "image/jpeg", ""), "NF: Error: HTTP status 204 (200 expected)"},
        {"partial", Route::reply(206, "image/jpeg", picture), "NF: Error: HTTP status 206 (200 expected)"},
        {"oversize", Route::reply(200, "image/jpeg", test::asText(oversize)), "NF: Error: answer larger than 1048576 bytes"},
        {"truncated", Route::reply(200, "image/jpeg", picture).cutShort(), "NF: Error: "},
        {"slow", Route::reply(200, "image/jpeg", picture).after(2500), "NF: Error: no answer within 600 ms"},
        {"not a JPEG", Route::reply(200, "image/jpeg", test::asText(png)), "NF: Error: not a JPEG picture"},
        {"redirect to http", Route::reply(302, "text/html", "").redirectTo("http://example.com/nf_0.jpg"), "NF: Error: "},
        {"does not decode", Route::reply(200, "image/jpeg", test::asText(garbage)), "NF: Error: the picture does not decode"},
        {"20000 wide", Route::reply(200, "image/jpeg", test::asText(huge)), "NF: Error: the picture does not decode"},
        {"truncated JPEG", Route::reply(200, "image/jpeg", test::asText(cutJpeg)), "NF: Error: the picture does not decode"},
        {"no trailer", Route::reply(200, "image/jpeg", test::asText(test::jpegPicture(64, 48))), "NF: Error: bad trailer"},
        {"bad trailer", Route::reply(200, "image/jpeg", test::asText(badTrailer)), "NF: Error: bad trailer"},
        {"only the signature", Route::reply(200, "image/jpeg", std::string("\xFF\xD8\xFF")), "NF: Error: the picture file is 3 bytes"},
    };
    // Short, so that the slow route, which waits 2500 ms, runs into it without holding up the test
    // for long.
    clNewsManager::pSettings.pTotalTimeoutMs = 600;
    for (const Case& c : cases) {
        // Each case starts with an older picture on disk and a record that makes the launch fetch
        // number 0, so a wrong answer has something it could replace.
        write(clNewsManager::cIMAGE_FILENAME, old);
        storeData(1, 0);
        const Bytes dataBefore = read(clNewsManager::cDATA_FILENAME);
        server_.route("/news/nf_0.jpg", c.route);
        log().clear();
        clNewsManager* news = launch();
        EXPECT_EQ(news->pPrgCtrl, State::Null) << c.name;
        EXPECT_FALSE(news->mCanShow()) << c.name;
        EXPECT_EQ(log().countContaining("WARNING: " + c.logLine), 1) << c.name << "\n" << testing::PrintToString(log().lines());
        EXPECT_EQ(read(clNewsManager::cIMAGE_FILENAME), old) << c.name << ": the old picture stays";
        // Count and number both stay, so the next launch asks for this picture again.
        EXPECT_EQ(read(clNewsManager::cDATA_FILENAME), dataBefore) << c.name << ": the same number next launch";
        // Nothing half-written beside it.
        for (const auto& entry : std::filesystem::directory_iterator(save_.path())) {
            // Files are replaced by way of a temporary one; a refused answer must not leave that
            // behind.
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << c.name;
        }
    }
}

TEST_F(NewsTest, ALinkTheCheckRefusesIsNeverOfferedAndSaysWhy) {
    struct Case {
        const char* name;
        Bytes picture;
        std::string logLine;  // empty: nothing to say
    };
    // The game's own link is passed over silently, as there is nothing wrong with it. The others
    // each give a warning with the reason. The last has an allowed scheme and fails on its space,
    // so its reason is a different one.
    const std::vector<Case> cases = {
        {"own link", test::newsPicture(iosLink(0), clNewsManager::pSettings.pOwnStoreURL), ""},
        {"bad scheme", test::newsPicture(iosLink(0), "http://store.example/other-game"),
         "is refused (not an https: or market: link); the news is not offered"},
        {"script", test::newsPicture(iosLink(0), "javascript:alert(1)"),
         "is refused (not an https: or market: link); the news is not offered"},
        {"empty link", test::newsPicture(iosLink(0), "   "), "is refused (there is no link); the news is not offered"},
        {"opener refuses", test::newsPicture(iosLink(0), "market://details?id=a b"),
         "is refused (the link opener refuses it); the news is not offered"},
    };
    for (const Case& c : cases) {
        storeData(1, 0);
        server_.route("/news/nf_0.jpg", Route::reply(200, "image/jpeg", test::asText(c.picture)));
        log().clear();
        clNewsManager* news = launch();
        // The download itself was good, so the feed ends in Done and not in Null; what keeps the
        // news from being shown is the empty pStoreURL.
        EXPECT_EQ(news->pPrgCtrl, State::Done) << c.name;
        EXPECT_FALSE(news->mCanShow()) << c.name;
        EXPECT_TRUE(news->pStoreURL.empty()) << c.name;
        EXPECT_EQ(log().countContaining("WARNING: News feed: the picture's link"), c.logLine.empty() ? 0 : 1) << c.name;
        if (!c.logLine.empty()) {
            EXPECT_EQ(log().countContaining(c.logLine), 1) << c.name << "\n" << testing::PrintToString(log().lines());
        }
    }
}

TEST(NewsPicture, DecodedIntoA512SquareOf565Colour) {
    // No fixture here, so the test sets the decoder itself and does not depend on which tests ran
    // before.
    engine::backends::setPictureDecoder(engine::backends::gl::decodePicture);
    std::vector<std::uint32_t> pixels;
    std::string error;
    // 640 by 480 goes in and a square comes out: the picture is stretched to fill it, not cropped
    // or given borders.
    ASSERT_TRUE(clNewsManager::mDecodePicture(test::newsPicture("i", "a", 3, 640, 480), pixels, error)) << error;
    ASSERT_EQ(pixels.size(), 512u * 512u);
    // Red grows left to right, green top to bottom (the fixture's gradient), every channel on
    // the 5-6-5 steps, opaque.
    auto red = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * 512 + static_cast<std::size_t>(x)] & 0xFF; };
    auto green = [&](int x, int y) { return (pixels[static_cast<std::size_t>(y) * 512 + static_cast<std::size_t>(x)] >> 8) & 0xFF; };
    EXPECT_LT(red(4, 256), 24u);
    EXPECT_GT(red(508, 256), 230u);
    EXPECT_LT(green(256, 4), 24u);
    EXPECT_GT(green(256, 508), 230u);
    for (std::uint32_t p : pixels) {
        ASSERT_EQ(p >> 24, 0xFFu);
        const std::uint32_t r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
        // Rounds to the nearest of 32 steps and back, which must change nothing. 99 gives step 12
        // and 12 gives 99 again, so it passes; 100 also gives step 12 and comes back as 99, so it
        // would fail. Green has 64 steps, hence 63 and 31 in its line.
        ASSERT_EQ(((r * 31 + 127) / 255 * 255 + 15) / 31, r);
        ASSERT_EQ(((g * 63 + 127) / 255 * 255 + 31) / 63, g);
        ASSERT_EQ(((b * 31 + 127) / 255 * 255 + 15) / 31, b);
    }
}

}  // namespace
