// The player's character during a run: counts the trip down, moves sideways under the finger,
// crouches, trips over obstacles, stops to open crates, dies on contact or in an explosion,
// and stops at the end of the trip to wait for the decision. The ladder and the engine watch
// its state to end the run.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/node_ref.h"
#include "progression/loot_manager.h"

class clEnemyDispenser;
class clEnemyFactory;
class clMaestro;
class clRoadManager;
class clInputManager;
class clLeftArm;
class clWeapon;
class clLootManager;
class clRiskDecisionManager;
class clPlayerHud;

class clJumper final : public engine::Component, public clCrateOpener {
public:
    enum class ePlayerState {
        IDLE = 0,
        INIT = 1,
        RUN = 2,
        CROUCH = 4,
        DYING = 5,
        TRIP = 6,
        EXPLOSION = 7,
        OPEN_OBJECT = 8,
        WAIT_DECISION = 9,
        DECISION_DONE = 10,
        DEAD = 333
    };

    static constexpr float cPLAYER_MIN_X = -9.0f;
    static constexpr float cPLAYER_MAX_X = 19.0f;
    static constexpr float cMAX_DELTA_X = 0.15f;
    static constexpr float cDELTA_MULTIPLIER = 0.1f;
    static constexpr float cMETER_TIME = 0.5f;  // seconds per metre at run speed 1
    static constexpr float cDYING_TIME = 2.0f;
    static constexpr int cVOICE_EVENT_KILLED_ZOMBIE_NEAR = 0;
    static constexpr int cVOICE_EVENT_KILLED_ZOMBIE_FAR = 1;
    static constexpr int cVOICE_EVENT_PUSHED_ZOMBIE = 2;
    static constexpr int cVOICE_EVENT_POWERUP = 5;
    static constexpr int cWEAPON_ID_PISTOL = 3;
    static constexpr int cCOLLIDER_LAYER = 1;
    // How long a weapon loaded as temporary stays in hand before the primary one comes back.
    static constexpr float cTEMPORARY_WEAPON_TIME = 10.0f;
    // Camera shakes: a death, an obstacle.
    static constexpr float cSHAKE_DEATH = 0.5f;
    static constexpr float cSHAKE_TRIP = 0.2f;

    void Init();
    void Process();
    void Finish();
    void RequestState(ePlayerState theState);
    bool Crouch();
    bool StopCrouching(float theDelay);
    bool OpenObject(int enemyID);
    bool StopOpenObject();
    // The crate panel is done: back to the road unless dying or no longer opening.
    void mEndOpenObject() override {
        if (!willDie && isOpeningObject) StopOpenObject();
    }
    bool WaitDecision();
    // Carries the runner this far across (a negative way is left) at full sideways speed, as
    // the tutorial's sideways lessons do with the swipe they take; a finger or key that steers
    // takes over.
    void mGlide(float aDistance) { glideLeft = aDistance; }
    void LoadWeapon(int weaponID, bool temp);
    void LaunchThrowable(int throwableType);
    void FinalizeLaunchThrowable(int throwableType);
    void NotifyEnemyOfContact(float damageVal, int factoryType);
    void NotifyExplosion(const engine::Vec3& impactPoint, float damageVal, int factoryType);
    void NotifyStaticCollision(const engine::Vec3& impactPoint);
    void NTF_HUD_TOGGLE();
    static void VoiceEvent(int voiceEvent);
    void mFireParticle(std::string_view aParticle, const engine::Vec3& aPosition, bool aLocal);
    // Abandoned run: observers off, nothing saved.
    void mTeardown();
    static std::string_view mStateName(ePlayerState aState);

    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    ePlayerState currentState = ePlayerState::IDLE;
    engine::ComponentRef<clEnemyDispenser> enemyDispenser;
    engine::ComponentRef<clEnemyFactory> enemyFactory;
    engine::ComponentRef<clMaestro> maestro;
    engine::ComponentRef<clLootManager> lootManager;                  // the crate panel
    engine::ComponentRef<clRiskDecisionManager> riskDecisionManager;  // the end-of-trip prompt
    bool willDie = false;
    float dyingElapsedTime = 0.0f;
    engine::NodeRef thePlayer;  // template
    engine::ComponentRef<clInputManager> inputManager;
    engine::ComponentRef<clLeftArm> leftArm;  // template
    engine::ComponentRef<clWeapon> weapon;    // template
    engine::ComponentRef<clPlayerHud> playerHud;  // template
    // A weapon loaded as temporary: time in hand so far and the time it lasts.
    bool temporaryWeaponLoaded = false;
    float temporaryWeaponElapsedTime = 0.0f;
    float temporaryWeaponMaxTime = cTEMPORARY_WEAPON_TIME;
    // Until the in-run loot panel takes over, an opened crate shows its loot this long.
    static constexpr float cOPEN_OBJECT_TIME = 2.5f;
    float openObjectTimeLeft = 0.0f;
    // The loot panel's one entry point: the crate's loot is drawn and stocked by the loot
    // rules; the panel (when there is one) shows it and ends the opening itself.
    void mShowLootPanel();
    // What ended the run: the slot of the object that caught or blew up the runner, -1 none.
    int killedByFactoryType = -1;
    engine::NodeRef theShadow;                // template
    bool isCrouching = false, stopCrouchingRequestFlag = false;
    float stopCrouchingDelay = 0.0f, crouchingInterpolationValue = 0.0f;
    bool isTripping = false;
    float tripInterpolationValue = 0.0f;
    engine::Vec3 tripImpactPoint;
    float tripDogeDirection = 1.0f;
    float tripForce = 0.0f;
    bool isOpeningObject = false, stopOpeningObjectRequestFlag = false;
    int openObjectEnemyID = -1;
    engine::NodeRef lookTransform;
    bool isLookingAtTransform = false;
    engine::Vec3 requestedWeaponPointingDirection;
    bool isInvincible = false;  // template
    engine::Vec3 explosionVector;
    float explosionForce = 0.0f, explosionInterpolationValue = 0.0f;
    static int primaryWeaponID;
    bool crouchButtonRequested = false;
    float metersCounterElapsedTime = 0.0f;
    static int metersCount;
    float soundRunElapsedTime = 0.0f;
    static float lastVoiceTimeStamp;
    static int lastVoiceEvent;
    engine::Vec2 touchDownPos, touchDelta;
    bool hadInputLastFrame = false, hasInput = false;
    float movementDeltaX = 0.0f;
    float glideLeft = 0.0f;  // what is left of a glide across
    // Debug switches, set in the template.
    bool DEBUG_changeState = false;
    ePlayerState DEBUG_requestedState = ePlayerState::RUN;
    bool DEBUG_infiniteRun = false;
    bool DEBUG_DumpStateData = false;
    // Times WAIT_DECISION was entered this run (it must be once).
    int pDecisionWaits = 0;

    static void mResetStatics();

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onContact(engine::Component& other) override;
    void onDestroy() override { mTeardown(); }

private:
    void mSideMoveInput();
    void mEnter(ePlayerState aState);
    void mLeave(ePlayerState aState);
    void mDump(std::string_view aLine) const;
    float mClampX(float x) const;
    void mSetX(float x);
    clRoadManager* mRoad() const;
    // The temporary weapon's clock: the primary weapon comes back when it runs out.
    void mTemporaryWeaponStep(float aDt);
    // The HUD's calls on entering a state where nothing of it may show again this run.
    void mHudGone();
    // In the tutorial run: the skip button goes when the runner starts dying or is blown up.
    void mTutorialSkipGone();
    bool pObservingHud = false;
    bool pLessonRun = false;  // this run is the tutorial's
};
