/*
 * Chooses the parent node by element type; other types get null, which callers must handle.
 */
#include "core/playfield.h"

#include "core/game_data.h"

engine::Node* clPlayfield::mGetParentFolder(int aType) const {
    if (aType == clGameDefs::cGAME_ELEMENT_PARTICLE) return pFolder.pParticles.get();
    if (aType == clGameDefs::cGAME_ELEMENT_BALL) return pFolder.pBalls.get();
    return nullptr;
}
