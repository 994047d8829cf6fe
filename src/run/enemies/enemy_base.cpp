/*
 * Carries a pooled object through repeated use. Init marks it handed out and gives it a new GUID,
 * mStartAt hangs it on the spawning road block, and Kill reports it gone and frees the slot for
 * the next Init. The road, the ladder and the sound manager may be absent; the helpers then skip
 * the step or fall back on the object's own position. Pause notifications are observed from the
 * first frame until Finish.
 */
#include "run/enemies/enemy_base.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "core/particle_pool.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road/maestro.h"
#include "run/road/node.h"
#include "run/road/road_block.h"
#include "run/road/road_manager.h"
#include "services/sound_manager.h"

bool clEnemyBase::receiveMessage(std::string_view aName, const engine::Message*) {
    static const engine::MessageTable table{
        engine::MessageTable<clEnemyBase>::on("NTF_GLB_PAUSE_ANIMATIONS", &clEnemyBase::NTF_GLB_PAUSE_ANIMATIONS),
        engine::MessageTable<clEnemyBase>::on("NTF_GLB_UNPAUSE_ANIMATIONS", &clEnemyBase::NTF_GLB_UNPAUSE_ANIMATIONS),
    };
    return table.dispatch(*this, aName, nullptr);
}

// Fills just the references that are still empty, so values set when the pool was built win. The
// observing flag tells Finish that there is something to remove.
void clEnemyBase::onFirstFrame() {
    if (clEngine* run = clGameRefs::pEngine.pScript.get()) {
        if (!enemyDispenser) enemyDispenser = run->enemyDispenser;
        if (!maestro) maestro = run->maestro;
        if (!jumper) jumper = run->jumper;
        if (!enemyFactory) enemyFactory = run->enemyFactory;
    }
    clNotificationCenter::AddObserver(this, "NTF_GLB_PAUSE_ANIMATIONS");
    clNotificationCenter::AddObserver(this, "NTF_GLB_UNPAUSE_ANIMATIONS");
    observing = true;
}

// Can run from a kind's Finish and again from onDestroy; the flag makes the second call do
// nothing.
void clEnemyBase::Finish() {
    if (!observing) return;
    observing = false;
    clNotificationCenter::RemoveObserver(this, "NTF_GLB_PAUSE_ANIMATIONS");
    clNotificationCenter::RemoveObserver(this, "NTF_GLB_UNPAUSE_ANIMATIONS");
}

void clEnemyBase::Init() {
    // The id names the slot and stays through reuse; the GUID tells this activation from the
    // slot's earlier ones.
    if (clEnemyFactory* factory = enemyFactory.get()) GUID = factory->GetNewGUID();
    hasBeenKilled = false;
    // Handed out: a second request for this slot must not get the same object.
    isAvailable = false;
    willDie = false;
    currentLife = defaultLife;
}

// A second call without an Init in between is just logged, or the dispenser's live count would
// drop twice for one spawn. The slot becomes available after the reports and KillFX, so it cannot
// be handed out while it is still being cleared.
void clEnemyBase::Kill() {
    if (hasBeenKilled) {
        engine::log().info("Attempt to kill the same enemy twice : " + node().name());
        return;
    }
    hasBeenKilled = true;
    willDie = true;
    if (clEnemyDispenser* dispenser = enemyDispenser.get()) dispenser->NotifyEnemyHasBeenKilled(id);
    if (clMaestro* ladder = maestro.get()) ladder->NotifyEnemyHasBeenKilled(id);
    KillFX();
    isAvailable = true;
    currentState = STATE_LIMBO;
}

// Parent first, world position second, so the position holds under the new parent. Without a
// block, or if the block refuses the object, the parent stays as it was and the object is still
// moved.
void clEnemyBase::mAttachToSpawningRoad(const engine::Vec3& aWorldPosition) {
    clRoadManager* road = clRoadManager::GetInstance();
    clRoadBlock* block = road ? road->GetBlock(clRoadManager::spawningRoadBlockIndex) : nullptr;
    if (block && block->AttachEnemy(this)) {
        node().setParent(block->enemyPivot ? block->enemyPivot : &block->node());
    }
    node().transform().setPosition(aWorldPosition);
}

void clEnemyBase::mPark() {
    if (engine::Node* parent = factoryParent.get()) node().setParent(parent);
    node().transform().setLocalPosition(defaultFactoryPosition);
}

// followRoad hangs the effect on the block ahead of the player; otherwise it goes to the object's
// particle folder (aLocal) or the run's root. aLocal also decides whether aPosition is read in the
// parent's space or the world's.
void clEnemyBase::mFireParticle(std::string_view aParticle, const engine::Vec3& aPosition, bool aLocal, bool followRoad) {
    if (aParticle.empty()) return;
    // An effect wanted on this object's own folder needs the folder before an effect is lent.
    engine::Node* folder = !followRoad && aLocal ? pParticles.get() : nullptr;
    if (!followRoad && aLocal && !folder) {
        engine::log().info("Wanted local particles but no particles folder available. cretate one for object:" +
                             node().name());
        return;
    }
    engine::Node* effect = clParticlePool::mFire(aParticle);
    if (!effect) return;
    if (followRoad) {
        clRoadManager* road = clRoadManager::GetInstance();
        clRoadBlock* block = road ? road->GetBlock(clRoadManager::roadIndexAheadOfPlayer) : nullptr;
        if (block && clRoadManager::roadIndexAheadOfPlayer != -1) {
            effect->setParent(block->particlesPivot ? block->particlesPivot : &block->node());
        }
        if (aLocal) {
            effect->transform().setLocalPosition(aPosition);
        } else {
            effect->transform().setPosition(aPosition);
        }
    } else if (aLocal) {
        effect->setParent(folder);
        effect->transform().setLocalPosition(aPosition);
    } else {
        if (engine::Node* root = clGameRefs::pEngine.pObject.get()) effect->setParent(root);
        effect->transform().setPosition(aPosition);
    }
}

// Without a ladder or a matching node the object starts where it already is, not at the origin.
engine::Vec3 clEnemyBase::mNodePosition(int maestroNode) const {
    clMaestro* ladder = maestro.get();
    clNode* slot = ladder ? ladder->GetNode(maestroNode) : nullptr;
    return slot ? slot->node().transform().position() : node().transform().position();
}

void clEnemyBase::mStartAt(const engine::Vec3& aWorldPosition) {
    mAttachToSpawningRoad(aWorldPosition);
    willDie = false;
}

int clEnemyBase::mPlaySound(int aClip, float aPitch, bool aLoop) {
    clSoundManager* sound = clGameRefs::pSoundManager.get();
    if (!sound) return -1;
    return sound->mPlaySound(aClip, aLoop, 0.0f, sound->pSound.pVolume, aPitch, clSoundManager::enFade::None, 0, 0);
}

// Relies on the clip numbers of one family being consecutive.
int clEnemyBase::mRandomExplosionSound() { return clGameDefs::cSOUND_EXPLOSION_1 + engine::random().range(0, 3); }
int clEnemyBase::mRandomMetalHitSound() { return clGameDefs::cSOUND_BULLET_ON_METAL_1 + engine::random().range(0, 2); }

engine::Vec3 clEnemyBase::mAimPosition() const {
    if (engine::Node* zone = aimZone.get()) return zone->transform().position();
    return node().transform().position();
}

clEnemyBase* clEnemyBase::mCrushable(engine::Node& aOther) {
    clEnemyBase* other = aOther.getComponent<clEnemyBase>();
    // willDie catches an object already destroyed but still waiting for its road block to go;
    // isAvailable catches one resting in the pool.
    if (!other || other == this || other->willDie || other->isAvailable) return nullptr;
    // The tank's own missiles leave through its box too.
    if (other->factoryType == clEnemyFactory::cBULLET || other->factoryType == clEnemyFactory::cTHROWABLE) return nullptr;
    return other;
}
