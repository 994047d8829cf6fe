// Links leave the game only for https: and the stores' schemes.
#include <gtest/gtest.h>

#include "engine/backends/focus.h"
#include "engine/backends/links.h"
#include "engine/runtime.h"

namespace {

// Checks which links may leave the game and how focus changes are passed on. isOpenableLink() only
// judges the text, while openLink() applies the same rule and then either calls the opener or logs
// a refusal. The opener and the focus handlers are set through free functions and capture locals
// of the test, so each test removes its own before it returns.
TEST(Links, OnlyWebAndStoreSchemesAreOpened) {
    engine::RuntimeOptions options;
    options.echoLog = false;
    options.captureLog = true;
    engine::Runtime runtime(std::move(options));
    std::vector<std::string> opened;
    engine::backends::setLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {Case{"https://example.com/game", true}, Case{"HTTPS://EXAMPLE.COM", true},
                          Case{"market://details?id=road.shamble", true}, Case{"itms-apps://apps.example/id1", true},
                          Case{"http://example.com", false}, Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"", false},
                          Case{"https://example.com/a b", false}, Case{"https://example.com/\n", false},
                          Case{" https://example.com", false},
                          Case{"https://example.com/a", true}}) {
        EXPECT_EQ(engine::backends::isOpenableLink(c.url), c.opens) << c.url;
        EXPECT_EQ(engine::backends::openLink(c.url), c.opens) << c.url;
    }
    // Five of the thirteen cases are allowed, and each reached the opener once.
    EXPECT_EQ(opened.size(), 5u);
    // A link longer than any store page needs is refused too.
    EXPECT_TRUE(engine::backends::isOpenableLink("https://example.com/" + std::string(2000, 'a')));
    // The fixed part is 20 characters long, so 2020 in all passes and 2120 does not.
    EXPECT_FALSE(engine::backends::isOpenableLink("https://example.com/" + std::string(2100, 'a')));
    // One warning for each of the eight refusals by openLink(); isOpenableLink() turned down the
    // same links without logging.
    EXPECT_EQ(runtime.log().countContaining("WARNING: Link refused"), 8);
    engine::backends::setLinkOpener(nullptr);
    // No desktop to open it on: logged, not opened, not a warning.
    EXPECT_FALSE(engine::backends::openLink("https://example.com"));
    EXPECT_EQ(runtime.log().warningCount(), 8);
}

TEST(Focus, HandlersHearChangesOnce) {
    std::vector<bool> heard;
    int id = engine::backends::addFocusHandler([&](bool focused) { heard.push_back(focused); });
    engine::backends::reportFocus(true);  // already in front: nothing new
    engine::backends::reportFocus(false);
    engine::backends::reportFocus(false);
    engine::backends::reportFocus(true);
    // After removal the next two changes go unheard, and the last one leaves the focus as it was
    // for later tests.
    engine::backends::removeFocusHandler(id);
    engine::backends::reportFocus(false);
    engine::backends::reportFocus(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
