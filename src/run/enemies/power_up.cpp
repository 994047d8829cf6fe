/*
 * Runs an ammunition box from its start on the road to its pickup. `StartEnemy` settles the kind
 * and its mesh, and the first damage from the player hands out the ammunition and marks the box
 * dead. `willDie` makes the pickup happen once, and `Init` must clear it before the box is used
 * again.
 */
#include "run/enemies/power_up.h"

#include "core/game_data.h"
#include "engine/log.h"
#include "engine/mesh_renderer.h"
#include "engine/random.h"
#include "progression/mission_system.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/weapon.h"

int clPowerUp::soundOwnerID = -1;

namespace {
}

void clPowerUp::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    willDie = false;
    currentLife = defaultLife;
}

void clPowerUp::Finish() {
    mPark();
    clEnemyBase::Finish();
}

void clPowerUp::StartEnemy(const engine::Vec3& startPos, int param) {
    mStartAt(startPos);
    currentState = STATE_IDLE;
    // Accepts -1 to 2; a value such as 3 is logged and then drawn like -1.
    if (param < -1 || param >= cPOWERUP_TYPE_COUNT) {
        engine::log().warning("clPowerUp: ammunition kind " + std::to_string(param) + " unknown, drawing one");
        param = -1;
    }
    powerupType = param == -1 ? engine::random().range(0, cPOWERUP_TYPE_COUNT) : param;
    // Reads `powerupType`, so it must follow the line that sets it.
    ActivatePowerupMesh();
}

void clPowerUp::ActivatePowerupMesh() {
    engine::MeshRenderer* look = lookRenderer.get();
    if (!look) return;
    const bool known = powerupType >= 0 && powerupType < cPOWERUP_TYPE_COUNT;
    look->mesh = known ? powerupMesh[static_cast<std::size_t>(powerupType)] : engine::kNoMesh;
}

void clPowerUp::NotifyTakeDamage(float, int damageSource, int) {
    // The amount of damage doesn't matter: one hit from the player takes the box. It is spent even
    // if `GiveCollectorReward` finds no runner to pay.
    if (willDie || damageSource != clEnemyFactory::cDAMAGE_SOURCE_PLAYER) return;
    GiveCollectorReward();
    SetupKillWaitState();
}

void clPowerUp::GiveCollectorReward() {
    clJumper* runner = jumper.get();
    if (!runner || runner->willDie) return;
    mPlaySound(clGameDefs::cSOUND_POWERUP);
    clJumper::VoiceEvent(clJumper::cVOICE_EVENT_POWERUP);
    clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_GOT_COLLECTABLE, 1, nullptr);
    ++clEngine::runTally.boxes;
    // The sound, mission event and tally above count the pickup even when the runner holds no
    // weapon.
    clWeapon* gun = runner->weapon.get();
    switch (powerupType) {
        case cPOWERUP_TYPE_MACHINE_GUN_AMMO:
            if (gun) gun->AddAmmo(clWeapon::cMETA_ID_AMMO_MACHINEGUN, 30);
            break;
        case cPOWERUP_TYPE_SHOTGUN_AMMO:
            if (gun) gun->AddAmmo(clWeapon::cMETA_ID_AMMO_SHOTGUN, 6);
            break;
        case cPOWERUP_TYPE_PISTOL_AMMO:
            if (gun) gun->AddAmmo(clWeapon::cMETA_ID_AMMO_PISTOL, 10);
            break;
        default:
            break;
    }
}

// Parks the box without calling `Kill`; `ParentRoadIsGone` does that later.
void clPowerUp::SetupKillWaitState() {
    willDie = true;
    mPark();
    currentState = STATE_DEAD;
}

void clPowerUp::ParentRoadIsGone() {
    mPark();
    Kill();
}

void clPowerUp::KillFX() {
    mPark();
    // Gives up the shared sound ownership only if this box holds it, so another box's claim
    // survives.
    if (soundOwnerID == GUID) soundOwnerID = -1;
}
