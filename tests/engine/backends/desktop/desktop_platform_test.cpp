// The desktop's platform: the locale as the C library reads the environment, a network only
// when an interface beyond the loopback is up with an address that leaves its link.
#include "engine/backends/desktop/desktop_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/backends/headless/headless_platform.h"

namespace {

using engine::backends::DeviceLocale;
using engine::backends::desktop::DesktopPlatform;

TEST(DesktopPlatform, LocaleNamesToLanguageAndCountry) {
    struct Case {
        const char* name;
        DeviceLocale locale;
    };
    // The encoding after a dot and the modifier after an at sign are dropped, a hyphen works like
    // an underscore, and case is normalised, so EN_gb gives en and GB. A malformed country is left
    // out while the language stays; a malformed language leaves both empty.
    for (const Case& c : {Case{"pt_BR.UTF-8", {"pt", "BR"}}, Case{"fr_FR@euro", {"fr", "FR"}}, Case{"en", {"en", ""}},
                          Case{"zh_CN.GB18030", {"zh", "CN"}}, Case{"de-AT", {"de", "AT"}}, Case{"EN_gb", {"en", "GB"}},
                          Case{"C", {}}, Case{"C.UTF-8", {}}, Case{"POSIX", {}}, Case{"", {}}, Case{"x", {}},
                          Case{"12_34", {}}, Case{"pt_BRA", {"pt", ""}}, Case{"pt_B1", {"pt", ""}}}) {
        EXPECT_EQ(engine::backends::parseLocaleName(c.name), c.locale) << c.name;
    }
}

TEST(DesktopPlatform, TheFirstLocaleVariableSetDecides) {
    struct Case {
        std::map<std::string, std::string> env;
        DeviceLocale locale;
    };
    // LC_ALL and LC_MESSAGES each win over LANG. An empty variable counts as unset and the search
    // goes on, but C is a real answer: it ends the search with no locale.
    for (const Case& c : std::vector<Case>{
             {{{"LANG", "pt_BR.UTF-8"}}, {"pt", "BR"}},
             {{{"LANG", "pt_BR.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, {"fr", "FR"}},
             {{{"LANG", "pt_BR.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, {"en", "GB"}},
             {{{"LANG", "pt_BR.UTF-8"}, {"LC_ALL", ""}}, {"pt", "BR"}},
             {{{"LC_ALL", "C"}, {"LANG", "pt_BR"}}, {}},
             {{}, {}},
         }) {
        // Takes the place of the environment lookup, returning null for an unset name as getenv
        // does. The strings belong to the case's map, which outlives the platform.
        DesktopPlatform platform([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(platform.locale(), c.locale);
    }
}

TEST(DesktopPlatform, ConnectedOnlyBeyondTheLoopback) {
    using I = DesktopPlatform::Interface;
    // After the name, the flags mean up, loopback, and having an address that leaves the link. One
    // interface must be up, not loopback and have such an address.
    EXPECT_FALSE(DesktopPlatform::connectedFrom({}));
    EXPECT_FALSE(DesktopPlatform::connectedFrom({I{"lo", true, true, true}}));
    EXPECT_FALSE(DesktopPlatform::connectedFrom({I{"lo", true, true, true}, I{"eth0", false, false, true}}))
        << "a cable pulled out";
    EXPECT_FALSE(DesktopPlatform::connectedFrom({I{"eth0", true, false, false}})) << "up, no address beyond its link";
    EXPECT_TRUE(DesktopPlatform::connectedFrom({I{"lo", true, true, true}, I{"wlan0", true, false, true}}));
    // The machine's own list holds its loopback, read as one.
    const auto mine = DesktopPlatform::interfaces();
    const auto lo = std::find_if(mine.begin(), mine.end(), [](const I& i) { return i.name == "lo"; });
    // Stops the test here if there is no entry named lo, since the next line dereferences the
    // iterator.
    ASSERT_NE(lo, mine.end());
    EXPECT_TRUE(lo->loopback);
}

TEST(HeadlessPlatform, NoLocaleAndNoNetwork) {
    engine::backends::headless::HeadlessPlatform platform;
    // A default locale means both language and country are empty, so headless runs do not depend
    // on the machine's settings.
    EXPECT_EQ(platform.locale(), DeviceLocale{});
    EXPECT_FALSE(platform.isConnected());
}

}  // namespace
