/*
 * Runs the panel a crouched runner picks a weapon from, the ammunition counter and the gauge of a
 * temporary weapon. A button posts a notification, receiveMessage routes it to its handler, and
 * the handler acts on the runner, lets it get up and hides the panel. Opening the panel does not
 * make it live: onUpdate enables buttons only once the touch is released and the panel has
 * arrived. Keys end in the same notifications as taps, so both meet the same checks. Ammunition,
 * air strikes and the tutorial's set live in statics that are read afresh whenever the panel is
 * drawn or enabled.
 */
#include "run/player_hud.h"

#include <charconv>
#include <string>

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road/maestro.h"
#include "run/throwable.h"
#include "run/weapon.h"
#include "services/sound_manager.h"
#include "ui/loc_strings.h"
#include "ui/menu_gauge.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

// Static, so the value outlasts a single HUD until mResetStatics puts the pistol set back.
int clPlayerHud::tutorialWeaponsAvailableSet = clPlayerHud::cTUTORIAL_SET_PISTOL;

// Drawing and enabling both ask this one mapping, so the button shown as offered is the one that
// takes the press. Set 2 gives HUD id 3, the grenade's button; a set such as 7 gives -1, and
// callers must test for that before they use the result as an id.
int clPlayerHud::mTutorialOffer(int aSet) {
    switch (aSet) {
        case cTUTORIAL_SET_PISTOL: return cHUD_WEAPON_ID_PISTOL;
        case cTUTORIAL_SET_MINI_GUN: return cHUD_WEAPON_ID_MACHINE_GUN;
        case cTUTORIAL_SET_AIR_STRIKE: return cHUD_WEAPON_ID_GRENADE;
        default: return -1;
    }
}

namespace {
void setInput(const engine::ComponentRef<clMenuTouchComponent>& aButton, bool aEnabled) {
    clMenuTouchComponent* button = aButton.get();
    // Only a change is passed on, so the button's remembered state stays the one before it.
    if (button && button->isInputEnabled != aEnabled) button->SetInputEnabled(aEnabled);
}

// Texture and tint go together, since the two states of a button may differ in either. A renderer
// that is not there is skipped.
void apply(const engine::ComponentRef<engine::SpriteRenderer>& aRenderer, const clPlayerHud::stSprite& aSprite) {
    if (engine::SpriteRenderer* renderer = aRenderer.get()) {
        renderer->texture = aSprite.texture;
        renderer->color = aSprite.color;
    }
}

// "12" is 12; "", "1x" or "x" are not numbers at all.
bool parseId(const std::string& aText, int& aId) {
    const char* end = aText.data() + aText.size();
    // from_chars stops at the first character that does not fit and still reports success, so "1x"
    // writes 1 into aId; only the test of ptr against the end refuses it. Callers must look at the
    // result before the id. "-1" does parse, which leaves the range check to the caller.
    auto [ptr, ec] = std::from_chars(aText.data(), end, aId);
    return !aText.empty() && ec == std::errc{} && ptr == end;
}
}  // namespace

bool clPlayerHud::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    // Built on the first call and shared by later ones: it holds member pointers, and the HUD
    // itself is handed to dispatch. The names must match those registered in onFirstFrame.
    static const engine::MessageTable table{
        engine::MessageTable<clPlayerHud>::on("NTF_HUD_WEAPON_SELECT", &clPlayerHud::NTF_HUD_WEAPON_SELECT),
        engine::MessageTable<clPlayerHud>::on("NTF_HUD_CANCEL", &clPlayerHud::NTF_HUD_CANCEL),
        engine::MessageTable<clPlayerHud>::on("NTF_HUD_AIR_STRIKE", &clPlayerHud::NTF_HUD_AIR_STRIKE),
    };
    return table.dispatch(*this, aName, aMessage);
}

int clPlayerHud::mRunnerWeaponOf(int hudWeaponID) {
    switch (hudWeaponID) {
        case cHUD_WEAPON_ID_MACHINE_GUN: return clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1;
        case cHUD_WEAPON_ID_SHOTGUN: return clWeapon::cWEAPON_ID_SHOTGUN;
        case cHUD_WEAPON_ID_PISTOL: return clWeapon::cWEAPON_ID_PISTOL;
        default: return -1;
    }
}

// The pointer leads into the shared ammoBuffer, so a caller reads the live count and must not free
// it.
int* clPlayerHud::mAmmoOf(int hudWeaponID) {
    clWeapon::stWeaponAmmo& ammo = clWeapon::ammoBuffer;
    switch (hudWeaponID) {
        case cHUD_WEAPON_ID_MACHINE_GUN: return &ammo.machineGunAmmo;
        case cHUD_WEAPON_ID_SHOTGUN: return &ammo.shotgunAmmo;
        case cHUD_WEAPON_ID_PISTOL: return &ammo.pistolAmmo;
        case cHUD_WEAPON_ID_GRENADE: return &ammo.grenadesAmmo;
        default: return nullptr;
    }
}

bool clPlayerHud::mTutorial() const { return clEngine::tutorialModeActive; }

// A missing runner counts as one that is not dying, so the toggle and the counter can still be
// shown without it.
bool clPlayerHud::mRunnerWillDie() const {
    const clJumper* runner = jumper.get();
    return runner && runner->willDie;
}

void clPlayerHud::mPlayPanelSound() {
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) {
        sound->mPlaySound(clGameDefs::cSOUND_WEAPONS_INTERFACE, false, 1.0f + engine::random().range(0.0f, 0.2f));
    }
}

void clPlayerHud::onFirstFrame() {
    if (clEngine* run = clGameRefs::pEngine.pScript.get()) jumper = run->jumper;
    forceHiddenState = false;
    temporaryWeaponActive = false;
    // Snapped rather than sprung: both start out of view without an animation at the start of the
    // run.
    if (clMenuPositionComponent* gauge = temporaryWeaponHudPivot.get()) gauge->SnapToHiddenPosition();
    if (clMenuPositionComponent* panel = weaponSelectHudPivot.get()) panel->SnapToHiddenPosition();
    weaponSelectActive = false;
    // Guards against registering the same observer twice; Finish clears the flag, so a later first
    // frame could register again.
    if (!pObserving) {
        clNotificationCenter::AddObserver(this, "NTF_HUD_WEAPON_SELECT");
        clNotificationCenter::AddObserver(this, "NTF_HUD_CANCEL");
        clNotificationCenter::AddObserver(this, "NTF_HUD_AIR_STRIKE");
        pObserving = true;
    }
    mSetUpButtonBackgrounds();
    ammoCountIsVisible = true;
    weaponSelectToggleIsVisible = true;
    mDisableAllButtons();
    // The counter's icon otherwise changes only through mShowAmmoIconFor, so the gun already in
    // hand has to be shown once here.
    if (const clJumper* runner = jumper.get()) {
        if (const clWeapon* gun = runner->weapon.get()) mShowAmmoIconFor(gun->currentWeaponIndex);
    }
}

void clPlayerHud::Finish() {
    if (!pObserving) return;
    // Cleared before the observers go, so the second call, from onDestroy after an explicit
    // Finish, returns at once.
    pObserving = false;
    clNotificationCenter::RemoveObserver(this, "NTF_HUD_WEAPON_SELECT");
    clNotificationCenter::RemoveObserver(this, "NTF_HUD_CANCEL");
    clNotificationCenter::RemoveObserver(this, "NTF_HUD_AIR_STRIKE");
}

void clPlayerHud::mSetUpButtonBackgrounds() {
    // The air strike of a power-up shows on the panel while the run holds it.
    if (clMenuTouchComponent* strike = airStrikeButton.get()) {
        // Hidden during the tutorial even with strikes in hand, because the lesson calls its
        // strike from the grenade's button.
        strike->node().setActive(!mTutorial() && clEngine::airStrikesReady > 0);
    }
    if (mTutorial()) {
        TutorialUpdateWeaponSet();
        return;
    }
    for (int id = 0; id < cHUD_WEAPON_COUNT; ++id) {
        const int* ammo = mAmmoOf(id);
        // The same test as in mEnableButtons, so that picture and input agree: 3 rounds show "3"
        // on the enabled picture, while zero or less shows "0" on the disabled one.
        const bool stocked = ammo && *ammo > 0;
        apply(weaponSelectSprites[static_cast<std::size_t>(id)], stocked ? weaponSelectEnableSprite : weaponSelectDisabledSprite);
        if (engine::WorldText* text = txtAmmo[static_cast<std::size_t>(id)].get()) {
            text->text = stocked ? std::to_string(*ammo) : "0";
        }
    }
}

// Reads the static set, so the set must be written first. With set 0 the pistol (id 2) gets the
// enabled picture and the free text, and the other three get the disabled picture and the none
// text. With set 2 it is id 3 that is lit, with the air strike text.
void clPlayerHud::TutorialUpdateWeaponSet() {
    const int offered = mTutorialOffer(tutorialWeaponsAvailableSet);
    if (offered < 0) return;  // other sets offer nothing: the backgrounds stay as they are
    for (int id = 0; id < cHUD_WEAPON_COUNT; ++id) {
        apply(weaponSelectSprites[static_cast<std::size_t>(id)],
              id == offered ? weaponSelectEnableSprite : weaponSelectDisabledSprite);
        // The lesson's rounds are on the house; the air strike borrows the grenade's button.
        if (engine::WorldText* text = txtAmmo[static_cast<std::size_t>(id)].get()) {
            const bool strike = id == offered && tutorialWeaponsAvailableSet == cTUTORIAL_SET_AIR_STRIKE;
            text->text = clLocStrings::mGet(strike        ? clLocStrings::cLST_TUTORIAL_HUD_AIR
                                            : id == offered ? clLocStrings::cLST_TUTORIAL_HUD_FREE
                                                            : clLocStrings::cLST_TUTORIAL_HUD_NONE);
        }
    }
}

// The pause button is left out on purpose: it follows the paused state in onUpdate, not the panel.
void clPlayerHud::mDisableAllButtons() {
    setInput(cancelWeaponButton, false);
    setInput(airStrikeButton, false);
    for (const auto& button : weaponSelectButtons) setInput(button, false);
}

// Runs on each frame the panel is open and in place, so a count that changes meanwhile is
// followed. setInput drops the calls that change nothing.
void clPlayerHud::mEnableButtons() {
    if (mTutorial()) {
        // Offer and cancel exclude each other: set 1 enables only the machine gun's button, and a
        // set without an offer enables only cancel. The air strike button is not touched here and
        // keeps the disabled state from mDisableAllButtons.
        const int offered = mTutorialOffer(tutorialWeaponsAvailableSet);
        for (int id = 0; id < cHUD_WEAPON_COUNT; ++id) setInput(weaponSelectButtons[static_cast<std::size_t>(id)], id == offered);
        // A set that offers no gun would leave the runner crouched for good: it gets up with cancel.
        setInput(cancelWeaponButton, offered < 0);
        return;
    }
    setInput(cancelWeaponButton, true);
    setInput(airStrikeButton, clEngine::airStrikesReady > 0);
    for (int id = 0; id < cHUD_WEAPON_COUNT; ++id) {
        const int* ammo = mAmmoOf(id);
        setInput(weaponSelectButtons[static_cast<std::size_t>(id)], ammo && *ammo > 0);
    }
}

void clPlayerHud::ShowWeaponSelect() {
    if (forceHiddenState) return;
    // The finger that opened the panel may still be down, and it must lift before it can press a
    // button that slides in under it. With the keyboard no touch is down, so the next update sets
    // this straight away.
    hasReleasedTouch = false;
    mPlayPanelSound();
    weaponSelectActive = true;
    if (clMenuPositionComponent* panel = weaponSelectHudPivot.get()) panel->SpringToShowingPosition(0.0f);
    // The toggle and the counter make room for the panel, but their visible flags are left alone:
    // HideWeaponSelect reads them to know what to bring back.
    if (clMenuPositionComponent* toggle = weaponSelectHudToggle.get()) toggle->SpringToHiddenPosition(0.0f);
    if (clMenuPositionComponent* counter = ammoCountPivot.get()) counter->SpringToHiddenPosition(0.0f);
    // Counts may have changed since the panel was last open, so pictures and numbers are redone at
    // each opening.
    mSetUpButtonBackgrounds();
}

void clPlayerHud::HideWeaponSelect() {
    mPlayPanelSound();
    weaponSelectActive = false;
    // A key still waiting for its button must not fire at the next opening.
    pPendingKey = cNO_KEY;
    // Nothing on a panel on its way out takes a press.
    mDisableAllButtons();
    if (clMenuPositionComponent* panel = weaponSelectHudPivot.get()) panel->SpringToHiddenPosition(0.0f);
    // The panel leaves in any case, but the toggle and the counter do not come back for a dying
    // runner or once the HUD is forced to stay hidden.
    if (forceHiddenState || mRunnerWillDie()) return;
    if (weaponSelectToggleIsVisible) {
        if (clMenuPositionComponent* toggle = weaponSelectHudToggle.get()) toggle->SpringToShowingPosition(0.0f);
    }
    if (ammoCountIsVisible) {
        if (clMenuPositionComponent* counter = ammoCountPivot.get()) counter->SpringToShowingPosition(0.0f);
    }
}

// Lets a caller close the panel without knowing its state: with the panel closed, no sound plays
// and the toggle is not sprung in.
void clPlayerHud::HintHideWeaponSelect() {
    if (weaponSelectActive) HideWeaponSelect();
}

void clPlayerHud::ShowTemporaryWeapon() {
    if (forceHiddenState) return;
    temporaryWeaponActive = true;
    if (clMenuPositionComponent* pivot = temporaryWeaponHudPivot.get()) pivot->SpringToShowingPosition(0.0f);
    // Starts full; from here on onUpdate works the value out of the runner's elapsed time.
    if (clMenuGauge* gauge = temporaryWeaponGauge.get()) gauge->SetValue(1.0f);
}

// Has no forceHiddenState test, unlike the show method, so a gauge already in view can still be
// taken away after ForceHideState.
void clPlayerHud::HideTemporaryWeapon() {
    temporaryWeaponActive = false;
    if (clMenuPositionComponent* pivot = temporaryWeaponHudPivot.get()) pivot->SpringToHiddenPosition(0.0f);
}

void clPlayerHud::HideWeaponSelectToggle() {
    if (!weaponSelectToggleIsVisible) return;
    // The flag outlasts the movement: while it is false, closing the weapon panel does not bring
    // the toggle back. HideAmmoCountPivot does the same for the counter.
    weaponSelectToggleIsVisible = false;
    if (clMenuPositionComponent* toggle = weaponSelectHudToggle.get()) toggle->SpringToHiddenPosition(0.0f);
}

void clPlayerHud::HideAmmoCountPivot() {
    if (!ammoCountIsVisible) return;
    ammoCountIsVisible = false;
    if (clMenuPositionComponent* counter = ammoCountPivot.get()) counter->SpringToHiddenPosition(0.0f);
}

void clPlayerHud::ShowWeaponSelectToggle() {
    if (mRunnerWillDie() || forceHiddenState) return;
    weaponSelectToggleIsVisible = true;
    if (clMenuPositionComponent* toggle = weaponSelectHudToggle.get()) toggle->SpringToShowingPosition(0.0f);
}

void clPlayerHud::ShowAmmoCountPivot() {
    if (mRunnerWillDie() || forceHiddenState) return;
    ammoCountIsVisible = true;
    if (clMenuPositionComponent* counter = ammoCountPivot.get()) counter->SpringToShowingPosition(0.0f);
}

void clPlayerHud::UpdateAmmoCount(int ammoCount) {
    engine::WorldText* text = txtAmmoCount.get();
    if (!text) return;
    text->text = std::to_string(ammoCount);
    // The limit itself is low: 5 rounds use the high colour, 4 the low one.
    text->color = ammoCount > cAMMO_LOW_COUNT ? colorAmmoHigh : colorAmmoLow;
}

// Takes the runner's weapon id, not the HUD id; mRunnerWeaponOf converts between them. An id
// without an icon leaves the current one in place.
void clPlayerHud::mShowAmmoIconFor(int weaponID) {
    switch (weaponID) {
        case clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1: apply(srAmmoIco, sprMachineGunAmmoIco); break;
        case clWeapon::cWEAPON_ID_SHOTGUN: apply(srAmmoIco, sprShotgunAmmoIco); break;
        case clWeapon::cWEAPON_ID_PISTOL: apply(srAmmoIco, sprBulletAmmoIco); break;
        default: break;
    }
}

void clPlayerHud::NTF_HUD_WEAPON_SELECT(const clNotification& aNotification) {
    // Posts are checked here as well as at the buttons, so one that arrives after the panel has
    // closed, or before the touch is up, changes nothing.
    if (!hasReleasedTouch || !weaponSelectActive) return;
    const std::string text = aNotification.mGetString(clMenuTouchComponent::HASHTABLE_STR);
    int id = -1;
    clJumper* runner = jumper.get();
    // The id arrives as text: "2" becomes 2, the pistol. The parse must come first, as the range
    // tests are only meaningful on a number that was read in full. The order of the branches below
    // matters too: the tutorial's strike and the grenade share id 3, so the narrower case is
    // tested first.
    if (!parseId(text, id) || id < 0 || id >= cHUD_WEAPON_COUNT) {
        // A button set up with a wrong id: nothing is loaded or thrown, and the runner still
        // gets up, so the crouch cannot hold it for good.
        engine::log().error("Unknown HUD weapon ID selected: " + text);
        if (runner) runner->StopCrouching(cSTOP_CROUCHING_AFTER_CANCEL);
    } else if (id == cHUD_WEAPON_ID_GRENADE && mTutorial() && tutorialWeaponsAvailableSet == cTUTORIAL_SET_AIR_STRIKE) {
        // The lesson's third set: the grenade's button calls in the air strike.
        if (runner) {
            clMaestro* ladder = runner->maestro.get();
            if (!ladder || !ladder->SetupAirStrike()) engine::log().warning("No air strike could be called in");
            // The runner gets up whether or not the strike came. No stored strike is spent in the
            // lesson.
            runner->StopCrouching(cSTOP_CROUCHING_AFTER_CHOICE);
        }
    } else if (id == cHUD_WEAPON_ID_GRENADE) {
        // The grenade is thrown from the free hand: the gun in hand and the primary weapon stay.
        if (runner) {
            runner->LaunchThrowable(clThrowable::cGRENADE);
            runner->StopCrouching(cSTOP_CROUCHING_AFTER_CHOICE);
        }
    } else {
        // Cannot be -1 here: the range check and the grenade branches leave only ids 0 to 2, and
        // each of these has a runner's weapon.
        const int weapon = mRunnerWeaponOf(id);
        if (runner) {
            runner->LoadWeapon(weapon, false);
            runner->StopCrouching(cSTOP_CROUCHING_AFTER_CHOICE);
        }
        mShowAmmoIconFor(weapon);
        // The weapon reloaded after a temporary one and at the start of the next run.
        if (!mTutorial()) clJumper::primaryWeaponID = weapon;
    }
    mDisableAllButtons();
    // Clears weaponSelectActive, so a second choice posted after this one fails the check at the
    // top.
    HideWeaponSelect();
}

// Cancel hands StopCrouching 0.3 where a choice hands it 0.5, and leaves weapon and ammunition as
// they were.
void clPlayerHud::NTF_HUD_CANCEL() {
    if (!hasReleasedTouch || !weaponSelectActive) return;
    if (clJumper* runner = jumper.get()) runner->StopCrouching(cSTOP_CROUCHING_AFTER_CANCEL);
    mDisableAllButtons();
    HideWeaponSelect();
}

void clPlayerHud::NTF_HUD_AIR_STRIKE() {
    if (!hasReleasedTouch || !weaponSelectActive || clEngine::airStrikesReady <= 0 || mTutorial()) return;
    clJumper* runner = jumper.get();
    // Without a runner nothing is spent and the panel stays open.
    if (!runner) return;
    // Called in as the tutorial's lesson does it; a strike that cannot come stays in hand.
    clMaestro* ladder = runner->maestro.get();
    if (ladder && ladder->SetupAirStrike()) {
        // Spent only after SetupAirStrike has succeeded: 2 in hand become 1, while a failed call
        // leaves 2. Either way the runner gets up and the panel closes.
        --clEngine::airStrikesReady;
    } else {
        engine::log().warning("No air strike could be called in");
    }
    runner->StopCrouching(cSTOP_CROUCHING_AFTER_CHOICE);
    mDisableAllButtons();
    HideWeaponSelect();
}

void clPlayerHud::mPressFromKey(int aButton) {
    // Pressed at the end of this frame's step, once the buttons are enabled or not.
    if (weaponSelectActive) pPendingKey = aButton;
}

void clPlayerHud::mApplyPendingKey() {
    if (pPendingKey == cNO_KEY || !weaponSelectActive) return;
    // Cancel is -1 and must be told apart before the value is used as an index; the other values
    // come from mDesktopKeys as 0 to 3.
    const engine::ComponentRef<clMenuTouchComponent>& ref =
        pPendingKey == cKEY_CANCEL ? cancelWeaponButton : weaponSelectButtons[static_cast<std::size_t>(pPendingKey)];
    clMenuTouchComponent* button = ref.get();
    if (!button) {
        pPendingKey = cNO_KEY;
        return;
    }
    if (!button->isInputEnabled) {
        // Still arriving: the press waits. A button that stays disabled (no ammunition) on a
        // panel that has arrived drops it.
        const clMenuPositionComponent* panel = weaponSelectHudPivot.get();
        // Until the touch is up and the panel has arrived, mEnableButtons has not run, so a
        // disabled button says nothing yet about ammunition. After that it does, and the press is
        // given up.
        if (hasReleasedTouch && (!panel || panel->IsNearEnough())) pPendingKey = cNO_KEY;
        return;
    }
    // Emptied before the post, so that one key press posts once whatever the handlers do.
    pPendingKey = cNO_KEY;
    // Exactly what a tap on the button posts.
    if (button->touchNotificationHash.empty()) {
        clNotificationCenter::PostNotification(button, button->touchUpNotification);
    } else {
        clNotificationData data;
        data[clMenuTouchComponent::HASHTABLE_STR] = button->touchNotificationHash;
        data[clMenuTouchComponent::HASHTABLE_STR2] = button->touchNotificationHash2;
        clNotificationCenter::PostNotification(button, button->touchUpNotification, std::move(data));
    }
}

void clPlayerHud::mDesktopKeys() {
    const engine::Input& in = engine::input();
    // Esc is the menu manager's, for every screen and the run alike: it pauses a run.
    if (clGameData::pPaused) return;
    // One key both opens and closes: an open panel gets a press of its cancel button, which waits
    // its turn like a weapon key.
    if (in.keyPressed(engine::Key::Crouch)) {
        if (weaponSelectActive) {
            mPressFromKey(cKEY_CANCEL);
        } else if (!forceHiddenState) {
            // The toggle's own notification: the runner crouches if it is running.
            clNotificationCenter::PostNotification(this, "NTF_HUD_TOGGLE");
        }
    }
    static constexpr engine::Key cPICKS[cHUD_WEAPON_COUNT] = {engine::Key::Weapon1, engine::Key::Weapon2,
                                                              engine::Key::Weapon3, engine::Key::Weapon4};
    // The place in cPICKS is the HUD id, so Weapon3 picks id 2, the pistol. When several are
    // pressed in one frame the last in the list wins, also over a cancel from the crouch key.
    for (int id = 0; id < cHUD_WEAPON_COUNT; ++id) {
        if (in.keyPressed(cPICKS[id])) mPressFromKey(id);
    }
}

void clPlayerHud::onUpdate() {
    // Equal values mean the button is in the wrong state, live while paused or dead while running;
    // only then is it switched.
    if (clMenuTouchComponent* pause = pauseButton.get(); pause && pause->isInputEnabled == clGameData::pPaused) {
        pause->SetInputEnabled(!clGameData::pPaused);
    }
    mDesktopKeys();
    if (temporaryWeaponActive) {
        if (const clJumper* runner = jumper.get()) {
            // The gauge shows the share of time left: 2 seconds gone out of 8 give 1 - 0.25 =
            // 0.75.
            const float maximum = runner->temporaryWeaponMaxTime;
            // A weapon without a time of its own shows an empty gauge rather than a division by zero.
            const float left = maximum > 0.0f ? 1.0f - runner->temporaryWeaponElapsedTime / maximum : 0.0f;
            if (clMenuGauge* gauge = temporaryWeaponGauge.get()) gauge->SetValue(left);
        }
    }
    if (!weaponSelectActive) return;
    // The order of these last steps counts: release is noted first, then the buttons are enabled,
    // then a waiting key is tried, so all three can happen in one frame. A panel without its
    // position component counts as arrived.
    if (!hasReleasedTouch && engine::input().touchCount() == 0) hasReleasedTouch = true;
    const clMenuPositionComponent* panel = weaponSelectHudPivot.get();
    if ((!panel || panel->IsNearEnough()) && hasReleasedTouch) mEnableButtons();
    mApplyPendingKey();
}
