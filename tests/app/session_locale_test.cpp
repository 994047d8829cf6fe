// The menus' language comes from the session's platform: the desktop's reads the environment,
// the headless one has no locale (English), and --lang still wins over either.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/game_session.h"
#include "core/game_data.h"
#include "engine/backends/desktop/desktop_platform.h"
#include "flow/game_statics.h"
#include "test_support.h"
#include "ui/menu_manager.h"

namespace {

// Boots one session per row and compares the language the game settled on with the row's
// expectation. A row's variables feed a desktop platform through a lookup function, or the session
// keeps its headless one, and the override goes in beside it. The results are read from
// clGameData's statics, so these are reset before every row and after the last. In the last row
// the override changes only the index: the detected language and country remain fr and FR.
struct Case {
    std::optional<std::map<std::string, std::string>> desktopEnvironment;  // none: the headless platform
    int languageOverride;
    std::string language, country;
    int languageIndex;
};

TEST(SessionLocale, TheLanguageIsThePlatformsUnlessTheLaunchChoosesOne) {
    for (const Case& c : {
             Case{std::nullopt, -1, "", "", clGameData::cLANGUAGE_IDX_EN},
             Case{std::map<std::string, std::string>{{"LANG", "fr_FR.UTF-8"}}, -1, "fr", "FR", clGameData::cLANGUAGE_IDX_FR},
             Case{std::map<std::string, std::string>{{"LANG", "pt_BR.UTF-8"}}, -1, "pt", "BR", clGameData::cLANGUAGE_IDX_BR},
             Case{std::map<std::string, std::string>{{"LC_ALL", "C"}, {"LANG", "fr_FR"}}, -1, "", "", clGameData::cLANGUAGE_IDX_EN},
             Case{std::map<std::string, std::string>{{"LANG", "fr_FR.UTF-8"}}, clGameData::cLANGUAGE_IDX_CN, "fr", "FR",
                  clGameData::cLANGUAGE_IDX_CN},
         }) {
        const std::string label = c.desktopEnvironment ? c.desktopEnvironment->begin()->second : "headless";
        test::TempFolder save;
        resetGameStatics();
        app::SessionOptions options = test::sessionOptions(save.path());
        options.languageOverride = c.languageOverride;
        if (c.desktopEnvironment) {
            const std::map<std::string, std::string> environment = *c.desktopEnvironment;
            // The lookup owns a copy of the variables, since the platform outlives this block. The
            // returned pointer points into that copy, so it stays valid as long as the lookup
            // does.
            options.platform = std::make_unique<engine::backends::desktop::DesktopPlatform>([environment](const char* name) {
                const auto found = environment.find(name);
                return found == environment.end() ? nullptr : found->second.c_str();
            });
        }
        {
            // The inner block destroys the session before the next row resets the statics.
            app::GameSession session(std::move(options));
            // The boot detects the locale on its way to the camp.
            for (int frame = 0; frame < 1200; ++frame) {
                // There may be no menu manager in the first frames, hence the null test. Reaching
                // the main menu ends the loop early; 1200 frames is the limit.
                const clMenuManager* menus = clMenuManager::GetInstance();
                if (menus && menus->activeSubMenuIndex == clMenuManager::SUB_IDX_MAIN_MENU) break;
                session.step();
            }
            ASSERT_NE(clMenuManager::GetInstance(), nullptr) << label;
            EXPECT_EQ(clGameData::pLocalization.pLanguage, c.language) << label;
            EXPECT_EQ(clGameData::pLocalization.pCountry, c.country) << label;
            EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, c.languageIndex) << label;
        }
    }
    // Leaves no language behind for later tests in the same process.
    resetGameStatics();
}

}  // namespace
