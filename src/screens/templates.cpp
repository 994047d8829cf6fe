// Templates of the screens ("Menus/SubMenus/...", by the names the menu manager's table
// gives) and of the popups.
#include "screens/templates.h"

#include "engine/resources.h"
#include "screens/popups/templates.h"
#include "screens/sub_game_over.h"
#include "screens/sub_help.h"
#include "screens/sub_main.h"
#include "screens/sub_map.h"
#include "screens/sub_market.h"
#include "screens/sub_missions.h"
#include "screens/sub_options.h"
#include "screens/sub_pause.h"
#include "screens/sub_tutorial.h"
#include "screens/sub_robbed.h"
#include "screens/sub_store.h"
#include "screens/sub_trade.h"
#include "screens/swb_mission.h"
#include "screens/swb_store_product.h"

// Gives the registry one builder for each template name. The names are plain strings matched at
// run time, so a misspelt one still compiles; change a name here only together with the places
// that ask for it. The lambdas capture nothing, so they depend on no local of this function and
// may outlive the call.
void registerScreenTemplates(engine::TemplateRegistry& aRegistry) {
    aRegistry.add("Menus/SubMenus/Main", [](engine::Scene& s) { return clSubMain::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/Options", [](engine::Scene& s) { return clSubOptions::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/GameOver", [](engine::Scene& s) { return clSubGameOver::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/Pause", [](engine::Scene& s) { return clSubPause::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/Tutorial", [](engine::Scene& s) { return clSubTutorial::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/Map", [](engine::Scene& s) { return clSubMap::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/Help", [](engine::Scene& s) { return clSubHelp::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/Trade", [](engine::Scene& s) { return clSubTrade::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/Robbed", [](engine::Scene& s) { return clSubRobbed::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/Market", [](engine::Scene& s) { return clSubMarket::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/Store", [](engine::Scene& s) { return clSubStore::mBuildTemplate(s); });
    aRegistry.add("Menus/SubMenus/Missions", [](engine::Scene& s) { return clSubMissions::mBuildTemplate(s); });
    // The two list rows take their names from a constant in their own class, so code that needs
    // the name can use the same constant instead of repeating the text. The explicit std::string
    // is needed because a string_view does not convert to one by itself.
    aRegistry.add(std::string(clSWBStoreProduct::cTEMPLATE), [](engine::Scene& s) { return clSWBStoreProduct::mBuildTemplate(s); });
    aRegistry.add(std::string(clSWBMission::cTEMPLATE), [](engine::Scene& s) { return clSWBMission::mBuildTemplate(s); });
    // The popups go into the same registry, so one call to this function covers screens, rows and
    // popups.
    registerPopupTemplates(aRegistry);
}
