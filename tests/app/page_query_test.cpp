// The browser page's query: each key as the desktop option of that name, unknown keys ignored,
// bad values one warning each and the choice left unset.
#include "app/page_query.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(PageQuery, ReadsEveryKeyTheContractNames) {
    // The news address is percent-encoded, as a form would send it, and must come back with its
    // colon and slashes.
    const PageQuery page =
        parsePageQuery("?lang=fr&seed=42&frames=3000&bot=1&fixed=1&trip=75&news=https%3A%2F%2Fexample.org%2Fnews%2F");
    EXPECT_EQ(page.language, "fr");
    EXPECT_EQ(page.seed, 42u);
    // Reading an empty optional is undefined, so the test stops here rather than go on to the
    // value.
    ASSERT_TRUE(page.frames.has_value());
    EXPECT_EQ(*page.frames, 3000u);
    EXPECT_TRUE(page.bot);
    EXPECT_TRUE(page.fixedStep);
    ASSERT_TRUE(page.trip.has_value());
    EXPECT_EQ(*page.trip, 75);
    EXPECT_EQ(page.newsUrl, "https://example.org/news/");
    EXPECT_TRUE(page.warnings.empty());
}

// Besides unknown keys this covers empty parts ("?&&"), empty names ("=1", "=") and an unknown key
// without a value ("x"). None of them may warn.
TEST(PageQuery, NothingAskedIsTheGameAsAPlayerOpensIt) {
    for (const char* query : {"", "?", "?&&", "?utm_source=feed&fbclid=x1", "?=1&=&x"}) {
        SCOPED_TRACE(query);
        const PageQuery page = parsePageQuery(query);
        EXPECT_TRUE(page.language.empty());
        // The seed is a plain number whose unset state is 0, while frames and trip are optionals
        // that stay empty.
        EXPECT_EQ(page.seed, 0u);
        EXPECT_FALSE(page.frames.has_value());
        EXPECT_FALSE(page.bot);
        EXPECT_FALSE(page.fixedStep);
        EXPECT_FALSE(page.trip.has_value());
        EXPECT_TRUE(page.newsUrl.empty());
        EXPECT_TRUE(page.warnings.empty());
    }
}

struct BadValue {
    const char* query;
    // Mostly the key with its value in quotes, as the warning prints it; a bare "seed=" or "news"
    // checks only that the right key is named.
    const char* fragment;  // in the one warning
};

class PageQueryBadValue : public ::testing::TestWithParam<BadValue> {};

// Each query holds a single bad key, so all the fields must keep their defaults, the key's own
// included. The count is asserted first because warnings[0] is read next.
TEST_P(PageQueryBadValue, IsOneWarningAndLeavesTheChoiceUnset) {
    const PageQuery page = parsePageQuery(GetParam().query);
    ASSERT_EQ(page.warnings.size(), 1u);
    EXPECT_NE(page.warnings[0].find(GetParam().fragment), std::string::npos) << page.warnings[0];
    EXPECT_TRUE(page.language.empty());
    EXPECT_EQ(page.seed, 0u);
    EXPECT_FALSE(page.frames.has_value());
    EXPECT_FALSE(page.bot);
    EXPECT_FALSE(page.fixedStep);
    EXPECT_FALSE(page.trip.has_value());
    EXPECT_TRUE(page.newsUrl.empty());
}

// The long seed has 23 digits, more than 64 bits hold, and must be refused rather than wrapped.
// Trailing letters ("7x", "50m") spoil the whole value instead of being cut off, and a known key
// with an empty value is bad too.
INSTANTIATE_TEST_SUITE_P(Cases, PageQueryBadValue,
                         ::testing::Values(BadValue{"lang=de", "lang=\"de\""}, BadValue{"lang=", "lang=\"\""},
                                           BadValue{"seed=-1", "seed=\"-1\""}, BadValue{"seed=7x", "seed=\"7x\""},
                                           BadValue{"seed=99999999999999999999999", "seed="},
                                           BadValue{"frames=0", "frames=\"0\""}, BadValue{"frames=", "frames"},
                                           BadValue{"bot=maybe", "bot=\"maybe\""}, BadValue{"fixed=2", "fixed=\"2\""},
                                           BadValue{"trip=60", "trip=\"60\""}, BadValue{"trip=50m", "trip=\"50m\""},
                                           // The news only from addresses the web backend fetches.
                                           BadValue{"news=http://example.org/", "news=\"http://example.org/\""},
                                           BadValue{"news=javascript:alert(1)", "news="}, BadValue{"news=", "news"}));

TEST(PageQuery, SwitchesTakeTheUsualWordsAndABareKeyIsOff) {
    EXPECT_TRUE(parsePageQuery("bot=true").bot);
    EXPECT_TRUE(parsePageQuery("bot=on").bot);
    EXPECT_FALSE(parsePageQuery("bot=0").bot);
    EXPECT_FALSE(parsePageQuery("bot").bot);
    // The last of a repeated key wins, as a form reads it.
    EXPECT_FALSE(parsePageQuery("bot=1&bot=0").bot);
    // Here 9 replaces 1, so the rule holds for numbers as well as switches.
    EXPECT_EQ(parsePageQuery("seed=1&seed=9").seed, 9u);
}

TEST(PageQuery, TheNewsMayComeFromThisMachineOverPlainHttp) {
    EXPECT_EQ(parsePageQuery("news=http://127.0.0.1:8765/").newsUrl, "http://127.0.0.1:8765/");
    EXPECT_EQ(parsePageQuery("news=https://example.org/feed").newsUrl, "https://example.org/feed");
}

TEST(PageQuery, KeysAndValuesAreDecoded) {
    // %6C is "l" and %63 is "c", so this reads lang=cn: the key must be decoded before it is
    // matched.
    EXPECT_EQ(parsePageQuery("%6Cang=%63n").language, "cn");
    EXPECT_EQ(decodeQueryPart("a+b%20c"), "a b c");
    // A stray percent stays as written rather than eating what follows.
    EXPECT_EQ(decodeQueryPart("100%"), "100%");
    // "zz" are not hex digits and "%4" has only one, so both stay as they are.
    EXPECT_EQ(decodeQueryPart("%zz%4"), "%zz%4");
    EXPECT_EQ(decodeQueryPart("%41%42"), "AB");
}

}  // namespace
}  // namespace app
