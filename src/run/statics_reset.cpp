/*
 * Gathers the resets of the run's classes in one call; a static added to one of them must be
 * restored in that class's own reset.
 */
#include "run/statics_reset.h"

#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/pattern_defs.h"
#include "run/enemies/templates.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/player_hud.h"
#include "run/road/maestro.h"
#include "run/road/road_manager.h"
#include "run/tutorial.h"
#include "run/weapon.h"

void resetRunStatics() {
    clEngine::mResetStatics();
    clPatternDefs::mResetStatics();
    clEnemyDispenser::mResetStatics();
    clMaestro::mResetStatics();
    // Also drops the road's instance reference: GetInstance() gives null until a road is created
    // again.
    clRoadManager::mResetStatics();
    clJumper::mResetStatics();
    clWeapon::mResetStatics();
    clPlayerHud::mResetStatics();
    clTutorial::mResetStatics();
    resetEnemyKindStatics();
}
