/*
 * Brings a plain road object into play. Init leaves it in limbo; starting by node looks up a
 * position, or the origin if none is found, then attaches it to the road there.
 */
#include "enemies/road_object.h"

#include "run/maestro.h"
#include "run/node.h"

void clRoadObject::Init() {
    clEnemyBase::Init();
    currentState = STATE_LIMBO;
    paused = false;
}

void clRoadObject::StartEnemy(int maestroNode, int param) {
    clMaestro* ladder = maestro.get();
    clNode* slot = ladder ? ladder->GetNode(maestroNode) : nullptr;
    StartEnemy(slot ? slot->node().transform().position() : platform::Vec3{}, param);
}

void clRoadObject::StartEnemy(const platform::Vec3& startPos, int param) {
    startParam = param;
    mAttachToSpawningRoad(startPos);
    currentState = STATE_ON_ROAD;
}

void clRoadObject::ParentRoadIsGone() { Kill(); }
