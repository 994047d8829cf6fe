/*
 * Empties seven art caches in turn, so that meshes, icons and pictures are made afresh when they
 * are next asked for.
 */
#include "art/statics_reset.h"

#include "art/backdrop.h"
#include "art/hud_icons.h"
#include "art/icons.h"
#include "art/models/backdrops.h"
#include "art/posters.h"
#include "art/road_pieces.h"
#include "art/run_meshes.h"

void resetArtStatics() {
    art::resetMeshCache();
    art::resetHudIconCache();
    art::resetBackdropCache();
    art::resetRoadPieceCache();
    art::resetIconCache();
    art::resetPosterCache();
    art::resetMenuSceneryCache();
}
