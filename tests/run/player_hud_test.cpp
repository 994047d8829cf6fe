// The run's HUD under scripted fingers and keys: the toggle's own touch never picks a weapon,
// the buttons follow the ammunition and the panel, the grenade leaves the gun alone, a wrong id
// loads nothing, nothing comes back once the runner is doomed, the tutorial's sets, the
// counter's colours, the temporary weapon's gauge and the desktop keys.
#include "progression/trip_state.h"
#include "run/player_hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/game_data.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/backends/headless/touch_script.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/shop.h"
#include "run/left_arm.h"
#include "run/run_fixture.h"
#include "run/weapon.h"
#include "ui/menu_gauge.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {

using State = clJumper::ePlayerState;

// Counts the notifications it hears.
class Heard final : public engine::Component {
public:
    bool receiveMessage(std::string_view, const engine::Message*) override {
        ++count;
        return true;
    }
    int count = 0;
};

struct Keys {
    bool crouch = false, back = false;
    bool pick[4] = {false, false, false, false};
};

class Hud : public testing_run::RunFixture {
protected:
    void SetUp() override {
        clPatternDefs::mSetPatternData(testing_run::library(testing_run::kEmptyLibrary, true));
        clTripState::targetDistance = 50;
        buildRoad();
        buildEngine();
        runtime.setInputSource([this](engine::Input& input) {
            finger.write(input);
            input.setKey(engine::Key::Crouch, keys.crouch);
            input.setKey(engine::Key::Back, keys.back);
            static constexpr engine::Key picks[4] = {engine::Key::Weapon1, engine::Key::Weapon2, engine::Key::Weapon3,
                                                     engine::Key::Weapon4};
            for (int i = 0; i < 4; ++i) input.setKey(picks[i], keys.pick[i]);
        });
        frames(40);
        ASSERT_EQ(runner()->currentState, State::RUN);
        stock(3, 1, 20, 2);
    }
    clPlayerHud* hud() { return runner()->playerHud.get(); }
    clWeapon* gun() { return runner()->weapon.get(); }
    // Pistol, shotgun, machine gun, grenades.
    void stock(int pistol, int shotgun, int machineGun, int grenades) {
        clWeapon::ammoBuffer = {pistol, shotgun, machineGun, grenades};
    }
    engine::Vec2 screenOf(const engine::Node& node) {
        const engine::Camera* camera = clGameRefs::pMenuCamera.pObject->getComponent<engine::Camera>();
        const engine::Vec3 at = camera->worldToScreen(node.transform().position());
        return {at.x, at.y};
    }
    clMenuTouchComponent* button(int hudId) { return hud()->weaponSelectButtons[static_cast<std::size_t>(hudId)].get(); }
    clMenuTouchComponent* toggle() { return hud()->weaponSelectHudToggle->node().getComponentInChildren<clMenuTouchComponent>(); }
    void tap(const engine::Node& node) {
        finger.press(screenOf(node));
        frames(1);
        finger.release();
        frames(1);
    }
    // Opens the panel with the toggle, as a finger does, and waits for it to take presses.
    void openPanel() {
        tap(toggle()->node());
        ASSERT_EQ(runner()->currentState, State::CROUCH);
        waitForButtons();
    }
    // Until the buttons take presses and the panel has come to rest, as a player waits to see it.
    void waitForButtons() {
        int n = 0;
        while ((!hud()->cancelWeaponButton->isInputEnabled || !hud()->weaponSelectHudPivot->IsIdle()) && n++ < 300) frames(1);
        ASSERT_TRUE(hud()->cancelWeaponButton->isInputEnabled);
    }
    void press(bool Keys::*key) {
        keys.*key = true;
        frames(1);
        keys.*key = false;
        frames(1);
    }
    void pick(int index) {
        keys.pick[index] = true;
        frames(1);
        keys.pick[index] = false;
        frames(1);
    }
    int enabledButtons() {
        int n = hud()->cancelWeaponButton->isInputEnabled ? 1 : 0;
        for (int id = 0; id < clPlayerHud::cHUD_WEAPON_COUNT; ++id) n += button(id)->isInputEnabled ? 1 : 0;
        return n;
    }
    engine::backends::headless::FingerFeed finger;
    Keys keys;
};

TEST_F(Hud, TheTouchThatOpensThePanelCannotPickAWeapon) {
    // The finger that presses the toggle stays down and slides onto the pistol's button.
    finger.press(screenOf(toggle()->node()));
    frames(2);  // the toggle posts after the run's step: the runner crouches on the next
    ASSERT_EQ(runner()->currentState, State::CROUCH);
    EXPECT_TRUE(hud()->weaponSelectActive);
    for (int i = 0; i < 120; ++i) {
        finger.press(screenOf(button(clPlayerHud::cHUD_WEAPON_ID_PISTOL)->node()));
        frames(1);
    }
    EXPECT_EQ(enabledButtons(), 0);  // the panel has arrived long ago, but the finger is still down
    finger.release();
    frames(1);
    EXPECT_EQ(runner()->currentState, State::CROUCH);  // lifting it there picks nothing either
    frames(1);
    EXPECT_TRUE(button(clPlayerHud::cHUD_WEAPON_ID_PISTOL)->isInputEnabled);
    // A fresh tap on the button does.
    tap(button(clPlayerHud::cHUD_WEAPON_ID_SHOTGUN)->node());
    EXPECT_EQ(gun()->currentWeaponIndex, clWeapon::cWEAPON_ID_SHOTGUN);
    EXPECT_EQ(clJumper::primaryWeaponID, clWeapon::cWEAPON_ID_SHOTGUN);
    EXPECT_FALSE(hud()->weaponSelectActive);
    frames(35);  // up again half a second after the choice
    EXPECT_EQ(runner()->currentState, State::RUN);
}

TEST_F(Hud, ButtonsFollowTheAmmunitionAndAnEmptyOneCannotBePressed) {
    stock(3, 0, 20, 2);
    openPanel();
    EXPECT_EQ(hud()->txtAmmo[clPlayerHud::cHUD_WEAPON_ID_SHOTGUN]->text, "0");
    EXPECT_EQ(hud()->weaponSelectSprites[clPlayerHud::cHUD_WEAPON_ID_SHOTGUN]->color, hud()->weaponSelectDisabledSprite.color);
    EXPECT_EQ(hud()->txtAmmo[clPlayerHud::cHUD_WEAPON_ID_MACHINE_GUN]->text, "20");
    EXPECT_EQ(hud()->weaponSelectSprites[clPlayerHud::cHUD_WEAPON_ID_MACHINE_GUN]->color, hud()->weaponSelectEnableSprite.color);
    EXPECT_FALSE(button(clPlayerHud::cHUD_WEAPON_ID_SHOTGUN)->isInputEnabled);
    tap(button(clPlayerHud::cHUD_WEAPON_ID_SHOTGUN)->node());
    EXPECT_EQ(gun()->currentWeaponIndex, clWeapon::cWEAPON_ID_PISTOL);
    EXPECT_TRUE(hud()->weaponSelectActive);
    tap(button(clPlayerHud::cHUD_WEAPON_ID_MACHINE_GUN)->node());
    EXPECT_EQ(gun()->currentWeaponIndex, clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1);
}

TEST_F(Hud, TheCounterTurnsLowAtFourRounds) {
    struct Case {
        int rounds;
        bool low;
    };
    for (const Case& c : {Case{3, true}, Case{4, true}, Case{5, false}}) {
        hud()->UpdateAmmoCount(c.rounds);
        EXPECT_EQ(hud()->txtAmmoCount->text, std::to_string(c.rounds));
        EXPECT_EQ(hud()->txtAmmoCount->color, c.low ? hud()->colorAmmoLow : hud()->colorAmmoHigh) << c.rounds;
    }
    // The gun keeps it up to date as it fires.
    stock(6, 1, 20, 2);
    gun()->UpdateCurrentWeaponAmmoCount();
    EXPECT_EQ(hud()->txtAmmoCount->text, "6");
}

TEST_F(Hud, TheGrenadeKeepsTheGunInHandAndThePrimaryWeapon) {
    runner()->LoadWeapon(clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, false);
    clJumper::primaryWeaponID = clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1;
    openPanel();
    tap(button(clPlayerHud::cHUD_WEAPON_ID_GRENADE)->node());
    EXPECT_TRUE(runner()->leftArm->processThrow);
    EXPECT_EQ(gun()->currentWeaponIndex, clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1);
    EXPECT_EQ(clJumper::primaryWeaponID, clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1);
    frames(60);
    EXPECT_EQ(clWeapon::ammoBuffer.grenadesAmmo, 1);
    EXPECT_EQ(runner()->currentState, State::RUN);
}

TEST_F(Hud, AWrongWeaponIdIsLoggedAndLoadsNothing) {
    for (const char* id : {"7", "-1", "abc", "", "2x"}) {
        SCOPED_TRACE(id);
        openPanel();
        const int errors = log().errorCount();
        clNotificationData data;
        data[clMenuTouchComponent::HASHTABLE_STR] = std::string(id);
        clNotificationCenter::PostNotification(nullptr, "NTF_HUD_WEAPON_SELECT", std::move(data));
        EXPECT_EQ(log().errorCount(), errors + 1);
        EXPECT_EQ(log().lines().back(), std::string("ERROR: Unknown HUD weapon ID selected: ") + id);
        EXPECT_EQ(gun()->currentWeaponIndex, clWeapon::cWEAPON_ID_PISTOL);
        EXPECT_EQ(clJumper::primaryWeaponID, clWeapon::cWEAPON_ID_PISTOL);
        EXPECT_FALSE(runner()->leftArm->processThrow);
        EXPECT_EQ(clWeapon::ammoBuffer.grenadesAmmo, 2);
        EXPECT_FALSE(hud()->weaponSelectActive);
        EXPECT_EQ(enabledButtons(), 0);
        frames(30);  // and the runner is not left crouching
        EXPECT_EQ(runner()->currentState, State::RUN);
    }
}

TEST_F(Hud, NoButtonComesBackOnceThePanelHides) {
    openPanel();
    tap(hud()->cancelWeaponButton->node());
    EXPECT_FALSE(hud()->weaponSelectActive);
    EXPECT_EQ(enabledButtons(), 0);
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_EQ(enabledButtons(), 0) << "frame " << i;
    }
    EXPECT_EQ(runner()->currentState, State::RUN);
}

TEST_F(Hud, NothingShowsAgainOnceTheRunnerIsDoomed) {
    openPanel();
    runner()->NotifyEnemyOfContact(1.0f, clEnemyFactory::cENEMY_A);
    EXPECT_TRUE(hud()->forceHiddenState);
    EXPECT_FALSE(hud()->weaponSelectActive);
    hud()->ShowWeaponSelect();
    hud()->ShowWeaponSelectToggle();
    hud()->ShowAmmoCountPivot();
    hud()->ShowTemporaryWeapon();
    EXPECT_FALSE(hud()->weaponSelectActive);
    EXPECT_FALSE(hud()->weaponSelectToggleIsVisible);
    EXPECT_FALSE(hud()->ammoCountIsVisible);
    EXPECT_FALSE(hud()->temporaryWeaponActive);
    frames(90);
    // Every pivot on its way out or gone, and no button takes a press.
    for (clMenuPositionComponent* pivot : {hud()->weaponSelectHudPivot.get(), hud()->weaponSelectHudToggle.get(),
                                           hud()->ammoCountPivot.get(), hud()->temporaryWeaponHudPivot.get()}) {
        EXPECT_NEAR(pivot->node().transform().localPosition().y, pivot->hiddenPosition.y, 0.2f) << pivot->node().name();
    }
    EXPECT_EQ(enabledButtons(), 0);
}

TEST_F(Hud, TheTutorialSetsOfferTheirWeaponAndAlwaysAWayUp) {
    clEngine::tutorialModeActive = true;
    struct Case {
        int set;
        int offered;  // -1: none
        bool cancel;
    };
    const Case cases[] = {{clPlayerHud::cTUTORIAL_SET_PISTOL, clPlayerHud::cHUD_WEAPON_ID_PISTOL, false},
                          {clPlayerHud::cTUTORIAL_SET_MINI_GUN, clPlayerHud::cHUD_WEAPON_ID_MACHINE_GUN, false},
                          {clPlayerHud::cTUTORIAL_SET_AIR_STRIKE, clPlayerHud::cHUD_WEAPON_ID_GRENADE, false},
                          {3, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        clPlayerHud::tutorialWeaponsAvailableSet = c.set;
        ASSERT_TRUE(runner()->Crouch());
        int n = 0;
        while ((enabledButtons() == 0 || !hud()->weaponSelectHudPivot->IsIdle()) && n++ < 300) frames(1);
        for (int id = 0; id < clPlayerHud::cHUD_WEAPON_COUNT; ++id) {
            EXPECT_EQ(button(id)->isInputEnabled, id == c.offered) << id;
            if (c.offered >= 0) {
                EXPECT_EQ(hud()->weaponSelectSprites[static_cast<std::size_t>(id)]->color,
                          id == c.offered ? hud()->weaponSelectEnableSprite.color : hud()->weaponSelectDisabledSprite.color);
            }
        }
        EXPECT_EQ(hud()->cancelWeaponButton->isInputEnabled, c.cancel);
        tap(c.offered >= 0 ? button(c.offered)->node() : hud()->cancelWeaponButton->node());
        frames(40);
        EXPECT_EQ(runner()->currentState, State::RUN);
        runner()->leftArm->processThrow = false;
        // The third set's button calls the air strike in rather than throwing a grenade.
        int strikes = 0;
        for (int i = 0; i < factory()->mEnemyCount(); ++i) {
            const clEnemyBase* e = factory()->GetEnemy(i);
            strikes += !e->isAvailable && e->factoryType == clEnemyFactory::cENEMY_G ? 1 : 0;
        }
        if (c.set <= clPlayerHud::cTUTORIAL_SET_AIR_STRIKE) {
            EXPECT_EQ(strikes, c.set == clPlayerHud::cTUTORIAL_SET_AIR_STRIKE ? 1 : 0);
        }
    }
    // In the tutorial the choice is not kept for the next run.
    EXPECT_EQ(clJumper::primaryWeaponID, clWeapon::cWEAPON_ID_PISTOL);
}

TEST_F(Hud, TheTutorialsButtonLabelsSpeakThePlayersLanguage) {
    clEngine::tutorialModeActive = true;
    struct Case {
        int language;
        const char *free, *air, *shut;
    };
    const Case cases[] = {{clGameData::cLANGUAGE_IDX_EN, "FREE", "AIR", "-"},
                          {clGameData::cLANGUAGE_IDX_PT, "GRÁTIS", "AÉREO", "-"},
                          {clGameData::cLANGUAGE_IDX_BR, "GRÁTIS", "AÉREO", "-"},
                          {clGameData::cLANGUAGE_IDX_FR, "GRATUIT", "AÉRIEN", "-"},
                          {clGameData::cLANGUAGE_IDX_CN, "免费", "空袭", "-"}};
    auto label = [&](int id) { return hud()->txtAmmo[static_cast<std::size_t>(id)]->text; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        clGameData::pLocalization.pLanguageIdx = c.language;
        clPlayerHud::tutorialWeaponsAvailableSet = clPlayerHud::cTUTORIAL_SET_PISTOL;
        hud()->TutorialUpdateWeaponSet();
        EXPECT_EQ(label(clPlayerHud::cHUD_WEAPON_ID_PISTOL), c.free);
        EXPECT_EQ(label(clPlayerHud::cHUD_WEAPON_ID_SHOTGUN), c.shut);
        clPlayerHud::tutorialWeaponsAvailableSet = clPlayerHud::cTUTORIAL_SET_AIR_STRIKE;
        hud()->TutorialUpdateWeaponSet();
        EXPECT_EQ(label(clPlayerHud::cHUD_WEAPON_ID_GRENADE), c.air);
        EXPECT_EQ(label(clPlayerHud::cHUD_WEAPON_ID_PISTOL), c.shut);
    }
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_EN;
}

TEST_F(Hud, TheTemporaryWeaponGaugeDrainsAndThePrimaryComesBack) {
    clJumper::primaryWeaponID = clWeapon::cWEAPON_ID_PISTOL;
    runner()->temporaryWeaponMaxTime = 1.0f;
    runner()->LoadWeapon(clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, true);
    EXPECT_EQ(clJumper::primaryWeaponID, clWeapon::cWEAPON_ID_PISTOL);  // lent, not chosen
    EXPECT_TRUE(hud()->temporaryWeaponActive);
    frames(30);
    EXPECT_NEAR(hud()->temporaryWeaponGauge->value, 0.5f, 0.05f);
    frames(32);
    EXPECT_FALSE(hud()->temporaryWeaponActive);
    EXPECT_EQ(gun()->currentWeaponIndex, clWeapon::cWEAPON_ID_PISTOL);
    // A gauge shown for a time of nothing at all is empty, not a division by zero.
    runner()->temporaryWeaponMaxTime = 0.0f;
    hud()->ShowTemporaryWeapon();
    frames(1);
    EXPECT_EQ(hud()->temporaryWeaponGauge->value, 0.0f);
}

TEST_F(Hud, KeysOpenThePanelPickAndGetUp) {
    press(&Keys::crouch);
    ASSERT_EQ(runner()->currentState, State::CROUCH);
    // Picked at once: the press waits for the panel to arrive.
    pick(0);
    int n = 0;
    while (gun()->currentWeaponIndex != clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1 && n++ < 120) frames(1);
    EXPECT_EQ(gun()->currentWeaponIndex, clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1);
    frames(40);
    ASSERT_EQ(runner()->currentState, State::RUN);
    // Space opens the panel and closes it again: the runner gets up.
    press(&Keys::crouch);
    ASSERT_EQ(runner()->currentState, State::CROUCH);
    frames(60);
    press(&Keys::crouch);
    frames(30);
    EXPECT_EQ(runner()->currentState, State::RUN);
    EXPECT_EQ(gun()->currentWeaponIndex, clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1);
    // A key for a gun without ammunition is dropped; the panel stays for another choice.
    stock(3, 0, 20, 2);
    press(&Keys::crouch);
    frames(60);
    pick(1);
    frames(10);
    EXPECT_EQ(runner()->currentState, State::CROUCH);
    EXPECT_TRUE(hud()->weaponSelectActive);
    pick(3);
    EXPECT_TRUE(runner()->leftArm->processThrow);
}

TEST_F(Hud, EscapeIsLeftToTheMenuManager) {
    // The menu manager pauses a run on Esc (and goes back on the pause screen); a second
    // listener here would pause and resume in one press.
    auto* heard = runtime.scene().createNode("Listener")->addComponent<Heard>();
    clNotificationCenter::AddObserver(heard, "NTF_PAUSE");
    press(&Keys::back);
    EXPECT_EQ(heard->count, 0);
}

TEST_F(Hud, ObserversGoWithTheHud) {
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_HUD_WEAPON_SELECT"), 1u);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_HUD_CANCEL"), 1u);
    hud()->node().destroy();
    frames(1);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_HUD_WEAPON_SELECT"), 0u);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_HUD_CANCEL"), 0u);
}

class Gauge : public ::testing::Test {
protected:
    Gauge() : runtime(testing_run::quietOptions()) {}
    engine::Runtime runtime;
};

TEST_F(Gauge, ValuesAreClampedToAFullOrEmptyBar) {
    engine::Node* node = runtime.scene().createNode("Gauge");
    node->addComponent<engine::SpriteRenderer>();
    auto* gauge = node->addComponent<clMenuGauge>();
    gauge->scaleFull = 2.0f;
    gauge->scaleEmpty = 0.5f;
    struct Case {
        float in, value, scale;
    };
    const Case cases[] = {{1.7f, 1.0f, 2.0f},
                          {-0.2f, 0.0f, 0.5f},
                          {0.5f, 0.5f, 1.25f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.5f},
                          {std::numeric_limits<float>::infinity(), 1.0f, 2.0f}};
    for (const Case& c : cases) {
        gauge->SetValue(c.in);
        EXPECT_EQ(gauge->value, c.value) << c.in;
        EXPECT_FLOAT_EQ(node->transform().localScale().x, c.scale) << c.in;
        EXPECT_EQ(node->transform().localScale().y, 1.0f);
    }
    // A value written directly is limited while it is drawn.
    gauge->gaugeType = clMenuGauge::VERTICAL;
    gauge->value = 3.0f;
    gauge->UpdateGauge();
    EXPECT_FLOAT_EQ(node->transform().localScale().y, 2.0f);
    EXPECT_EQ(runtime.log().errorCount(), 0);
}

TEST_F(Gauge, AGaugeWithoutASpriteSaysSo) {
    engine::Node* node = runtime.scene().createNode("Bare");
    node->addComponent<clMenuGauge>();
    runtime.step(1.0 / 60.0);
    EXPECT_EQ(runtime.log().errorCount(), 1);
}

}  // namespace
