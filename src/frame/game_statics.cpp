/*
 * Clears the static state of the game's parts so that another game can start in the same process.
 * The shared data and references go first, and the enemy kinds and art caches last. A class that
 * gains static state has to be added to the list, or its values carry over.
 */
#include "frame/game_statics.h"

#include "art/road_pieces.h"
#include "art/run_meshes.h"
#include "enemies/enemy_dispenser.h"
#include "enemies/pattern_defs.h"
#include "enemies/templates.h"
#include "frame/game_data.h"
#include "frame/game_refs.h"
#include "frame/notification_center.h"
#include "frame/particle_pool.h"
#include "menus/quality_manager.h"
#include "menus/screen_fader.h"
#include "menus/theme_manager.h"
#include "progression/sub_help.h"
#include "progression/sub_map.h"
#include "progression/sub_robbed.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/weapon.h"
#include "run/maestro.h"
#include "run/road_manager.h"

void resetGameStatics() {
    clGameData::mResetStatics();
    // This also deletes the shop, which clGameRefs owns, so no separate line is needed for it.
    clGameRefs::mResetStatics();
    clNotificationCenter::mResetStatics();
    clParticlePool::mResetStatics();
    clScreenFader::mResetStatics();
    clEngine::mResetStatics();
    clQualityManager::mResetStatics();
    clThemeManager::mResetStatics();
    clPatternDefs::mResetStatics();
    clSubMap::mResetStatics();
    clSubRobbed::mResetStatics();
    clSubHelp::mResetStatics();
    clEnemyDispenser::mResetStatics();
    clMaestro::mResetStatics();
    clRoadManager::mResetStatics();
    clJumper::mResetStatics();
    clWeapon::mResetStatics();
    resetEnemyKindStatics();
    art::resetMeshCache();
    art::resetRoadPieceCache();
}
