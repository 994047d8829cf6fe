// Templates of the screens ("Menus/SubMenus/...", by the names of the screen table, with each
// row's builder) and of the popups.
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
#include "ui/screen_table.h"

namespace {
// The screens' column of the screen table: each row's builder.
struct stScreenBuilder {
    // One of the SUB_IDX_ values; it ties the builder to its row in clScreenTable::cROWS.
    int index;
    engine::Node* (*build)(engine::Scene&);
};
using M = clMenuManager;
// The order of the entries is free, since both the check below and the registration go by index. A
// new screen needs an entry here as well as its row in the table.
constexpr stScreenBuilder kBuilders[] = {
    {M::SUB_IDX_MAIN_MENU, &clSubMain::mBuildTemplate},
    {M::SUB_IDX_OPTIONS, &clSubOptions::mBuildTemplate},
    {M::SUB_IDX_GAME_OVER, &clSubGameOver::mBuildTemplate},
    {M::SUB_IDX_TUTORIAL, &clSubTutorial::mBuildTemplate},
    {M::SUB_IDX_PAUSE, &clSubPause::mBuildTemplate},
    {M::SUB_IDX_SHOP, &clSubStore::mBuildTemplate},
    {M::SUB_IDX_MISSIONS, &clSubMissions::mBuildTemplate},
    {M::SUB_IDX_MAP, &clSubMap::mBuildTemplate},
    {M::SUB_IDX_HELP, &clSubHelp::mBuildTemplate},
    {M::SUB_IDX_TRADE, &clSubTrade::mBuildTemplate},
    {M::SUB_IDX_ROBBED, &clSubRobbed::mBuildTemplate},
    {M::SUB_IDX_MARKET, &clSubMarket::mBuildTemplate},
};

// Every row of the screen table has one builder, and every builder a row.
constexpr bool everyScreenHasOneBuilder() {
    for (const clScreenTable::stRow& row : clScreenTable::cROWS) {
        int builders = 0;
        // Counts on past the first match, so a row with no builder (0) and a row with two (2) both
        // fail.
        for (const stScreenBuilder& b : kBuilders) builders += b.index == row.index ? 1 : 0;
        if (builders != 1) return false;
    }
    // The loop above can't notice a builder whose index has no row at all; this one does.
    for (const stScreenBuilder& b : kBuilders) {
        if (!clScreenTable::mHasScreen(b.index)) return false;
    }
    return true;
}
// Worked out at compile time: a mismatch stops the build instead of leaving a screen without a
// template.
static_assert(everyScreenHasOneBuilder());
}  // namespace

void registerScreenTemplates(engine::TemplateRegistry& aRegistry) {
    for (const stScreenBuilder& b : kBuilders) {
        // The key is the prefix followed by the table's name for the screen, so renaming a row
        // also changes the name its template is found under.
        aRegistry.add(std::string(M::cTEMPLATE_PREFIX) + std::string(clScreenTable::mName(b.index)), b.build);
    }
    // The list rows are not screens and have no row in the table, so each is registered under its
    // own cTEMPLATE.
    aRegistry.add(std::string(clSWBStoreProduct::cTEMPLATE), [](engine::Scene& s) { return clSWBStoreProduct::mBuildTemplate(s); });
    aRegistry.add(std::string(clSWBMission::cTEMPLATE), [](engine::Scene& s) { return clSWBMission::mBuildTemplate(s); });
    registerPopupTemplates(aRegistry);
}
