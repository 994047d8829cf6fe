/*
 * Runs the runner's gun, its ammunition and the area damage of explosions. At the start of a run
 * the shop's stock and the profile's upgrade levels are copied into static buffers; shots, pickups
 * and throwables change those buffers, and SaveAmmoBuffer writes them back to the shop. LoadWeapon
 * picks a definition and starts the change countdown, StartFiring opens the gate, and Process,
 * called once a frame, runs the timers, picks a target, aims the arm and starts a pooled bullet.
 * Damage, fire interval and capacity come from the upgrade tables, while reach and muzzle position
 * come from the weapon definition.
 */
#include "run/weapon.h"

#include <algorithm>
#include <cmath>

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/anim.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "run/bullet.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/player_hud.h"
#include "run/road/road_block.h"
#include "run/road/road_manager.h"
#include "services/sound_manager.h"

using Def = clWeapon::stWeaponDef;
using Lvl = clWeapon::stWeaponUpgradeLevel;

// The machine gun needs four hits a walker: its window reaches a lane aside (4 units), so it
// takes on the walkers that close in from the next lane while they are still far enough out.
const Def clWeapon::cWD_ASSAULT_RIFLE_1{0, 3, false, {0, 0.3f, 1.5f}, 0, 0, 0, 36, 4, {1, 1, 2.41f}};
// The initialisers are positional, so they must keep the field order of stWeaponDef. The last
// numbers before the collider size are detectZ and detectX: this gun fires at less than 8 units
// ahead and 3 aside.
const Def clWeapon::cWD_ASSAULT_RIFLE_2{1, 3, true, {0, 0.1f, 1.5f}, 0, 0, 0, 8, 3, {1, 1, 2.41f}};
const Def clWeapon::cWD_MINIGUN{4, 3, true, {0, 0, 1.8f}, 0, 0, 0, 8, 3, {1, 1, 2.41f}};
const Def clWeapon::cWD_PISTOL{5, 1, false, {0, 0.3f, 0.66f}, 0, 0, -10, 15, 3, {1, 1, 2.41f}};
const Def clWeapon::cWD_RIFLE{6, 2, false, {0, 0.3f, 1.94f}, 4, 0, 0, 8, 3, {1, 1, 2.41f}};
// The one row with a blast radius: 8 units, with a rangeModZ of 20.
const Def clWeapon::cWD_RPG{7, 8, false, {0, 0.3f, 2.2f}, 2, 8, 20, 8, 3, {1, 1, 2.41f}};
const Def clWeapon::cWD_SHOTGUN{8, 4, false, {0, 0.3f, 1.2f}, 3, 0, -25, 12, 3, {4, 2, 2.41f}};
const Def clWeapon::cWD_SNIPER{10, 3, false, {0, 0.3f, 1.8f}, 4, 0, 0, 8, 3, {1, 1, 2.41f}};
const Def clWeapon::cWD_SMG{11, 7, true, {0, 0.3f, 0.66f}, 0, 0, -10, 8, 3, {1, 1, 2.41f}};
// Indexed by cWEAPON_ID_, so the order must match those ids. The model index is a separate number:
// the pistol is id 3 but model 5.
const std::array<Def, clWeapon::cWEAPON_COUNT> clWeapon::cWeaponDefs{
    cWD_ASSAULT_RIFLE_1, cWD_ASSAULT_RIFLE_2, cWD_MINIGUN, cWD_PISTOL, cWD_RIFLE,
    cWD_RPG,             cWD_SHOTGUN,         cWD_SNIPER,  cWD_SMG};

// Each row holds damage, seconds between shots, capacity and the parts to upgrade. The first row
// waits 0.125 s, eight shots a second for 16 damage; the last waits 1/12 s, for 36 a second.
const clWeapon::stUpgradeTable clWeapon::cWEAPON_LEVEL_MACHINEGUN{
    Lvl{2, 0.125f, 80, 5}, Lvl{2, 1.0f / 9.0f, 100, 10}, Lvl{2, 0.1f, 110, 15}, Lvl{3, 1.0f / 11.0f, 130, 20},
    Lvl{3, 1.0f / 12.0f, 150, 30}};
const clWeapon::stUpgradeTable clWeapon::cWEAPON_LEVEL_SHOTGUN{
    Lvl{15, 0.4f, 6, 5}, Lvl{18, 1.0f / 3.0f, 8, 10}, Lvl{20, 1.0f / 3.5f, 10, 15}, Lvl{22, 0.25f, 12, 20},
    Lvl{25, 1.0f / 4.5f, 14, 30}};
const clWeapon::stUpgradeTable clWeapon::cWEAPON_LEVEL_PISTOL{
    Lvl{8, 0.25f, 10, 1}, Lvl{9, 1.0f / 4.5f, 12, 5}, Lvl{10, 0.2f, 14, 10}, Lvl{11, 1.0f / 5.5f, 16, 12},
    Lvl{12, 1.0f / 6.0f, 16, 15}};
// Grenades have no fire interval: no gun id leads to this table, so the -1 never reaches the
// firing check in Process.
const clWeapon::stUpgradeTable clWeapon::cWEAPON_LEVEL_GRENADE{
    Lvl{10, -1, 2, 4}, Lvl{15, -1, 3, 8}, Lvl{20, -1, 4, 12}, Lvl{24, -1, 5, 16}, Lvl{30, -1, 6, 20}};

// Static, so the counts outlive a weapon component and the static helpers can use them without
// one; mResetStatics clears them.
clWeapon::stWeaponAmmo clWeapon::ammoBuffer{};
clWeapon::stWeaponAmmo clWeapon::ammoBeforeCrate{};
// A copy of the profile's levels taken in onFirstFrame. Damage, fire rate and AddAmmo read this
// copy, so an upgrade made later does not alter them until it is taken again.
clProfileManagerDefs::stWeaponLevel clWeapon::weaponLevel{};
int clWeapon::missionsBulletFireCounterBuffer = 0;

namespace {

// Turns a direction into yaw and pitch without roll. Straight ahead (0, 0, 1) gives 0 and 0, (1,
// 0, 0) gives a yaw of 90, and (0, 1, 1) gives a pitch of -45, because looking up is a negative
// pitch here.
engine::Quat lookAlong(const engine::Vec3& d) {
    float yaw = std::atan2(d.x, d.z) * engine::kRadiansToDegrees;
    float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::kRadiansToDegrees;
    return engine::Quat::fromEulerDegrees(pitch, yaw, 0.0f);
}


// The upgrade table of each upgradable weapon, by cMETA_ID_WEAPON_.
const clWeapon::stUpgradeTable* tableOf(int metaWeapon) {
    // These ids are not the ammunition ids: the pistol is 2 as a weapon but 0 as ammunition, and
    // the machine gun is 0 and 2. Convert before calling, as AddAmmo does.
    switch (metaWeapon) {
        case clWeapon::cMETA_ID_WEAPON_MACHINEGUN: return &clWeapon::cWEAPON_LEVEL_MACHINEGUN;
        case clWeapon::cMETA_ID_WEAPON_SHOTGUNGUN: return &clWeapon::cWEAPON_LEVEL_SHOTGUN;
        case clWeapon::cMETA_ID_WEAPON_PISTOL: return &clWeapon::cWEAPON_LEVEL_PISTOL;
        case clWeapon::cMETA_ID_WEAPON_GRENADE: return &clWeapon::cWEAPON_LEVEL_GRENADE;
        default: return nullptr;
    }
}

// The upgradable weapon behind a gun id, and its level this run; -1 for the others.
int metaOfWeapon(int weaponIdx) {
    // Just three guns can be upgraded. For the rest the -1 makes the damage and fire rate getters
    // return 0.
    switch (weaponIdx) {
        case clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1: return clWeapon::cMETA_ID_WEAPON_MACHINEGUN;
        case clWeapon::cWEAPON_ID_PISTOL: return clWeapon::cMETA_ID_WEAPON_PISTOL;
        case clWeapon::cWEAPON_ID_SHOTGUN: return clWeapon::cMETA_ID_WEAPON_SHOTGUNGUN;
        default: return -1;
    }
}
// Hands the level on as stored, without a range check; mLevelEntry does the clamping.
int levelOfMeta(const clProfileManagerDefs::stWeaponLevel& levels, int metaWeapon) {
    switch (metaWeapon) {
        case clWeapon::cMETA_ID_WEAPON_MACHINEGUN: return levels.machineGunLevel;
        case clWeapon::cMETA_ID_WEAPON_SHOTGUNGUN: return levels.shotGunLevel;
        case clWeapon::cMETA_ID_WEAPON_PISTOL: return levels.pistolLevel;
        case clWeapon::cMETA_ID_WEAPON_GRENADE: return levels.grenadeLevel;
        default: return 0;
    }
}
}  // namespace

const clWeapon::stWeaponUpgradeLevel& clWeapon::mLevelEntry(int metaWeapon, int level) {
    const stUpgradeTable* table = tableOf(metaWeapon);
    // An unknown weapon reads the pistol's table, so the returned reference is valid for any
    // input.
    if (!table) table = &cWEAPON_LEVEL_PISTOL;
    // A level read from a damaged profile must not index past the five entries.
    return (*table)[static_cast<std::size_t>(std::clamp(level, 0, 4))];
}

const clWeapon::stWeaponDef& clWeapon::mWeaponDef(int weaponIdx) {
    // Checked before the cast to an unsigned index, where a negative id would become a huge one.
    if (weaponIdx < 0 || weaponIdx >= cWEAPON_COUNT) {
        engine::log().warning("clWeapon: unknown weapon " + std::to_string(weaponIdx) + ", using the pistol");
        return cWD_PISTOL;
    }
    return cWeaponDefs[static_cast<std::size_t>(weaponIdx)];
}

// Points into the shared buffer, so writing through the result changes the run's stock. A null
// result also keeps Process from firing the gun at all.
int* clWeapon::mAmmoOf(int weaponIdx) {
    switch (weaponIdx) {
        case cWEAPON_ID_ASSAULT_RIFLE_1: return &ammoBuffer.machineGunAmmo;
        case cWEAPON_ID_PISTOL: return &ammoBuffer.pistolAmmo;
        case cWEAPON_ID_SHOTGUN: return &ammoBuffer.shotgunAmmo;
        default: return nullptr;
    }
}

void clWeapon::mResetStatics() {
    ammoBuffer = {};
    ammoBeforeCrate = {};
    weaponLevel = {};
    missionsBulletFireCounterBuffer = 0;
}

void clWeapon::onFirstFrame() {
    // Without a running engine the three references stay as they were, and Process holds fire
    // while the runner or the factory is missing.
    if (clEngine* run = clGameRefs::pEngine.pScript.get()) {
        enemyDispenser = run->enemyDispenser;
        enemyFactory = run->enemyFactory;
        jumper = run->jumper;
    }
    fireElapsedTime = 0.0f;
    isFiring = false;
    // Stock first, then levels, then the crate: the crate needs the untouched stock for its copy
    // and the levels for the capacities.
    LoadAmmoBuffer();
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) weaponLevel = profile->mGetWeaponLevels();
    if (clEngine::MOD_AmmoCrate) {
        // Every weapon full, to its level's capacity, for this run.
        ammoBeforeCrate = ammoBuffer;
        auto full = [](int metaWeapon) { return mLevelEntry(metaWeapon, levelOfMeta(weaponLevel, metaWeapon)).capacity; };
        // The larger value wins, so the crate never takes rounds away. With a capacity of 10, a
        // stock of 3 becomes 10 and a stock of 12 stays 12.
        ammoBuffer.pistolAmmo = std::max(ammoBuffer.pistolAmmo, full(cMETA_ID_WEAPON_PISTOL));
        ammoBuffer.shotgunAmmo = std::max(ammoBuffer.shotgunAmmo, full(cMETA_ID_WEAPON_SHOTGUNGUN));
        ammoBuffer.machineGunAmmo = std::max(ammoBuffer.machineGunAmmo, full(cMETA_ID_WEAPON_MACHINEGUN));
        ammoBuffer.grenadesAmmo = std::max(ammoBuffer.grenadesAmmo, full(cMETA_ID_WEAPON_GRENADE));
    }
    pStarted = true;
    // Comes after the runner reference is set, since the HUD is reached through the runner.
    UpdateCurrentWeaponAmmoCount();
}

void clWeapon::mSetArm(std::string_view aParam, int aValue) {
    if (engine::Animator* animator = armAnimator.get()) animator->setInteger(aParam, aValue);
}

// Shows one model and hides the others; -1 matches no slot and hides them all.
void clWeapon::mShowModel(int aModel) {
    for (std::size_t i = 0; i < weaponModels.size(); ++i) {
        if (engine::Node* model = weaponModels[i].get()) model->setActive(static_cast<int>(i) == aModel);
    }
}

int clWeapon::mMissionWeaponID(int weaponIdx) {
    return weaponIdx == cWEAPON_ID_ASSAULT_RIFLE_1 ? cWEAPON_ID_MINIGUN : weaponIdx;
}

void clWeapon::LoadWeapon(int weaponIdx) {
    currentWeapon = mWeaponDef(weaponIdx);
    // Falls back to the pistol just as mWeaponDef does, so the index and the definition describe
    // the same gun.
    currentWeaponIndex = weaponIdx >= 0 && weaponIdx < cWEAPON_COUNT ? weaponIdx : cWEAPON_ID_PISTOL;
    fireElapsedTime = 0.0f;
    // Zero makes the first shot of the new gun audible, see mNextShotSounds.
    weaponSoundDelay = 0.0f;
    // Shots short of a full group of five are dropped here: three shots before a switch never
    // reach the missions.
    missionsBulletFireCounterBuffer = 0;
    mSetArm("WeaponType", cWEAPON_TYPE_CHANGING);
    // Process counts this down only while firing is on, then sends the real weapon type to the
    // animator and shows the model.
    weaponChangeElapsedTime = cCHANGE_TIME;
    UpdateCurrentWeaponAmmoCount();
}

void clWeapon::StopFiring() {
    isFiring = false;
    mSetArm("WeaponState", cWEAPON_STATE_IDLE);
}

void clWeapon::HideWeapon() {
    // The model stays visible for these 0.4 s so the arm can move away first; Process hides it
    // when the time is up.
    weaponHideElapsedTime = cHIDE_TIME;
    mSetArm("WeaponType", cWEAPON_TYPE_HIDDEN);
}

void clWeapon::ShowWeapon() {
    // Cancels a hide still counting down, which would otherwise remove the model shown on the next
    // line.
    weaponHideElapsedTime = 0.0f;
    mShowModel(currentWeapon.modelIndex);
    mSetArm("WeaponState", cWEAPON_STATE_IDLE);
    mSetArm("WeaponType", cWEAPON_TYPE_CHANGING);
    weaponChangeElapsedTime = cCHANGE_TIME;
}

// Hides the models at once, without the delay of HideWeapon, and firing stays off until
// StartFiring is called again.
void clWeapon::OpenObject() {
    isFiring = false;
    mShowModel(-1);
    mSetArm("WeaponState", cWEAPON_STATE_OPEN);
}

void clWeapon::DisableArmRoot() {
    if (engine::Node* root = armRoot.get()) root->setActive(false);
}

void clWeapon::AddAmmo(int ammoType, int amount) {
    // The switch sets the stock and the weapon kind as a pair, because the capacity is looked up
    // by weapon id, not by ammunition id.
    int* stock = nullptr;
    int metaWeapon = -1;
    switch (ammoType) {
        case cMETA_ID_AMMO_PISTOL: stock = &ammoBuffer.pistolAmmo; metaWeapon = cMETA_ID_WEAPON_PISTOL; break;
        case cMETA_ID_AMMO_SHOTGUN: stock = &ammoBuffer.shotgunAmmo; metaWeapon = cMETA_ID_WEAPON_SHOTGUNGUN; break;
        case cMETA_ID_AMMO_MACHINEGUN: stock = &ammoBuffer.machineGunAmmo; metaWeapon = cMETA_ID_WEAPON_MACHINEGUN; break;
        case cMETA_ID_AMMO_GRENADE: stock = &ammoBuffer.grenadesAmmo; metaWeapon = cMETA_ID_WEAPON_GRENADE; break;
        default:
            engine::log().warning("clWeapon.AddAmmo: unknown ammunition kind " + std::to_string(ammoType));
            return;
    }
    const int capacity = mLevelEntry(metaWeapon, levelOfMeta(weaponLevel, metaWeapon)).capacity;
    // Added in 64 bits so that a huge amount cannot overflow before the clamp. With 8 pistol
    // rounds and a capacity of 10, adding 5 gives 10; a negative amount stops at 0.
    const long long sum = static_cast<long long>(*stock) + amount;
    *stock = static_cast<int>(std::clamp<long long>(sum, 0, capacity));
    UpdateCurrentWeaponAmmoCount();
}

void clWeapon::SpendThrowableAmmo(int throwableType, int amount) {
    // Only throwable type 0 draws on the grenade stock; other types cost nothing here.
    if (throwableType != 0) return;
    ammoBuffer.grenadesAmmo = std::max(0, ammoBuffer.grenadesAmmo - amount);
}

void clWeapon::LoadAmmoBuffer() {
    clShop* shop = clGameRefs::pShop.get();
    // Without a shop the buffer keeps what it held.
    if (!shop) return;
    auto stock = [&](int meta) {
        // A negative stock counts as empty, so the run never starts below zero.
        return std::max(0, shop->mGetProductStock(0, cAMMO_META_ID_TO_SHOP_ID[static_cast<std::size_t>(meta)]));
    };
    ammoBuffer.pistolAmmo = stock(cMETA_ID_AMMO_PISTOL);
    ammoBuffer.shotgunAmmo = stock(cMETA_ID_AMMO_SHOTGUN);
    ammoBuffer.machineGunAmmo = stock(cMETA_ID_AMMO_MACHINEGUN);
    ammoBuffer.grenadesAmmo = stock(cMETA_ID_AMMO_GRENADE);
}

void clWeapon::SaveAmmoBuffer() {
    clShop* shop = clGameRefs::pShop.get();
    if (!shop) return;
    auto put = [&](int meta, int value) {
        // What is written back stays within 0 and 999.
        shop->mSetProductStock(0, cAMMO_META_ID_TO_SHOP_ID[static_cast<std::size_t>(meta)], std::clamp(value, 0, 999));
    };
    // A crate's rounds are the run's only: the stash gets back at most what it lent.
    const bool crate = clEngine::MOD_AmmoCrate;
    // With 3 rounds lent and a crate filling up to 10, ending on 6 returns 3 and ending on 2
    // returns 2. Without a crate the whole remainder goes back, pickups included.
    auto back = [crate](int left, int lent) { return crate ? std::min(left, lent) : left; };
    put(cMETA_ID_AMMO_PISTOL, back(ammoBuffer.pistolAmmo, ammoBeforeCrate.pistolAmmo));
    put(cMETA_ID_AMMO_SHOTGUN, back(ammoBuffer.shotgunAmmo, ammoBeforeCrate.shotgunAmmo));
    put(cMETA_ID_AMMO_MACHINEGUN, back(ammoBuffer.machineGunAmmo, ammoBeforeCrate.machineGunAmmo));
    put(cMETA_ID_AMMO_GRENADE, back(ammoBuffer.grenadesAmmo, ammoBeforeCrate.grenadesAmmo));
}

float clWeapon::GetWeaponDamageValueForCurrentLevel(int weaponIndex) {
    const int meta = metaOfWeapon(weaponIndex);
    return meta < 0 ? 0.0f : mLevelEntry(meta, levelOfMeta(weaponLevel, meta)).damage;
}

// Seconds between two shots, so a smaller value is a faster gun. The 0 for guns without a table
// means no wait, but those guns have no ammunition count and do not fire.
float clWeapon::GetWeaponRateOfFireValueForCurrentLevel(int weaponIndex) {
    const int meta = metaOfWeapon(weaponIndex);
    return meta < 0 ? 0.0f : mLevelEntry(meta, levelOfMeta(weaponLevel, meta)).fireRate;
}

int clWeapon::GetMaxAmmoForCurrentWeaponLevel(int ammoMetaID) {
    int meta = -1;
    switch (ammoMetaID) {
        case cMETA_ID_AMMO_PISTOL: meta = cMETA_ID_WEAPON_PISTOL; break;
        case cMETA_ID_AMMO_SHOTGUN: meta = cMETA_ID_WEAPON_SHOTGUNGUN; break;
        case cMETA_ID_AMMO_MACHINEGUN: meta = cMETA_ID_WEAPON_MACHINEGUN; break;
        case cMETA_ID_AMMO_GRENADE: meta = cMETA_ID_WEAPON_GRENADE; break;
        default: return -1;
    }
    // The run's copy is only the fallback. The profile is asked directly, so a level bought since
    // the run began shows up here.
    clProfileManagerDefs::stWeaponLevel levels = weaponLevel;
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) levels = profile->mGetWeaponLevels();
    return mLevelEntry(meta, levelOfMeta(levels, meta)).capacity;
}

// Maps 0 to 3 onto shop ids 6 to 9; anything else gives -1 instead of reading past the array.
int clWeapon::GetShopConsumableIdFromAmmoMetaDataId(int lootMetaId) {
    if (lootMetaId < 0 || lootMetaId >= static_cast<int>(cAMMO_META_ID_TO_SHOP_ID.size())) return -1;
    return cAMMO_META_ID_TO_SHOP_ID[static_cast<std::size_t>(lootMetaId)];
}

void clWeapon::UpdateCurrentWeaponAmmoCount() {
    // The HUD reads this count; a weapon without ammunition of its own shows none.
    const int* ammo = mAmmoOf(currentWeaponIndex);
    // Stored before the HUD is looked up, so the count is right even when there is no runner or
    // HUD yet.
    shownAmmoCount = ammo ? *ammo : -1;
    if (!ammo) return;
    const clJumper* runner = jumper.get();
    if (clPlayerHud* hud = runner ? runner->playerHud.get() : nullptr) hud->UpdateAmmoCount(*ammo);
}

void clWeapon::GenerateRadialDamageBlast(const engine::Vec3& source, float range, float damageValue, int sourceType,
                                         int sourceID) {
    clRoadManager* road = clRoadManager::GetInstance();
    if (!road) return;
    // A blast can set off another barrel whose own blast lands here again: every block's list
    // is copied before anything is told, so the walk never sees a list that changed under it.
    struct Target {
        engine::ComponentRef<clEnemyBase> enemy;
        int guid = 0;
    };
    // Sized for all blocks with full lists. The fill loop has no check of its own and relies on no
    // block reporting more than cENEMY_LIST_CAPACITY.
    std::array<Target, clRoadManager::ROAD_BLOCK_COUNT * clRoadBlock::cENEMY_LIST_CAPACITY> snapshot{};
    int count = 0;
    for (int b = 0; b < clRoadManager::ROAD_BLOCK_COUNT; ++b) {
        clRoadBlock* block = road->GetBlock(b);
        if (!block) continue;
        for (int i = 0; i < block->AttachedCount(); ++i) {
            clEnemyBase* enemy = block->AttachedAt(i);
            if (!enemy) continue;
            // The GUID is kept beside the reference because enemies are pooled: the same object
            // may be a different enemy by the time its turn comes.
            snapshot[static_cast<std::size_t>(count++)] = {enemy, enemy->GUID};
        }
    }
    for (int i = 0; i < count; ++i) {
        clEnemyBase* enemy = snapshot[static_cast<std::size_t>(i)].enemy.get();
        // Skips what an earlier blast of this chain killed or handed out again elsewhere.
        if (!enemy || enemy->GUID != snapshot[static_cast<std::size_t>(i)].guid) continue;
        // Read at the moment of the hit, not while copying, since an earlier hit in this loop may
        // have changed the state.
        if (!enemy->isShootable || enemy->willDie || enemy->isAvailable) continue;
        // Full 3D distance from the enemy's own position. An enemy exactly at the range is still
        // hit, and the damage does not fall off with distance.
        if ((enemy->node().transform().position() - source).length() > range) continue;
        // May lead back into this function through a chained blast. Each call has its own snapshot
        // on the stack, so the outer walk carries on undisturbed.
        enemy->NotifyTakeDamage(damageValue, sourceType, sourceID);
    }
}

// Moves the arm a share of the way back to its rest rotation on each call. With 0.1 about nine
// tenths of a small turn remain after one call and roughly a third after ten.
void clWeapon::mRelaxArm(float aFactor) {
    if (engine::Node* root = armRoot.get()) {
        root->transform().setLocalRotation(engine::nlerp(root->transform().localRotation(), engine::Quat{}, aFactor));
    }
}

int clWeapon::mShotSound(int weaponIdx, float& pitchLo, float& pitchHi, int& every) {
    // Defaults for guns the switch does not name, such as both assault rifles; a case overrides
    // only what differs.
    int clip = clGameDefs::cSOUND_GUN_FIRE;
    pitchLo = -0.1f;
    pitchHi = 0.1f;
    every = 1;
    switch (weaponIdx) {
        // Equal bounds mean a fixed pitch, and one sound covers five shots.
        case cWEAPON_ID_MINIGUN: clip = clGameDefs::cSOUND_CHAIN_GUN_FIRE; pitchLo = pitchHi = 0.0f; every = 5; break;
        case cWEAPON_ID_PISTOL: pitchLo = 0.0f; break;
        case cWEAPON_ID_RIFLE: clip = clGameDefs::cSOUND_FAST_RIFLE_FIRE; break;
        case cWEAPON_ID_RPG: clip = clGameDefs::cSOUND_ROCKET_FIRE; break;
        case cWEAPON_ID_SHOTGUN: clip = clGameDefs::cSOUND_SHOTGUN_FIRE; every = 2; break;
        case cWEAPON_ID_SNIPER: clip = clGameDefs::cSOUND_BOLT_ACTION_FIRE; break;
        case cWEAPON_ID_SMG: clip = clGameDefs::cSOUND_SMG_FIRE; pitchLo = 0.0f; pitchHi = 0.05f; every = 4; break;
        default: break;
    }
    return clip;
}

// Changes the countdown, so it must be called once per shot; a second call would count a shot that
// was not fired.
bool clWeapon::mNextShotSounds() {
    float lo = 0.0f, hi = 0.0f;
    int every = 1;
    mShotSound(currentWeaponIndex, lo, hi, every);
    if (every <= 1) return true;
    // Counts down a shot at a time; the first shot after loading always sounds.
    weaponSoundDelay -= 1.0f;
    // For the shotgun, which sounds on every second shot: 0 drops to -1 and plays, the delay
    // becomes 2, the next shot leaves 1 and is silent, the one after reaches 0 and plays.
    if (weaponSoundDelay > 0.0f) return false;
    weaponSoundDelay = static_cast<float>(every);
    return true;
}

void clWeapon::mPlayShotSound() {
    if (!mNextShotSounds()) return;
    float lo = 0.0f, hi = 0.0f;
    int every = 1;
    const int clip = mShotSound(currentWeaponIndex, lo, hi, every);
    // The range is drawn only when it is not empty. The pistol lands between 1.0 and 1.1, the
    // minigun at exactly 1.0.
    const float pitch = 1.0f + (hi > lo ? engine::random().range(lo, hi) : 0.0f);
    if (clSoundManager* s = clGameRefs::pSoundManager.get()) {
        s->mPlaySound(clip, false, 0.0f, s->pSound.pVolume, pitch, clSoundManager::enFade::None, 0, 0);
    }
}

void clWeapon::Process() {
    const float dt = engine::time().frameTime();
    // Ends the previous shot's pose and flash. It runs ahead of the early returns below, so the
    // flash goes out even if firing stopped in between.
    if (flipShootingAnimationFlagNextFrame) {
        flipShootingAnimationFlagNextFrame = false;
        mSetArm("WeaponState", cWEAPON_STATE_IDLE);
        if (engine::Node* flash = muzzleFlash.get()) flash->setActive(false);
    }
    // Also ahead of the firing check, because a gun is usually hidden while it is not firing.
    if (weaponHideElapsedTime > 0.0f) {
        weaponHideElapsedTime -= dt;
        if (weaponHideElapsedTime <= 0.0f) {
            weaponHideElapsedTime = 0.0f;
            mShowModel(-1);
        }
    }
    if (!isFiring) {
        mRelaxArm(0.1f);
        return;
    }
    if (weaponChangeElapsedTime > 0.0f) {
        weaponChangeElapsedTime -= dt;
        // The frame that ends the change goes on below and may already shoot.
        if (weaponChangeElapsedTime > 0.0f) return;
        weaponChangeElapsedTime = 0.0f;
        mSetArm("WeaponType", currentWeaponIndex);
        mShowModel(currentWeapon.modelIndex);
    }
    // Keeps growing while there is no target, so the first enemy to come within reach is shot at
    // without a wait.
    fireElapsedTime += dt;
    clJumper* runner = jumper.get();
    clEnemyFactory* factory = enemyFactory.get();
    // A gun outside a whole run (no runner or pool to aim with) holds its fire.
    if (!runner || !factory) return;
    // The model index is checked against the array; without a model the muzzle is taken as 1.2
    // above and 0.5 ahead of the runner.
    engine::Node* gun = currentWeapon.modelIndex >= 0 && currentWeapon.modelIndex < static_cast<int>(weaponModels.size())
                            ? weaponModels[static_cast<std::size_t>(currentWeapon.modelIndex)].get()
                            : nullptr;
    // The offset is added along the world axes and does not turn with the gun.
    const engine::Vec3 muzzle =
        (gun ? gun->transform().position() : runner->transform().position() + engine::Vec3{0, 1.2f, 0.5f}) +
        currentWeapon.muzzleOffset;
    const engine::Vec3 runnerPos = runner->transform().position();
    // A walker the gun can reach comes first: the nearest one ahead may be passing in another
    // lane, out of the gun's reach, while the one in the runner's lane walks in unshot.
    int targetIndex = factory->GetNearestZombieInWindow(muzzle, currentWeapon.detectZ, currentWeapon.detectX);
    // An enemy found this way may be out of reach. The arm can still follow it, but the window
    // check below decides on the shot.
    if (targetIndex < 0) targetIndex = factory->GetNearestZombieAhead_Z(runnerPos.z, runnerPos.x);
    clEnemyBase* target = factory->GetEnemy(targetIndex);
    if (!target) {
        mRelaxArm(0.1f);
        return;
    }
    // A boss stands away from its own position: the gun aims at its body.
    const bool boss = target->factoryType == clEnemyFactory::cENEMY_M || target->factoryType == clEnemyFactory::cENEMY_H;
    const engine::Vec3 t = boss ? target->mAimPosition() : target->node().transform().position();
    const float ahead = t.z - muzzle.z;
    const float side = std::fabs(t.x - muzzle.x);
    // A boss fills the road ahead: the gun takes it on from further than a zombie.
    const float reach = boss ? std::max(currentWeapon.detectZ, cBOSS_DETECT_Z) : currentWeapon.detectZ;
    // The larger value wins, so a boss never shortens a gun's reach: the pistol's 15 ahead becomes
    // 32, while the first assault rifle keeps its 36.
    const float across = boss ? std::max(currentWeapon.detectX, cBOSS_DETECT_X) : currentWeapon.detectX;
    // An enemy level with the muzzle or behind it is not shot at.
    const bool mayFire = ahead > 0.0f && side < across && ahead < reach;
    if (engine::Node* root = armRoot.get()) {
        // Aiming has its own window, apart from the firing one: the pistol follows a walker 18
        // units ahead but fires only below 15.
        if (ahead > 0.0f && side < 3.0f && ahead < 20.0f) {
            const engine::Vec3 from = root->transform().position();
            // Turns a fifth of the way on each call, so the arm swings to a new target instead of
            // snapping.
            root->transform().setLocalRotation(
                engine::nlerp(root->transform().localRotation(), lookAlong((t - from).normalized()), 0.2f));
        } else {
            mRelaxArm(0.1f);
        }
    }
    // The interval is checked last, and the elapsed time is kept when this returns, so a gun that
    // is ready stays ready.
    if (!mayFire || fireElapsedTime < GetWeaponRateOfFireValueForCurrentLevel(currentWeaponIndex)) return;
    int* ammo = mAmmoOf(currentWeaponIndex);
    // The tutorial's rounds are on the house: empty pockets still learn to shoot, and the
    // lesson takes nothing from the stock.
    const bool lesson = clEngine::tutorialModeActive;
    // A gun without a count stays silent even in the lesson; an empty one fires only there.
    if (!ammo || (*ammo <= 0 && !lesson)) return;
    clEnemyDispenser* dispenser = enemyDispenser.get();
    // The bullet first: a shot the pool cannot serve costs no ammunition.
    const int bulletIndex = dispenser ? dispenser->SpawnEnemy(clEnemyFactory::cBULLET) : -1;
    clEnemyBase* pooled = factory->GetEnemy(bulletIndex);
    if (!pooled) {
        // Tried again after a whole fire interval, not every frame: an empty pool must not
        // flood the log.
        fireElapsedTime = 0.0f;
        engine::log().info("WARINING: No bullets on cache? Maybe we need to increase the factory value");
        return;
    }
    // The pool hands out the base type, and StartBullet exists on the bullet, so the type is
    // checked before a round is spent.
    auto* bullet = dynamic_cast<clBullet*>(pooled);
    if (!bullet) {
        engine::log().error("Unable to retrieve bullet script?!");
        // Handed out but never started: back to the pool, so the live count stays true.
        pooled->Kill();
        return;
    }
    // Past this point the shot is certain. Taking a round in a lesson with empty pockets would
    // push the stock to -1.
    if (!lesson) *ammo -= 1;
    ++shotsFired;
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mIncStatShotsFired();
    UpdateCurrentWeaponAmmoCount();
    // Fully automatic guns get no shot pose for single rounds.
    if (!currentWeapon.fullAuto) {
        mSetArm("WeaponState", cWEAPON_STATE_SHOT);
        flipShootingAnimationFlagNextFrame = true;
    }
    if (engine::Node* flash = muzzleFlash.get()) {
        flash->setActive(true);
        // Set here as well, so that the flash of a fully automatic gun is also switched off on the
        // next frame.
        flipShootingAnimationFlagNextFrame = true;
    }
    // Starts again from zero without carrying the excess over, so the wait rounds up to whole
    // frames: 0.125 s at 60 frames a second takes 8 frames, about 0.133 s.
    fireElapsedTime = 0.0f;
    mPlayShotSound();
    missionsBulletFireCounterBuffer += 1;
    // One event stands for five shots: the counter passes 4 on the fifth and starts over.
    if (missionsBulletFireCounterBuffer > 4) {
        missionsBulletFireCounterBuffer = 0;
        clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_FIRE_WEAPON, mMissionWeaponID(currentWeaponIndex), nullptr);
    }
    // A crouching runner takes the scattered branch even with auto aim on.
    if (autoAim && !runner->isCrouching) {
        engine::Node* zone = target->aimZone.get();
        engine::Node* root = target->enemyRoot.get();
        // Prefers the aim zone, then the enemy's root node, and last the position used for the
        // reach check.
        const engine::Vec3 aim = zone ? zone->transform().position() : root ? root->transform().position() : t;
        const engine::Vec3 direction = (aim - muzzle).normalized();
        // The last argument tells the two uses of the vector apart: true passes a unit direction,
        // false a sideways and vertical spread.
        bullet->StartBullet(muzzle, currentWeaponIndex, direction, true);
        runner->requestedWeaponPointingDirection = direction;
    } else {
        engine::Random& random = engine::random();
        // Crouching narrows the scatter, from 1.25 to 0.85 sideways and from 0.35 to 0.15
        // vertically.
        const bool low = runner->isCrouching;
        const engine::Vec3 spread{random.range(low ? -0.85f : -1.25f, low ? 0.85f : 1.25f),
                                    random.range(low ? -0.15f : -0.35f, low ? 0.15f : 0.35f), 0.0f};
        bullet->StartBullet(muzzle, currentWeaponIndex, spread, false);
        // Clears the direction left by an earlier aimed shot, as a scattered one has no target to
        // point at.
        runner->requestedWeaponPointingDirection = {};
    }
}
