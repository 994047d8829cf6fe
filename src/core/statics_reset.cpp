/*
 * Calls each core class's own reset; a new core class with statics needs its call added here.
 */
#include "core/statics_reset.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "core/particle_pool.h"

void resetCoreStatics() {
    clGameData::mResetStatics();
    clGameRefs::mResetStatics();
    clNotificationCenter::mResetStatics();
    clParticlePool::mResetStatics();
}
