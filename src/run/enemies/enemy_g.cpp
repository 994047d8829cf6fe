/*
 * Runs an aircraft's attack pass on cues from its animation clip. StartEnemy starts the clip; clip
 * events arrive by name at the receiver, which just sets flags, and Process reads those flags when
 * it next runs to launch rockets, feed the machine gun or end the pass. Both weapons draw bullets
 * from the shared pool through mTakeBullet and may come away with none. STATE_IDLE is the working
 * state: Process returns at once in any other, so Init or StartEnemy must have set it.
 */
#include "run/enemies/enemy_g.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/anim.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/time.h"
#include "run/bullet.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/jumper.h"
#include "run/weapon.h"

// Sign of the sideways offset for the next rocket, 1 or -1. Being static, it carries on from one
// volley to the next, across instances, until mResetStatics.
int clEnemy_G::missileXAlternator = 1;
int clEnemy_G::soundOwnerID = -1;

namespace {
// How far ahead of the runner the gun looks for a target: the road block just ahead.
constexpr float kGunReach = 45.0f;
// Aim point when no enemy qualifies, so the gun still fires down the road.
const engine::Vec3 kNoTargetAim{5.0f, 0.0f, 35.0f};
}  // namespace

bool clEnemy_G_EventReciever::receiveMessage(std::string_view aName, const engine::Message*) {
    using Table = engine::MessageTable<clEnemy_G_EventReciever>;
    // Static, so the table is built once, on the first message. The handlers take no arguments,
    // which is why the message is dropped and nullptr passed on.
    static const engine::MessageTable table{
        Table::on("FireMissiles", &clEnemy_G_EventReciever::FireMissiles),
        Table::on("AnimationEnded", &clEnemy_G_EventReciever::AnimationEnded),
        Table::on("StartMachineGun", &clEnemy_G_EventReciever::StartMachineGun),
        Table::on("StopMachineGun", &clEnemy_G_EventReciever::StopMachineGun),
    };
    return table.dispatch(*this, aName, nullptr);
}

// Zero lets the first machine-gun shot sound at once, since FireMachineGun decrements before it
// tests; -1 marks that no rocket sounds are running.
void clEnemy_G::mResetSoundTimers() {
    weaponSoundDelay = 0;
    fireRocketSoundState = -1;
    fireRocketSoundDelay = 0.0f;
}

void clEnemy_G::onFirstFrame() {
    clEnemyBase::onFirstFrame();
    if (clEnemy_G_EventReciever* ev = animatorEventReciever.get()) ev->fireMissilesRequest = ev->endAnimationRequest = false;
    if (engine::Animator* a = animator.get()) a->play("Enemy_G_AirStrike_Idle");
    mResetSoundTimers();
}

void clEnemy_G::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    willDie = false;
}

void clEnemy_G::Finish() {
    mPark();
    clEnemyBase::Finish();
}

void clEnemy_G::StartEnemy(int, int) {
    willDie = false;
    currentState = STATE_IDLE;
    if (engine::Node* root = clGameRefs::pEngine.pObject.get()) node().setParent(root);
    node().transform().setPosition({});
    // The flags go down before the clip starts, so a cue left from an earlier pass cannot fire or
    // end this one.
    if (clEnemy_G_EventReciever* ev = animatorEventReciever.get()) {
        ev->fireMissilesRequest = ev->endAnimationRequest = ev->activeMachineGun = false;
    }
    if (engine::Animator* a = animator.get()) a->play("Enemy_G_AirStrike_Attack");
    machineGunElapsedTime = 0.0f;
    mPlaySound(clGameDefs::cSOUND_HELI);
    mResetSoundTimers();
}

void clEnemy_G::Process() {
    if (currentState != STATE_IDLE) return;
    const float dt = engine::time().frameTime();
    // FireRockets sets state and delay to 0, so the first sound plays on the next frame that takes
    // time. The state then steps 1, 2, 3 at gaps of about 0.12 s, giving second arguments of 1.2,
    // 1.4 and 1.6, and returns to -1: three sounds however many rockets flew.
    if (fireRocketSoundState != -1) {
        fireRocketSoundDelay -= dt;
        if (fireRocketSoundDelay < 0.0f) {
            ++fireRocketSoundState;
            fireRocketSoundDelay = cROCKET_SOUND_GAP;
            mPlaySound(clGameDefs::cSOUND_ROCKET_FIRE, 1.0f + 0.2f * static_cast<float>(fireRocketSoundState));
            if (fireRocketSoundState > 2) fireRocketSoundState = -1;
        }
    }
    clEnemy_G_EventReciever* ev = animatorEventReciever.get();
    if (!ev) return;
    if (ev->fireMissilesRequest) {
        ev->fireMissilesRequest = false;
        FireRockets();
    }
    if (ev->activeMachineGun) {
        machineGunElapsedTime += dt;
        if (machineGunElapsedTime > cMACHINE_GUN_INTERVAL) {
            // Resetting to zero drops the excess, so a frame fires at most one shot. At 1/60 s
            // frames the timer reads 0.017, then 0.033, which passes 0.03: a shot every second
            // frame.
            machineGunElapsedTime = 0.0f;
            FireMachineGun();
        }
    }
    // Tested last, so a volley or shot due in the same frame still goes out before the pass ends.
    if (ev->endAnimationRequest) {
        ev->endAnimationRequest = false;
        ev->activeMachineGun = false;
        currentState = STATE_DEAD;
        Kill();
    }
}

clBullet* clEnemy_G::mTakeBullet() {
    clEnemyDispenser* dispenser = enemyDispenser.get();
    clEnemyFactory* factory = enemyFactory.get();
    const int index = dispenser ? dispenser->SpawnEnemy(clEnemyFactory::cBULLET) : -1;
    clEnemyBase* pooled = factory ? factory->GetEnemy(index) : nullptr;
    if (!pooled) {
        engine::log().info("WARINING: No bullets on cache? Maybe we need to increase the factory value");
        return nullptr;
    }
    auto* bullet = dynamic_cast<clBullet*>(pooled);
    if (!bullet) {
        engine::log().error("Unable to retrieve bullet script?!");
        pooled->Kill();  // handed out but never flying: back to the pool
        return nullptr;
    }
    return bullet;
}

void clEnemy_G::FireRockets() {
    fireRocketSoundState = 0;
    fireRocketSoundDelay = 0.0f;
    for (std::size_t i = 0; i < missilePivots.size(); ++i) {
        clBullet* bullet = mTakeBullet();
        // A failed take skips this pivot alone, and the side flips just for rockets that got a
        // bullet.
        if (!bullet) continue;
        // With the sign at 1, three pivots aim at x 6, 2, 6 and z 10, 18, 26: alternate sides,
        // each 8 further on, at height 0.
        const engine::Vec3 aim{4.0f + 2.0f * static_cast<float>(missileXAlternator), 0.0f, 10.0f + 8.0f * static_cast<float>(i)};
        missileXAlternator = -missileXAlternator;
        engine::Node* pivot = missilePivots[i].get();
        const engine::Vec3 from = pivot ? pivot->transform().position() : node().transform().position();
        bullet->StartBullet(from, clWeapon::cWEAPON_ID_RPG, (aim - from).normalized(), true);
    }
}

void clEnemy_G::FireMachineGun() {
    // Counts shots, not time: the first takes 0 to -1, sounds and sets 4, the next four count down
    // to 0, and the sixth sounds again.
    if (--weaponSoundDelay < 0) {
        weaponSoundDelay = cSOUND_EVERY_SHOTS - 1;
        mPlaySound(clGameDefs::cSOUND_CHAIN_GUN_FIRE);
    }
    clBullet* bullet = mTakeBullet();
    if (!bullet) return;
    engine::Vec3 target = kNoTargetAim;
    const clJumper* runner = jumper.get();
    const float playerZ = runner ? runner->transform().position().z : 0.0f;
    if (clEnemyFactory* factory = enemyFactory.get()) {
        // Shrinks to each accepted distance, so the nearest target wins. With enemies 30, 12 and
        // 20 ahead, 30 is taken, 12 replaces it and 20 is skipped.
        float best = kGunReach;
        for (int i = 0; i < factory->mEnemyCount(); ++i) {
            const clEnemyBase* e = factory->GetEnemy(i);
            if (!e || e->isAvailable || !e->isShootable || e->willDie || e == this) continue;
            const engine::Vec3 p = e->mAimPosition();
            const float ahead = p.z - playerZ;
            if (ahead < 1.0f || ahead > best) continue;
            best = ahead;
            target = p;
        }
    }
    engine::Node* pivot = machineGunPivot.get();
    const engine::Vec3 from = pivot ? pivot->transform().position() : node().transform().position();
    bullet->StartBullet(from, clWeapon::cWEAPON_ID_RIFLE, (target - from).normalized(), true);
}

void clEnemy_G::KillFX() {
    mPark();
    if (soundOwnerID == GUID) soundOwnerID = -1;
}
