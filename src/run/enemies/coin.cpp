/*
 * Runs a loot crate from placement to opening. StartEnemy shows a random look with its marker and
 * tells the runner where to look; damage from the player's own contact then opens the crate
 * through GiveCollectorReward. SetupKillWaitState leaves the opened crate standing as dead until
 * its road piece goes, when ParentRoadIsGone parks and kills it.
 */
#include "run/enemies/coin.h"

#include "engine/log.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"

int clCoin::soundOwnerID = -1;

void clCoin::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    willDie = false;
    currentLife = defaultLife;
}

void clCoin::Finish() {
    mPark();
    clEnemyBase::Finish();
}

void clCoin::mShowMarker(bool aShown) {
    // An index of -1 means the crate has no look, and so no marker to switch.
    if (activeMeshObjectIndex < 0 || activeMeshObjectIndex >= meshCount) return;
    if (engine::Node* marker = locatorParticle[static_cast<std::size_t>(activeMeshObjectIndex)].get()) {
        marker->setActive(aShown);
    }
}

void clCoin::StartEnemy(const engine::Vec3& startPos, int) {
    mStartAt(startPos);
    currentState = STATE_IDLE;
    engine::MeshRenderer* look = lookRenderer.get();
    if (look) look->mesh = engine::kNoMesh;
    // A reused crate may still show the marker of its previous look, so all of them are hidden
    // before one is chosen.
    for (int i = 0; i < cMAX_LOOKS; ++i) {
        if (engine::Node* marker = locatorParticle[static_cast<std::size_t>(i)].get()) marker->setActive(false);
    }
    if (meshCount <= 0) {
        // A template without a look: the crate still works, it just shows nothing of its own.
        engine::log().warning("clCoin: no crate looks on " + node().name());
        activeMeshObjectIndex = -1;
        jumperLookPoint = node().ref();
    } else {
        // The upper bound is left out: a meshCount of 3 gives index 0, 1 or 2.
        activeMeshObjectIndex = engine::random().range(0, meshCount);
        const std::size_t i = static_cast<std::size_t>(activeMeshObjectIndex);
        if (look) look->mesh = meshObjects[i];
        mShowMarker(true);
        engine::Node* point = lookPoints[i].get();
        jumperLookPoint = point ? point->ref() : node().ref();
    }
    if (engine::BoxCollider* c = theCollider.get()) c->setEnabled(true);
}

void clCoin::NotifyTakeDamage(float, int damageSource, int) {
    // Bullets and blasts carry another damage source and are ignored; willDie keeps a second
    // contact from giving the loot twice.
    if (willDie || damageSource != clEnemyFactory::cDAMAGE_SOURCE_PLAYER) return;
    GiveCollectorReward();
    SetupKillWaitState();
}

void clCoin::GiveCollectorReward() {
    mShowMarker(false);
    clJumper* runner = jumper.get();
    if (!runner || runner->willDie) return;
    // The crate counts in the run's tally only if the runner accepts it, but the caller marks it
    // dead either way.
    if (runner->OpenObject(id)) ++clEngine::runTally.crates;
}

void clCoin::SetupKillWaitState() {
    willDie = true;
    if (engine::BoxCollider* c = theCollider.get()) c->setEnabled(false);
    currentState = STATE_DEAD;
}

void clCoin::ParentRoadIsGone() {
    mPark();
    Kill();
}

void clCoin::KillFX() {
    mPark();
    mShowMarker(false);
    if (soundOwnerID == GUID) soundOwnerID = -1;
}
