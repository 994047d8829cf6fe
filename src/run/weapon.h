// The runner's gun: the weapon definitions and upgrade tables, the run's ammunition, aiming at
// the nearest zombie ahead and firing pooled bullets at the weapon's rate. The area damage of
// every explosion lives here too.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/node_ref.h"
#include "progression/profile_manager_defs.h"

class clEnemyDispenser;
class clEnemyFactory;
class clJumper;
namespace engine {
class Animator;
}

class clWeapon final : public engine::Component {
public:
    static constexpr int cWEAPON_ID_ASSAULT_RIFLE_1 = 0;
    static constexpr int cWEAPON_ID_ASSAULT_RIFLE_2 = 1;
    static constexpr int cWEAPON_ID_MINIGUN = 2;
    static constexpr int cWEAPON_ID_PISTOL = 3;
    static constexpr int cWEAPON_ID_RIFLE = 4;
    static constexpr int cWEAPON_ID_RPG = 5;
    static constexpr int cWEAPON_ID_SHOTGUN = 6;
    static constexpr int cWEAPON_ID_SNIPER = 7;
    static constexpr int cWEAPON_ID_SMG = 8;
    static constexpr int cWEAPON_COUNT = 9;

    static constexpr int cMETA_ID_AMMO_PISTOL = 0;
    static constexpr int cMETA_ID_AMMO_SHOTGUN = 1;
    static constexpr int cMETA_ID_AMMO_MACHINEGUN = 2;
    static constexpr int cMETA_ID_AMMO_GRENADE = 3;
    static constexpr int cMETA_ID_WEAPON_MACHINEGUN = 0;
    static constexpr int cMETA_ID_WEAPON_SHOTGUNGUN = 1;
    static constexpr int cMETA_ID_WEAPON_PISTOL = 2;
    static constexpr int cMETA_ID_WEAPON_GRENADE = 3;
    static constexpr std::array<int, 4> cAMMO_META_ID_TO_SHOP_ID{6, 7, 8, 9};

    static constexpr int cMAX_LEVEL_MACHINEGUN = 4;
    static constexpr int cMAX_LEVEL_SHOTGUN = 4;
    static constexpr int cMAX_LEVEL_PISTOL = 4;
    static constexpr int cMAX_LEVEL_GRENADE = 4;

    // Arm animator values.
    static constexpr int cWEAPON_TYPE_HIDDEN = 100;
    static constexpr int cWEAPON_TYPE_CHANGING = 333;
    static constexpr int cWEAPON_STATE_IDLE = 0;
    static constexpr int cWEAPON_STATE_SHOT = 1;
    static constexpr int cWEAPON_STATE_OPEN = 10;
    static constexpr float cCHANGE_TIME = 0.5f;
    static constexpr float cHIDE_TIME = 0.4f;
    // How far ahead and aside the gun takes on a boss.
    static constexpr float cBOSS_DETECT_Z = 32.0f;
    static constexpr float cBOSS_DETECT_X = 6.0f;

    struct stWeaponDef {
        int modelIndex = 0;
        int weaponAnimationParameter = 0;
        bool fullAuto = false;
        engine::Vec3 muzzleOffset;
        int bulletType = 0;
        float blastRadius = 0.0f;
        float rangeModZ = 0.0f;
        float detectZ = 0.0f;
        float detectX = 0.0f;
        engine::Vec3 bulletColliderSize;
    };
    struct stWeaponUpgradeLevel {
        float damage = 0.0f;
        float fireRate = 0.0f;
        int capacity = 0;
        int partsToUpgrade = 0;
    };
    struct stWeaponAmmo {
        int pistolAmmo = 0;
        int shotgunAmmo = 0;
        int machineGunAmmo = 0;
        int grenadesAmmo = 0;
    };
    using stUpgradeTable = std::array<stWeaponUpgradeLevel, 5>;

    static const stWeaponDef cWD_ASSAULT_RIFLE_1, cWD_ASSAULT_RIFLE_2, cWD_MINIGUN, cWD_PISTOL, cWD_RIFLE, cWD_RPG,
        cWD_SHOTGUN, cWD_SNIPER, cWD_SMG;
    static const std::array<stWeaponDef, cWEAPON_COUNT> cWeaponDefs;
    static const stUpgradeTable cWEAPON_LEVEL_MACHINEGUN, cWEAPON_LEVEL_SHOTGUN, cWEAPON_LEVEL_PISTOL,
        cWEAPON_LEVEL_GRENADE;

    static stWeaponAmmo ammoBuffer;
    // The stash's rounds when an ammunition crate filled the weapons: what goes back at the
    // run's end is never more than this (the crate's own rounds are spent first).
    static stWeaponAmmo ammoBeforeCrate;
    static clProfileManagerDefs::stWeaponLevel weaponLevel;
    static int missionsBulletFireCounterBuffer;

    // The definition of a weapon id; the pistol's for an id outside the table (logged).
    static const stWeaponDef& mWeaponDef(int weaponIdx);
    // The id a weapon's shots count under for the missions: the machine gun's are the
    // minigun row's ("2000 Minigun shots"); every other weapon reports its own.
    static int mMissionWeaponID(int weaponIdx);

    void LoadWeapon(int weaponIdx);
    void StartFiring() { isFiring = true; }
    void StopFiring();
    void HideWeapon();
    void ShowWeapon();
    void OpenObject();
    void DisableArmRoot();
    void AddAmmo(int ammoType, int amount);
    void Process();
    void UpdateCurrentWeaponAmmoCount();

    static void SpendThrowableAmmo(int throwableType, int amount);
    static void LoadAmmoBuffer();
    static void SaveAmmoBuffer();
    static float GetWeaponDamageValueForCurrentLevel(int weaponIndex);
    static float GetWeaponRateOfFireValueForCurrentLevel(int weaponIndex);
    static int GetMaxAmmoForCurrentWeaponLevel(int ammoMetaID);
    static int GetShopConsumableIdFromAmmoMetaDataId(int lootMetaId);
    static void GenerateRadialDamageBlast(const engine::Vec3& source, float range, float damageValue, int sourceType,
                                          int sourceID);
    // A weapon's shot sound, its pitch offset range and every how many shots it plays.
    static int mShotSound(int weaponIdx, float& pitchLo, float& pitchHi, int& every);
    // Counts this shot against the every-n-th rule: true when it sounds.
    bool mNextShotSounds();
    // The ammunition a gun weapon (0, 3, 6) spends; null for the others.
    static int* mAmmoOf(int weaponIdx);
    // Upgrade entry of a gun weapon or the grenade at a level, clamped to the table.
    static const stWeaponUpgradeLevel& mLevelEntry(int metaWeapon, int level);

    std::array<engine::NodeRef, 12> weaponModels{};  // template, by modelIndex
    int currentWeaponIndex = cWEAPON_ID_PISTOL;
    stWeaponDef currentWeapon = cWD_PISTOL;
    float fireElapsedTime = 0.0f;
    bool isFiring = false;
    bool autoAim = true;
    engine::ComponentRef<engine::Animator> armAnimator;  // template
    engine::NodeRef armRoot;                             // template
    engine::NodeRef muzzleFlash;                         // template: shown on the frame of a shot
    engine::ComponentRef<clEnemyDispenser> enemyDispenser;
    engine::ComponentRef<clEnemyFactory> enemyFactory;
    engine::ComponentRef<clJumper> jumper;
    bool flipShootingAnimationFlagNextFrame = false;
    float weaponSoundDelay = 0.0f;
    float weaponChangeElapsedTime = 0.0f;
    float weaponHideElapsedTime = 0.0f;
    // What the HUD shows for the loaded weapon (-1 for a weapon without a count).
    int shownAmmoCount = -1;
    // Shots fired this run, for the run's summary.
    int shotsFired = 0;

    static void mResetStatics();

protected:
    void onFirstFrame() override;

private:
    void mRelaxArm(float aFactor);
    void mShowModel(int aModel);
    void mPlayShotSound();
    void mSetArm(std::string_view aParam, int aValue);
    bool pStarted = false;
};
