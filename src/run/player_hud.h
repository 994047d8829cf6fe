// The run's heads-up display: the toggle that crouches the runner to pick a weapon, the
// weapon panel that springs in while it crouches (one button per weapon and a cancel), the
// ammunition counter of the gun in hand and the gauge of a temporary weapon. The runner, the
// weapon and the tutorial drive it; its buttons post notifications it hears itself.
//
// On a desktop the keys stand in for the fingers: Space (or the right mouse button) opens and
// closes the panel, 1 to 4 press its buttons left to right, Esc pauses.
#pragma once

#include <array>
#include <string_view>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clJumper;
class clMenuGauge;
class clMenuPositionComponent;
class clMenuTouchComponent;
class clNotification;

class clPlayerHud final : public engine::Component {
public:
    static constexpr int cHUD_WEAPON_ID_MACHINE_GUN = 0;
    static constexpr int cHUD_WEAPON_ID_SHOTGUN = 1;
    static constexpr int cHUD_WEAPON_ID_PISTOL = 2;
    static constexpr int cHUD_WEAPON_ID_GRENADE = 3;
    static constexpr int cHUD_WEAPON_COUNT = 4;
    // The counter turns to the low colour at this many rounds and below.
    static constexpr int cAMMO_LOW_COUNT = 4;
    static constexpr float cSTOP_CROUCHING_AFTER_CHOICE = 0.5f;
    static constexpr float cSTOP_CROUCHING_AFTER_CANCEL = 0.3f;
    // The tutorial's weapon sets: only the pistol, only the mini gun (the machine gun), only
    // the air strike, which takes the grenade's button.
    static constexpr int cTUTORIAL_SET_PISTOL = 0;
    static constexpr int cTUTORIAL_SET_MINI_GUN = 1;
    static constexpr int cTUTORIAL_SET_AIR_STRIKE = 2;
    // The HUD id a tutorial set offers, -1 for a set that offers none.
    static int mTutorialOffer(int aSet);

    // A picture a sprite renderer can show: its texture and tint.
    struct stSprite {
        engine::TextureId texture = engine::kNoTexture;
        engine::Color color = engine::Color::white();
    };

    void ShowWeaponSelect();
    void HideWeaponSelect();
    void HintHideWeaponSelect();
    void ShowTemporaryWeapon();
    void HideTemporaryWeapon();
    void HideWeaponSelectToggle();
    void HideAmmoCountPivot();
    void ShowWeaponSelectToggle();
    void ShowAmmoCountPivot();
    void ForceHideState() { forceHiddenState = true; }
    void UpdateAmmoCount(int ammoCount);
    void TutorialUpdateWeaponSet();
    void Finish();
    // The counter's icon for a runner's weapon id (bullet, shell or magazine).
    void mShowAmmoIconFor(int weaponID);

    void NTF_HUD_WEAPON_SELECT(const clNotification& aNotification);
    void NTF_HUD_CANCEL();
    // The panel's air strike button: calls in the strike a power-up gave the run.
    void NTF_HUD_AIR_STRIKE();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    // The runner's weapon id a HUD id loads (0, 6, 3), -1 for the grenade and any other id.
    static int mRunnerWeaponOf(int hudWeaponID);
    // The ammunition counter a HUD id reads, null for an id outside 0-3.
    static int* mAmmoOf(int hudWeaponID);
    // The tutorial's `weaponsAvailableSet`, which the tutorial writes before it calls
    // TutorialUpdateWeaponSet.
    static int tutorialWeaponsAvailableSet;
    static void mResetStatics() { tutorialWeaponsAvailableSet = cTUTORIAL_SET_PISTOL; }

    engine::ComponentRef<clMenuPositionComponent> temporaryWeaponHudPivot;
    engine::ComponentRef<clMenuGauge> temporaryWeaponGauge;
    engine::ComponentRef<clMenuPositionComponent> weaponSelectHudPivot;
    engine::ComponentRef<clMenuPositionComponent> weaponSelectHudToggle;
    engine::ComponentRef<clMenuTouchComponent> cancelWeaponButton;
    // The pause button (set on the template): not live while the game is paused, so a tap on
    // the pause screen where it lies does not unpause past the screen's own buttons.
    engine::ComponentRef<clMenuTouchComponent> pauseButton;
    engine::ComponentRef<clMenuTouchComponent> airStrikeButton;  // shown while the run holds one
    std::array<engine::ComponentRef<clMenuTouchComponent>, cHUD_WEAPON_COUNT> weaponSelectButtons{};
    std::array<engine::ComponentRef<engine::SpriteRenderer>, cHUD_WEAPON_COUNT> weaponSelectSprites{};
    std::array<engine::ComponentRef<engine::WorldText>, cHUD_WEAPON_COUNT> txtAmmo{};
    stSprite weaponSelectEnableSprite, weaponSelectDisabledSprite;
    engine::ComponentRef<clMenuPositionComponent> ammoCountPivot;
    engine::ComponentRef<engine::SpriteRenderer> srAmmoIco;
    stSprite sprBulletAmmoIco, sprShotgunAmmoIco, sprMachineGunAmmoIco;
    engine::ComponentRef<engine::WorldText> txtAmmoCount;
    engine::Color colorAmmoHigh = engine::Color::white();
    engine::Color colorAmmoLow{0.9f, 0.25f, 0.15f, 1.0f};
    bool weaponSelectToggleIsVisible = false;
    bool ammoCountIsVisible = false;
    engine::ComponentRef<clJumper> jumper;
    bool temporaryWeaponActive = false;
    bool weaponSelectActive = false;
    bool forceHiddenState = false;
    bool hasReleasedTouch = false;

protected:
    void onFirstFrame() override;
    void onUpdate() override;
    // A HUD destroyed with its run before Finish still leaves nobody a dangling observer.
    void onDestroy() override { Finish(); }

private:
    // Backgrounds and counts of the weapon buttons, for the tutorial or for normal play.
    void mSetUpButtonBackgrounds();
    // Which buttons take a press now that the panel is in place and the finger is up.
    void mEnableButtons();
    void mDisableAllButtons();
    void mDesktopKeys();
    // Presses a panel button from the keyboard: a weapon (HUD id) or cancel (-1) once it is
    // enabled; a key pressed while the panel is still arriving waits for it.
    void mPressFromKey(int aButton);
    void mApplyPendingKey();
    void mPlayPanelSound();
    bool mRunnerWillDie() const;
    bool mTutorial() const;
    bool pObserving = false;
    static constexpr int cNO_KEY = -100;
    static constexpr int cKEY_CANCEL = -1;
    int pPendingKey = cNO_KEY;
};
