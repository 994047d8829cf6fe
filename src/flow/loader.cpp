/*
 * Boots the game behind a splash picture, one load step a frame, and then hands control to the
 * game manager. onUpdate drives mTitle, which either runs the next step of mLoad, holds for a
 * moment, or fades to white and calls mFinishBoot. The steps build on each other through
 * clGameRefs: each manager made is stored there, and later steps read it, so their order matters.
 * A step that fails goes through mFail, which stops the boot for good with the reason on screen.
 * On success the loader opens the main menu and destroys its own node.
 */
#include "flow/loader.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/particle_pool.h"
#include "core/playfield.h"
#include "engine/backends/renderer.h"
#include "engine/gui_picture.h"
#include "engine/gui_text.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "flow/game_manager.h"
#include "progression/mission_switch.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "run/enemies/pattern_defs.h"
#include "run/engine.h"
#include "services/ad_manager.h"
#include "services/android_tools.h"
#include "services/news_manager.h"
#include "services/sound_manager.h"
#include "ui/quality_manager.h"
#include "ui/screen_fader.h"

void clLoader::onCreate() { clGameRefs::pLoader = this; }

// The splash and the text are both optional: without them the boot runs the same, only unseen.
// Setting Title and Load at the end is what lets onUpdate start the steps.
void clLoader::onFirstFrame() {
    if (engine::GuiPicture* splash = pSplashTitle.get()) {
        splash->texture = engine::backends::renderer().loadTexture(cSPLASH_PATH);
        splash->position = {0.5f, 0.5f};
        splash->scale = {1.0f, 1.0f};
        splash->visible = true;
    }
    if (engine::GuiText* text = pText.get()) {
        text->position = {0.5f, 0.25f};
        text->scale = {0.17f, 0.17f};
        text->visible = true;
    }
    pLoadStep = {0, 0};
    pPrgCtrl = enPrgCtrl::Title;
    pTitleCtrl = enTitleCtrl::Load;
}

void clLoader::onUpdate() {
    if (pPrgCtrl == enPrgCtrl::Title) mTitle();
}

void clLoader::mTitle() {
    switch (pTitleCtrl) {
        case enTitleCtrl::Load:
            mLoad();
            break;
        case enTitleCtrl::Idle:
            // The hold leaves pLoadStep alone, as the step that asked for it has already moved on.
            // pTime goes back to zero because the hold is used twice, after steps 3 and 4, and the
            // second must last as long as the first.
            pTime += engine::time().frameTime();
            if (pTime >= cIDLE_HOLD) {
                pTime = 0.0f;
                pTitleCtrl = enTitleCtrl::Load;
            }
            break;
        case enTitleCtrl::FadeOut:
            // mFade returns true while it is still running. The last argument keeps the white up
            // once it is done, so the menu can fade in from it.
            if (!clScreenFader::mFade(cFADE_DEPTH, engine::Color::white(), 0.0f, 1.0f, cFADE_OUT_TIME, false)) {
                mFinishBoot();
            }
            break;
        case enTitleCtrl::Null:
        case enTitleCtrl::FadeIn:
            break;
    }
}

// Whole-number percentage of the steps done. Audio loading takes several frames in step 1, so each
// of its calls adds a share: pInner at 1, 2 and 3 adds 3, 6 and 10 points.
int clLoader::mProgress() const {
    int progress = (pLoadStep.pOuter * 100) / cLOAD_STEP_COUNT;
    if (pLoadStep.pOuter == 1) progress += (10 * pLoadStep.pInner) / 3;
    return progress;
}

// Runs one step a call. pOuter moves on only when the step succeeded, so the number shown
// afterwards counts finished steps. A failed step isn't tried again, because mFail also takes the
// title out of Load.
void clLoader::mLoad() {
    bool ok = true;
    switch (pLoadStep.pOuter) {
        case 0:
            clGameRefs::pShop = std::make_unique<clShop>();
            ok = mCreateSoundManager();
            if (ok) ++pLoadStep.pOuter;
            break;
        case 1: {
            clSoundManager* sound = clGameRefs::pSoundManager.get();
            if (!sound) {
                // Leaves at once rather than through ok: the progress text below would otherwise
                // overwrite the reason mFail has just shown.
                mFail("the sound manager is gone");
                return;
            }
            bool done = sound->mLoadAudio();
            // Counts the call that finishes too, then goes back to zero as the step ends.
            ++pLoadStep.pInner;
            if (done) {
                pLoadStep.pInner = 0;
                ++pLoadStep.pOuter;
            }
            break;
        }
        case 2:
            // The playfield is tried only if the profile manager was made, so the reason on screen
            // is that of the first failure. The particles come after both, since mFireParticle
            // looks for its folder in the playfield.
            ok = mCreateProfileManager() && mCreatePlayfield();
            if (ok) {
                mFireParticles();
                ++pLoadStep.pOuter;
            }
            break;
        case 3:
            ok = mCreateNewsManager();
            if (ok) {
                ++pLoadStep.pOuter;
                pTitleCtrl = enTitleCtrl::Idle;
            }
            break;
        case 4:
            // A phone tells its own language and country; a desktop's come with the launch.
            if (clAndroidTools::pOnAndroid) {
                // The device's codes must be stored before mInitiate runs, and mApplyLanguage
                // follows it because it may save the resulting language index to the profile made
                // in step 2.
                clGameData::pLocalization.pCountry = clAndroidTools::mGetAndroidLocaleCountryCode();
                clGameData::pLocalization.pLanguage = clAndroidTools::mGetAndroidLocaleLanguageCode();
            }
            clGameData::mInitiate();
            mApplyLanguage();
            ok = mCreateAdManager();
            if (ok) {
                ++pLoadStep.pOuter;
                pTitleCtrl = enTitleCtrl::Idle;
            }
            break;
        case 5:
            clQualityManager::UpdateQualityToProfiles();
            ++pLoadStep.pOuter;
            break;
        case 6:
            // Made well before the fade ends: the manager's onFirstFrame sets its state to Null,
            // which has to happen before mFinishBoot sets MainMenu, or the menu's fade-in would
            // never run.
            ok = mCreateGameManager();
            if (ok) ++pLoadStep.pOuter;
            break;
        case 7:
            clPatternDefs::mLoadPatternDefs();
            ++pLoadStep.pOuter;
            break;
        case 8:
            // Everything the missions report to is in place: they follow the player's switch.
            clMissionSwitch::mApplyAtBoot();
            ++pLoadStep.pOuter;
            break;
        case 9:
            // The step still counts on, past the last case, so this frame's progress includes it;
            // from the next frame mTitle fades instead of loading.
            pTitleCtrl = enTitleCtrl::FadeOut;
            ++pLoadStep.pOuter;
            break;
        default:
            break;
    }
    if (!ok) return;  // mFail has put the reason on screen
    std::string progress = std::to_string(mProgress());
    if (engine::GuiText* text = pText.get()) text->text = progress;
    engine::log().info("Boot progress: " + progress);
}

// Makes a manager from the template named by the managers' prefix plus aName, and gives its node
// the bare name. aSlot is written only on success, and every failure has already gone through
// mFail, so callers just pass the result on. T comes from the slot: for the game manager that is
// the clGameFlow base, which mRegistered casts back.
template <class T>
bool clLoader::mCreateManager(std::string_view aName, engine::ComponentRef<T>& aSlot) {
    std::string path = std::string(clGameDefs::cTEMPLATE_MANAGERS) + std::string(aName);
    engine::Node* node = engine::templates().instantiate(path);
    if (!node) {
        mFail("no template \"" + path + "\"");
        return false;
    }
    node->setName(std::string(aName));
    T* manager = node->getComponent<T>();
    if (!manager) {
        mFail("the template \"" + path + "\" has no " + std::string(aName) + " component");
        return false;
    }
    aSlot = manager;
    return true;
}

bool clLoader::mCreateSoundManager() {
    return mCreateManager(clGameDefs::cNAME_SOUND_MANAGER, clGameRefs::pSoundManager);
}
bool clLoader::mCreateProfileManager() {
    return mCreateManager(clGameDefs::cNAME_PROFILE_MANAGER, clGameRefs::pProfileManager);
}
bool clLoader::mCreateNewsManager() { return mCreateManager(clGameDefs::cNAME_NEWS_MANAGER, clGameRefs::pNewsManager); }
bool clLoader::mCreateAdManager() { return mCreateManager(clGameDefs::cNAME_AD_MANAGER, clGameRefs::pAdManager); }
bool clLoader::mCreateGameManager() { return mCreateManager(clGameDefs::cNAME_GAME_MANAGER, clGameRefs::pGameManager); }

bool clLoader::mCreatePlayfield() {
    engine::Node* node = engine::templates().instantiate(clGameDefs::cTEMPLATE_PLAYFIELD);
    if (!node) {
        mFail("no template \"Playfield\"");
        return false;
    }
    node->setName("Playfield");
    clGameRefs::pPlayfield.mAssign(node);
    if (!clGameRefs::pPlayfield.pScript) {
        mFail("the template \"Playfield\" has no playfield component");
        return false;
    }
    return true;
}

bool clLoader::mCreateGameEngine() {
    engine::Node* node = engine::templates().instantiate(clGameDefs::cNAME_ENGINE);
    if (!node) return false;
    node->setName(std::string(clGameDefs::cNAME_ENGINE));
    clGameRefs::pEngine.mAssign(node);
    return static_cast<bool>(clGameRefs::pEngine.pScript);
}

void clLoader::mFireParticles() {
    for (std::string_view name : {clGameDefs::cPARTICLE_BULLET_IMPACT, clGameDefs::cPARTICLE_EXPLOSION_MEDIUM,
                                  clGameDefs::cPARTICLE_EXPLOSION_BIG, clGameDefs::cPARTICLE_BLOOD_SHOT,
                                  clGameDefs::cPARTICLE_PLAYER_BLOOD_EXPLOSION, clGameDefs::cPARTICLE_COLLECT_COIN,
                                  clGameDefs::cPARTICLE_TANK_MISSILE, clGameDefs::cPARTICLE_FLAME_BURST}) {
        mFireParticle(name);
    }
}

void clLoader::mFireParticle(std::string_view aParticle) {
    // A missing effect is logged by the registry; the boot goes on without it.
    engine::Node* node = clParticlePool::mFire(aParticle);
    if (!node) return;
    // Without a playfield or a particle folder the effect keeps the parent it has; it is moved
    // either way.
    clPlayfield* playfield = clGameRefs::pPlayfield.pScript.get();
    if (engine::Node* folder = playfield ? playfield->mGetParentFolder(clGameDefs::cGAME_ELEMENT_PARTICLE) : nullptr) {
        node->setParent(folder);
    }
    node->transform().setPosition({0.0f, 0.0f, -50.0f});
}

void clLoader::mApplyLanguage() {
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!profile) return;
    // A profile that was there at start keeps the language its player chose; a new one starts
    // with the device's and keeps it from then on. The command line's choice is for this launch.
    if (profile->pDataExists && clGameData::mApplyProfileLanguage(profile->mGetPrefsLanguage())) return;
    // A negative override means none was given. With an override of 2, say, a new profile is left
    // without a saved language, so the next launch can still take the device's.
    if (!profile->pDataExists && clGameData::pLanguageOverride < 0) {
        profile->mSetPrefsLanguage(clGameData::pLocalization.pLanguageIdx);
    }
}

// With both states at Null, onUpdate does nothing more, so the message stays. The text shrinks
// from 0.17 to 0.04 to make room for a whole sentence in place of a number.
void clLoader::mFail(const std::string& aReason) {
    pFailure = aReason;
    engine::log().error("Boot stopped: " + aReason);
    pTitleCtrl = enTitleCtrl::Null;
    pPrgCtrl = enPrgCtrl::Null;
    if (engine::GuiText* text = pText.get()) {
        text->text = "Could not start\n" + aReason;
        text->scale = {0.04f, 0.04f};
        text->visible = true;
    }
}

void clLoader::mFinishBoot() {
    auto* game = clGameManager::mRegistered();
    if (!game) {
        mFail("the game manager is gone");
        return;
    }
    if (engine::GuiText* text = pText.get()) text->visible = false;
    if (engine::GuiPicture* splash = pSplashTitle.get()) {
        // Shown once, at the boot: its picture (4 MB in the GL driver) goes with it.
        splash->visible = false;
        engine::backends::renderer().releaseTexture(splash->texture);
        // The picture must not keep the handle of a texture that has been released.
        splash->texture = engine::kNoTexture;
    }
    // The menu is made first, while the screen is still white; the two states then have the game
    // manager's own update fade it in.
    game->mCreateMainMenu();
    game->pMainMenu = clGameManager::enMenuCtrl::FadeIn;
    game->pPrgCtrl = clGameManager::enPrgCtrl::MainMenu;
    clGameRefs::pLoader.reset();
    pPrgCtrl = enPrgCtrl::Null;
    pTitleCtrl = enTitleCtrl::Null;
    // Comes last, as the loader is a component of this node and nothing may use it afterwards.
    node().destroy();
}
