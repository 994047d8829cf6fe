/*
 * Drives a zombie that waits on the road, chases the runner and ends up dying or eating.
 * STATE_IDLE covers both waiting and chasing, told apart by hasSensedThePlayer; Process handles
 * that state and the fall in STATE_DYING, and leaves eating and dead zombies where they are.
 * NotifyTakeDamage makes the switch to dying or eating, whether the cause is a bullet or the
 * runner's contact. All zombies share soundOwnerID, which lets one of them at a time make the
 * chase, death and eating sounds.
 */
#include "run/enemies/enemy_a.h"

#include <algorithm>
#include <cmath>

#include "core/game_data.h"
#include "core/game_refs.h"
#include "engine/anim.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "ui/quality_manager.h"

int clEnemy_A::soundOwnerID = -1;

namespace {
// Measured from +z towards +x: a direction of (1, 0, 0) gives 90 degrees, and (0, 0, -5), straight
// back down the road, gives 180.
float headingOf(const engine::Vec3& d) { return std::atan2(d.x, d.z) * engine::kRadiansToDegrees; }

// The heading (y) and lean (z) of a rotation made as roll, then pitch, then yaw, in degrees.
engine::Vec3 headingAndLeanOf(const engine::Quat& q) {
    // Roll turns about the forward axis and so leaves it alone, which lets forward give the yaw by
    // itself. Yaw does not change heights, so right.y and up.y are the sine and cosine of the
    // roll, both scaled by the cosine of the pitch, which cancels in atan2 while the pitch stays
    // under 90 degrees. The pitch itself is dropped and returned as 0.
    const engine::Vec3 forward = q.rotate({0.0f, 0.0f, 1.0f});
    const engine::Vec3 right = q.rotate({1.0f, 0.0f, 0.0f});
    const engine::Vec3 up = q.rotate({0.0f, 1.0f, 0.0f});
    return {0.0f, std::atan2(forward.x, forward.z) * engine::kRadiansToDegrees,
            std::atan2(right.y, up.y) * engine::kRadiansToDegrees};
}
}  // namespace

void clEnemy_A::mSetAnim(int aState) {
    if (engine::Animator* a = animController.get()) a->setInteger("zombieState_int", aState);
}

void clEnemy_A::mShowAlive(bool aAlive) {
    // Blob shadows are one of the visuals low quality leaves out.
    if (engine::Node* shadow = theShadow.get()) shadow->setActive(aAlive && clQualityManager::GetHighQuality());
    if (engine::Node* blood = theBloodPool.get()) blood->setActive(!aAlive);
}

// Claims the shared voice if it is free, and also succeeds for the zombie that already holds it.
// The claim lasts until KillFX, not just for one sound.
bool clEnemy_A::mTakeSound() {
    if (soundOwnerID == -1) soundOwnerID = GUID;
    return soundOwnerID == GUID;
}

void clEnemy_A::Finish() {
    mPark();
    clEnemyBase::Finish();
}

void clEnemy_A::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    willDie = false;
    currentLife = defaultLife;
    mSetAnim(cANIM_IDLE);
    hasSensedThePlayer = false;
    engine::Random& random = engine::random();
    // The drawn mode overwrites RANDOM in the field, so a later Init keeps it unless the field is
    // set to RANDOM again.
    if (playerSeekMode == eSEEK_BEHAVIOUR::RANDOM) {
        playerSeekMode = random.range(0, 2) == 0 ? eSEEK_BEHAVIOUR::DEFAULT : eSEEK_BEHAVIOUR::LATERAL;
    }
    engine::Animator* animator = animController.get();
    // With hardcodedBehavior the sense range, turn rate and walking speed keep the values already
    // set on the object; otherwise they are drawn afresh here.
    if (hardcodedBehavior) {
        if (animator) animator->speed = animationSpeedOverride;
    } else {
        if (animator) animator->speed = 1.0f;
        playerSenseRange = random.range(40.0f, 55.0f);
        playerSenseRotationInterpolationFactor = random.range(0.05f, 0.1f);
        // Sidestepping zombies get 2 to 3 units a second, the direct chasers 6 to 8.
        if (playerSeekMode == eSEEK_BEHAVIOUR::LATERAL) {
            playerSenseTranslationSpeed = random.range(2.0f, 3.0f);
            playerPositionPoolElapsedTime = 0.0f;
        } else {
            playerSenseTranslationSpeed = random.range(6.0f, 8.0f);
        }
    }
    // A random phase and direction keep neighbouring zombies from swaying in step.
    bounceInterpolation = random.range(0.0f, 1.0f);
    bounceInterpolationDir = random.range(0, 2) == 0 ? -1.0f : 1.0f;
    mShowAlive(true);
    willDie = false;
}

void clEnemy_A::StartEnemy(const engine::Vec3& startPos, int) {
    playerPositionPoolElapsedTime = 0.0f;
    currentNode = -1;
    mStartAt(startPos);
    engine::Node* root = enemyRoot.get();
    engine::Random& random = engine::random();
    if (randomStartRotation) {
        randomRotationY = static_cast<float>(random.range(0, 360));
        pEuler = {0.0f, randomRotationY, 0.0f};
    } else {
        pEuler = customStartRotation;
    }
    if (root) root->transform().setLocalRotation(engine::Quat::fromEulerDegrees(pEuler.x, pEuler.y, pEuler.z));
    // The turn target starts as the current facing, because a lateral zombie that begins nearly in
    // line with the runner does not set one on its first pick.
    rotation = root ? root->transform().localRotation() : engine::Quat{};
    mShowAlive(true);
    if (randomizeHeight && root) {
        const float a = random.range(0.95f, 1.05f);
        const float b = random.range(1.0f, 1.1f);
        root->transform().setLocalScale({a, b, 1.0f});
    }
    currentInterpolationValue = 0.0f;
    hasSensedThePlayer = false;
    mSetAnim(cANIM_IDLE);
    currentState = STATE_IDLE;
}

void clEnemy_A::Process() {
    const float dt = engine::time().frameTime();
    clJumper* runner = jumper.get();
    engine::Node* root = enemyRoot.get();
    engine::Transform& me = node().transform();
    switch (currentState) {
        case STATE_IDLE: {
            if (!runner) break;
            const engine::Vec3 player = runner->transform().position();
            const engine::Vec3 here = me.position();
            if (!hasSensedThePlayer) {
                // Only the distance along the road counts, however far to the side the runner is.
                // With a range of 50, a zombie at z 60 wakes once the runner passes z 10.
                if (std::fabs(player.z - here.z) < playerSenseRange) {
                    if (bounceByCode) pEuler.x = 0.0f;  // keeps its heading, loses the sway's tilt
                    if (root) root->transform().setLocalRotation(engine::Quat::fromEulerDegrees(pEuler.x, pEuler.y, pEuler.z));
                    hasSensedThePlayer = true;
                    mSetAnim(cANIM_WALK);
                    // Just the zombie that finds the voice free growls, so a waking group does not
                    // shout all at once.
                    if (soundOwnerID == -1) {
                        soundOwnerID = GUID;
                        mPlaySound(clGameDefs::cSOUND_ZOMBIE_CHASE_1 + engine::random().range(0, 4),
                                   1.0f + engine::random().range(-0.1f, 0.1f));
                    }
                } else if (bounceByCode) {
                    // The value runs from 0 to 1 and back, one second each way, and is clamped at
                    // the ends before it turns. At 0.25 the sway is 2.5 degrees, used for both
                    // pitch and roll.
                    bounceInterpolation += dt * bounceInterpolationDir;
                    if (bounceInterpolation > 1.0f) {
                        bounceInterpolation = 1.0f;
                        bounceInterpolationDir = -1.0f;
                    } else if (bounceInterpolation < 0.0f) {
                        bounceInterpolation = 0.0f;
                        bounceInterpolationDir = 1.0f;
                    }
                    const float sway = engine::lerp(5.0f, -5.0f, bounceInterpolation);
                    pEuler = {sway, randomRotationY, sway};
                    if (root) root->transform().setLocalRotation(engine::Quat::fromEulerDegrees(sway, randomRotationY, sway));
                }
                // The chase itself begins on the frame after the runner is sensed.
                break;
            }
            const engine::Vec3 toPlayer = player - here;
            if (playerSeekMode == eSEEK_BEHAVIOUR::LATERAL) {
                // The timer holds one choice of direction for a while instead of aiming anew each
                // frame. It starts at 0, so the first chasing frame picks at once.
                playerPositionPoolElapsedTime -= dt;
                if (playerPositionPoolElapsedTime <= 0.0f) {
                    if (std::fabs(toPlayer.x) < 1.0f) {
                        relativePos = toPlayer;
                        playerPositionPoolElapsedTime = 0.5f;
                    } else {
                        // Walks purely sideways for a second while facing the runner: an offset of
                        // (3, 0, -20) gives movement along +x with a heading of about 171 degrees.
                        // Within 1 unit sideways, the branch above goes straight at the runner for
                        // half a second.
                        relativePos = {toPlayer.x, 0.0f, 0.0f};
                        rotation = engine::Quat::fromEulerDegrees(0.0f, headingOf(toPlayer), 0.0f);
                        playerPositionPoolElapsedTime = 1.0f;
                    }
                }
            } else {
                relativePos = toPlayer;
                rotation = engine::Quat::fromEulerDegrees(0.0f, headingOf(toPlayer), 0.0f);
            }
            if (root) {
                // Each frame closes a fixed fraction of the remaining turn, so the zombie turns
                // quickly at first and then eases in.
                root->transform().setLocalRotation(
                    engine::nlerp(root->transform().localRotation(), rotation, playerSenseRotationInterpolationFactor));
            }
            // Once the runner has passed, the zombie goes on turning but no longer walks.
            // Normalizing keeps its speed the same at any distance.
            if (here.z > player.z) {
                me.setPosition(here + relativePos.normalized() * (dt * playerSenseTranslationSpeed));
            }
            break;
        }
        case STATE_DYING: {
            // An animated death gets 2 seconds of plain time before the animator is frozen on its
            // last pose.
            if (hasDyingAnimation) {
                dyingAnimationElapsed += dt;
                if (dyingAnimationElapsed > 2.0f) {
                    currentState = STATE_DEAD;
                    if (engine::Animator* a = animController.get()) a->speed = 0.0f;
                }
                break;
            }
            // The coded fall follows the run speed: at scrollFactor 1 it lasts half a second, and
            // a quarter of the way through the body is tipped by 22.5 degrees.
            if (currentInterpolationValue < 1.0f) currentInterpolationValue += dt * clEngine::scrollFactor * 2.0f;
            if (currentInterpolationValue >= 1.0f) {
                currentInterpolationValue = 1.0f;
                currentState = STATE_DEAD;
                if (engine::Animator* a = animController.get()) a->speed = 0.0f;
            }
            if (root) {
                root->transform().setLocalRotation(
                    engine::Quat::fromEulerDegrees(engine::lerp(0.0f, -90.0f, currentInterpolationValue), pEuler.y, pEuler.z));
            }
            break;
        }
        // Eating and dead zombies need no work per frame.
        default:
            break;
    }
}

void clEnemy_A::NotifyTakeDamage(float damageVal, int damageSource, int) {
    if (willDie) return;
    clJumper* runner = jumper.get();
    currentLife -= damageVal;
    const bool died = currentLife <= 0.0f;
    // Positive while the zombie is ahead of the runner; one already passed is negative and
    // therefore counts as near in the checks below.
    const float depth = runner ? node().transform().position().z - runner->transform().position().z
                               : node().transform().position().z;
    if (died) {
        // Set before anything else in the death, so further damage returns at the top and the kill
        // is counted once, whatever the source.
        willDie = true;
        mShowAlive(false);
        if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mIncStatZombiesKilled();
        ++clEngine::runTally.kills;
        if (depth < 10.0f) {
            clJumper::VoiceEvent(clJumper::cVOICE_EVENT_KILLED_ZOMBIE_NEAR);
            if (mTakeSound()) {
                mPlaySound(clGameDefs::cSOUND_ZOMBIE_DEATH_1 + engine::random().range(0, 3),
                           1.0f + engine::random().range(-0.1f, 0.1f));
            }
        } else {
            clJumper::VoiceEvent(clJumper::cVOICE_EVENT_KILLED_ZOMBIE_FAR);
        }
        // This moves the state to STATE_DYING before the source is checked below, so a zombie
        // killed while eating still passes the test against STATE_EATING.
        PlayDyingAnimation();
    }
    if (damageSource == clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET) {
        // Gore and push sounds do not need the shared voice, so they play for any zombie.
        if (depth < 8.0f) mPlaySound(clGameDefs::cSOUND_GORE_SLUSH);
        mFireParticle("BloodShot", mAimPosition(), false, true);
        if (died) clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_KILL_HAZARD, factoryType, nullptr);
    } else if (damageSource == clEnemyFactory::cDAMAGE_SOURCE_PLAYER && currentState != STATE_EATING) {
        if (died) {
            mPlaySound(clGameDefs::cSOUND_PUSH);
            clJumper::VoiceEvent(clJumper::cVOICE_EVENT_PUSHED_ZOMBIE);
            clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_KILL_HAZARD, factoryType, nullptr);
            clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_ZOMBIE_DASH, 1, nullptr);
        } else {
            if (runner) runner->NotifyEnemyOfContact(damage, factoryType);
            PlayEatingAnimation();
            if (mTakeSound()) mPlaySound(clGameDefs::cSOUND_ZOMBIE_EAT, 1.0f + engine::random().range(-0.1f, 0.1f));
        }
    }
}

void clEnemy_A::PlayDyingAnimation() {
    // It falls over from where it faces now: a walker has turned since it was placed.
    if (engine::Node* root = enemyRoot.get()) {
        // Has to be read before Process starts the fall, which rebuilds the rotation from these
        // two angles and a pitch that begins at 0.
        const engine::Vec3 now = headingAndLeanOf(root->transform().localRotation());
        pEuler.y = now.y;
        pEuler.z = now.z;
    }
    currentInterpolationValue = 0.0f;
    dyingAnimationElapsed = 0.0f;
    // Without a death clip the body holds the idle pose while Process tips it over.
    mSetAnim(hasDyingAnimation ? cANIM_DIE : cANIM_IDLE);
    currentState = STATE_DYING;
}

void clEnemy_A::PlayEatingAnimation() {
    mSetAnim(cANIM_EATING);
    currentState = STATE_EATING;
}

void clEnemy_A::PauseAnimations() {
    // Disabling leaves the animator's speed untouched, so a resumed zombie walks on at its own
    // pace.
    if (engine::Animator* a = animController.get()) a->setEnabled(false);
}
void clEnemy_A::UnPauseAnimations() {
    if (engine::Animator* a = animController.get()) a->setEnabled(true);
}

void clEnemy_A::ParentRoadIsGone() {
    mPark();
    Kill();
}

void clEnemy_A::KillFX() {
    // Without this release no other zombie could claim the voice again. The check keeps a zombie
    // that never held it from freeing another's claim.
    if (soundOwnerID == GUID) soundOwnerID = -1;
}
