/*
 * Starts a pooled object on the road: the node form looks up the ladder node's position and passes
 * it to the position form, which attaches the object to the road.
 */
#include "run/enemies/road_object.h"

#include "engine/node.h"
#include "run/road/maestro.h"
#include "run/road/node.h"

void clRoadObject::Init() {
    clEnemyBase::Init();
    currentState = STATE_LIMBO;
    paused = false;
}

void clRoadObject::StartEnemy(int maestroNode, int param) {
    clMaestro* ladder = maestro.get();
    clNode* slot = ladder ? ladder->GetNode(maestroNode) : nullptr;
    // Without a ladder or node, a default position is used.
    StartEnemy(slot ? slot->node().transform().position() : engine::Vec3{}, param);
}

void clRoadObject::StartEnemy(const engine::Vec3& startPos, int param) {
    startParam = param;
    mAttachToSpawningRoad(startPos);
    currentState = STATE_ON_ROAD;
}

void clRoadObject::ParentRoadIsGone() { Kill(); }
