/*
 * Publishes the component through clGameRefs::pCurvedManager, replacing any earlier entry.
 */
#include "run/curved_manager.h"

#include "frame/game_refs.h"

void clCurvedManager::onCreate() { clGameRefs::pCurvedManager = this; }
