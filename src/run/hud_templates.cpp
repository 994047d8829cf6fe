// The run's HUD as the menu camera shows it, laid out for the portrait screen the layouts are
// drawn for (3:4) and spread to the screen's proportions by the pivots: the distance counter
// at the top, the pause button in the top corner, the ammunition counter and the temporary
// weapon's gauge bottom left, the weapon toggle bottom right under the thumb, and the weapon
// panel rising from the bottom while the runner crouches. Every element sits on a dark plate,
// so it reads over sky, road and fire alike.
#include "run/hud_templates.h"

#include <algorithm>
#include <string>

#include "art/hud_icons.h"
#include "art/models/palette.h"
#include "art/models/weapons.h"
#include "art/run_meshes.h"
#include "art/tutorial_clips.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/anim.h"
#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "run/player_hud.h"
#include "run/road/maestro.h"
#include "run/engine.h"
#include "run/tutorial.h"
#include "ui/loc_strings.h"
#include "ui/menu_gauge.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/spring_2d.h"

namespace {

constexpr int kLayer = clMenuTouchComponent::cMENU_LAYER;
const engine::Color kPlate{0.10f, 0.09f, 0.08f, 0.82f};
const engine::Color kPaper{0.96f, 0.93f, 0.85f, 1.0f};
const engine::Color kRust{0.72f, 0.33f, 0.16f, 1.0f};
const engine::Color kMoss{0.36f, 0.55f, 0.27f, 1.0f};
const engine::Color kSlate{0.35f, 0.37f, 0.40f, 1.0f};
const engine::Color kDim{0.22f, 0.22f, 0.23f, 1.0f};
const engine::Color kAmber{0.96f, 0.74f, 0.2f, 1.0f};

engine::Node* hudNode(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec3 at) {
    engine::Node* node = scene.createNode(name, parent);
    node->setLayer(kLayer);
    node->transform().setLocalPosition(at);
    return node;
}

engine::SpriteRenderer* plate(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec3 at,
                              engine::Vec2 size, engine::Color color, int order,
                              engine::TextureId texture = engine::kNoTexture) {
    auto* sprite = hudNode(scene, name, parent, at)->addComponent<engine::SpriteRenderer>();
    sprite->size = size;
    sprite->color = color;
    sprite->sortingLayer = order;
    sprite->texture = texture;
    return sprite;
}

// Text set by its centre: a line's baseline sits about a third of its height below.
// A text at most `height` high, shrunk to `width` when one is given (translations run longer).
engine::WorldText* text(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec2 centre,
                        const std::string& value, float height, int order, engine::Color color = kPaper, float width = 0.0f) {
    if (width > 0.0f) height = clMenuKit::mFitHeight(value, height, {width, 0.0f});
    auto* t = hudNode(scene, name, parent, {centre.x, centre.y - 0.34f * height, -0.02f})->addComponent<engine::WorldText>();
    t->text = value;
    t->height = height;
    t->color = color;
    t->sortingLayer = order;
    return t;
}

// A pivot that slides between two places; x follows the screen's proportions.
clMenuPositionComponent* pivot(engine::Scene& scene, const std::string& name, engine::Node* parent, engine::Vec3 showing,
                               engine::Vec3 hidden, bool startHidden) {
    engine::Node* node = hudNode(scene, name, parent, startHidden ? hidden : showing);
    node->addComponent<clSpring2D>();
    auto* position = node->addComponent<clMenuPositionComponent>();
    position->showingPosition = showing;
    position->hiddenPosition = hidden;
    position->isHidding = startHidden;
    position->useWorldPosition = true;
    return position;
}

clMenuTouchComponent* touchable(engine::Node* node, engine::Vec2 size) {
    auto* collider = node->addComponent<engine::BoxCollider>();
    collider->size = {size.x, size.y, 0.2f};
    collider->layer = kLayer;
    return node->addComponent<clMenuTouchComponent>();
}

// A held gun seen from its left side, fitted into a `fit` wide box.
void gunIcon(engine::Scene& scene, engine::Node* parent, art::Gun gun, float fit) {
    const engine::MeshData shape = art::heldGun(gun, art::duskRoad());
    engine::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const engine::MeshVertex& v : shape.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    const float length = std::max({hi.z - lo.z, hi.y - lo.y, 1e-3f});
    const float scale = fit / length;
    engine::Node* node = hudNode(scene, "Icon", parent, {0.0f, 0.1f, -0.3f});
    // Barrel to the right, a little turned so the top shows too.
    node->transform().setLocalRotation(engine::Quat::fromEulerDegrees(-12.0f, 90.0f, 0.0f));
    node->transform().setLocalScale({scale, scale, scale});
    engine::Node* model = hudNode(scene, "Model", node, engine::Vec3{} - (lo + hi) * 0.5f);
    model->addComponent<engine::MeshRenderer>()->mesh = art::heldGunMesh(gun);
}

}  // namespace

clPlayerHud* buildPlayerHud(engine::Scene& scene) {
    engine::Node* root = hudNode(scene, "PlayerHud", nullptr, {});
    auto* hud = root->addComponent<clPlayerHud>();
    hud->colorAmmoHigh = kPaper;
    hud->colorAmmoLow = engine::Color{1.0f, 0.38f, 0.22f, 1.0f};
    hud->weaponSelectEnableSprite = {engine::kNoTexture, kMoss};
    hud->weaponSelectDisabledSprite = {engine::kNoTexture, kDim};
    hud->sprBulletAmmoIco = {art::hudIcon(art::HudIcon::Bullet), engine::Color::white()};
    hud->sprShotgunAmmoIco = {art::hudIcon(art::HudIcon::Shell), engine::Color::white()};
    hud->sprMachineGunAmmoIco = {art::hudIcon(art::HudIcon::Magazine), engine::Color::white()};

    // The weapon toggle, under the right thumb.
    clMenuPositionComponent* toggle = pivot(scene, "WeaponToggle", root, {2.85f, -4.3f, 0.0f}, {2.85f, -6.6f, 0.0f}, false);
    {
        engine::Node* button = hudNode(scene, "Button", &toggle->node(), {});
        plate(scene, "Back", button, {0.0f, 0.0f, 0.05f}, {1.1f, 0.95f}, kRust, 1);
        plate(scene, "Icon", button, {0.0f, 0.1f, 0.0f}, {0.56f, 0.56f}, engine::Color::white(), 2,
              art::hudIcon(art::HudIcon::Weapons));
        text(scene, "Label", button, {0.0f, -0.32f}, clLocStrings::mGet(clLocStrings::cLST_HUD_WEAPON), 0.2f, 3, kPaper, 1.0f);
        clMenuTouchComponent* touch = touchable(button, {1.1f, 0.95f});
        touch->touchDownNotification = "NTF_HUD_TOGGLE";
    }
    hud->weaponSelectHudToggle = toggle;

    // The ammunition counter of the gun in hand.
    clMenuPositionComponent* counter = pivot(scene, "AmmoCount", root, {-2.8f, -4.45f, 0.0f}, {-2.8f, -6.6f, 0.0f}, false);
    {
        engine::Node* c = &counter->node();
        plate(scene, "Back", c, {0.0f, 0.0f, 0.05f}, {1.3f, 0.62f}, kPlate, 1);
        hud->srAmmoIco = plate(scene, "Icon", c, {-0.38f, 0.0f, 0.0f}, {0.44f, 0.44f}, engine::Color::white(), 2,
                               hud->sprBulletAmmoIco.texture);
        hud->txtAmmoCount = text(scene, "Count", c, {0.2f, 0.0f}, "0", 0.46f, 3);
    }
    hud->ammoCountPivot = counter;

    // The temporary weapon's gauge, drained from the right.
    clMenuPositionComponent* temporary = pivot(scene, "TemporaryWeapon", root, {-2.8f, -3.97f, 0.0f}, {-2.8f, -6.6f, 0.0f}, true);
    {
        engine::Node* t = &temporary->node();
        plate(scene, "Back", t, {0.0f, 0.0f, 0.05f}, {1.3f, 0.22f}, kPlate, 1);
        engine::Node* fill = hudNode(scene, "Fill", t, {-0.59f, 0.0f, 0.0f});
        plate(scene, "Bar", fill, {0.59f, 0.0f, 0.0f}, {1.18f, 0.12f}, kAmber, 2);
        auto* gauge = t->addComponent<clMenuGauge>();
        gauge->target = fill->ref();
        hud->temporaryWeaponGauge = gauge;
    }
    hud->temporaryWeaponHudPivot = temporary;

    // The weapon panel: machine gun, shotgun, pistol, grenade, and cancel below.
    clMenuPositionComponent* panel = pivot(scene, "WeaponSelect", root, {0.0f, -2.9f, 0.0f}, {0.0f, -8.5f, 0.0f}, true);
    // A stiffer spring than the menus': the road stands still while it slides in (its buttons
    // take a press some 11 frames after the toggle rather than 16).
    panel->node().getComponent<clSpring2D>()->springForce = 3.0f;
    {
        engine::Node* p = &panel->node();
        plate(scene, "Back", p, {0.0f, 0.0f, 0.1f}, {5.4f, 2.65f}, kPlate, 0);
        text(scene, "Title", p, {0.0f, 1.08f}, clLocStrings::mGet(clLocStrings::cLST_HUD_PICK_WEAPON), 0.26f, 3, kPaper, 5.0f);
        static constexpr art::Gun kGunOf[clPlayerHud::cHUD_WEAPON_COUNT] = {art::Gun::MachineGun, art::Gun::Shotgun,
                                                                            art::Gun::Pistol, art::Gun::Grenade};
        static constexpr float kFit[clPlayerHud::cHUD_WEAPON_COUNT] = {0.95f, 0.95f, 0.7f, 0.42f};
        for (int id = 0; id < clPlayerHud::cHUD_WEAPON_COUNT; ++id) {
            const float x = -1.98f + 1.32f * static_cast<float>(id);
            engine::Node* button = hudNode(scene, "Weapon " + std::to_string(id), p, {x, 0.15f, 0.0f});
            hud->weaponSelectSprites[static_cast<std::size_t>(id)] =
                plate(scene, "Back", button, {0.0f, 0.0f, 0.05f}, {1.2f, 1.3f}, kDim, 1);
            gunIcon(scene, button, kGunOf[id], kFit[id]);
            text(scene, "Key", button, {-0.44f, 0.45f}, std::to_string(id + 1), 0.22f, 3, kAmber);
            hud->txtAmmo[static_cast<std::size_t>(id)] = text(scene, "Ammo", button, {0.0f, -0.45f}, "0", 0.3f, 3);
            clMenuTouchComponent* touch = touchable(button, {1.2f, 1.3f});
            touch->touchUpNotification = "NTF_HUD_WEAPON_SELECT";
            touch->touchNotificationHash = std::to_string(id);
            touch->isInputEnabled = false;
            hud->weaponSelectButtons[static_cast<std::size_t>(id)] = touch;
        }
        engine::Node* cancel = hudNode(scene, "Cancel", p, {0.0f, -0.95f, 0.0f});
        plate(scene, "Back", cancel, {0.0f, 0.0f, 0.05f}, {2.2f, 0.5f}, kSlate, 1);
        text(scene, "Label", cancel, {0.0f, 0.0f}, clLocStrings::mGet(clLocStrings::cLST_BTN_CANCEL), 0.28f, 3, kPaper, 2.0f);
        clMenuTouchComponent* touch = touchable(cancel, {2.2f, 0.5f});
        touch->touchUpNotification = "NTF_HUD_CANCEL";
        touch->isInputEnabled = false;
        hud->cancelWeaponButton = touch;
        // The power-up's air strike, beside cancel; hidden unless the run holds one.
        engine::Node* strike = hudNode(scene, "AirStrike", p, {1.95f, -0.95f, 0.0f});
        plate(scene, "Back", strike, {0.0f, 0.0f, 0.05f}, {1.3f, 0.5f}, kSlate, 1);
        text(scene, "Label", strike, {0.0f, 0.0f}, clLocStrings::mGet(clLocStrings::cLST_POWER_UP_AIR_STRIKE), 0.2f, 3, kAmber, 1.2f);
        clMenuTouchComponent* strikeTouch = touchable(strike, {1.3f, 0.5f});
        strikeTouch->touchUpNotification = "NTF_HUD_AIR_STRIKE";
        strikeTouch->isInputEnabled = false;
        hud->airStrikeButton = strikeTouch;
        strike->setActive(false);
    }
    hud->weaponSelectHudPivot = panel;

    // Pause, out of the way in the top corner.
    clMenuPositionComponent* pause = pivot(scene, "Pause", root, {3.35f, 4.5f, 0.0f}, {3.35f, 4.5f, 0.0f}, false);
    {
        engine::Node* button = hudNode(scene, "Button", &pause->node(), {});
        plate(scene, "Back", button, {0.0f, 0.0f, 0.05f}, {0.62f, 0.62f}, kPlate, 1);
        plate(scene, "Icon", button, {0.0f, 0.0f, 0.0f}, {0.46f, 0.46f}, engine::Color::white(), 2, art::hudIcon(art::HudIcon::Pause));
        hud->pauseButton = touchable(button, {0.62f, 0.62f});
        hud->pauseButton->touchUpNotification = "NTF_PAUSE";
    }
    return hud;
}

void buildMetersCounter(engine::Scene& scene, engine::Node* parent, clMaestro& ladder) {
    clMenuPositionComponent* meters = pivot(scene, "Meters", parent, {0.0f, 4.35f, 0.0f}, {0.0f, 6.8f, 0.0f}, false);
    engine::Node* m = &meters->node();
    plate(scene, "Back", m, {0.0f, 0.0f, 0.05f}, {1.4f, 0.82f}, kPlate, 1);
    ladder.txtMeters = text(scene, "Count", m, {0.0f, 0.08f}, "", 0.58f, 3);
    text(scene, "Unit", m, {0.0f, -0.28f}, clLocStrings::mGet(clLocStrings::cLST_HUD_METRES), 0.16f, 3, kAmber, 1.3f);
    ladder.metersPivot = meters;
}

clTutorial* buildTutorial(engine::Scene& scene, engine::Node* engineNode) {
    engine::Node* root = hudNode(scene, std::string(clEngine::cNAME_TUTORIAL), engineNode, {});
    if (engine::Node* eye = clGameRefs::pMenuCamera.pObject.get()) {
        root->transform().setPosition(eye->transform().position() + eye->transform().rotation().rotate({0.0f, 0.0f, 2.0f}));
        root->transform().setLocalRotation(eye->transform().rotation());
    } else {
        root->transform().setPosition({0.0f, 0.0f, 2.0f});
    }
    auto* tutorial = root->addComponent<clTutorial>();
    // The lesson's line, high in the view where the road is still far away, on a plate that
    // shows only while there is a line.
    // Under the distance counter, clear of the horizon for the short lines; as wide as the
    // longest line needs.
    engine::Node* line = hudNode(scene, "Line", root, {0.0f, 3.0f, 0.0f});
    tutorial->textBack = plate(scene, "Back", line, {0.0f, 0.0f, 0.05f}, {5.2f, 1.0f}, kPlate, 1);
    auto* words = hudNode(scene, "Text", line, {0.0f, 0.0f, -0.02f})->addComponent<engine::WorldText>();
    words->height = 0.36f;
    words->color = kPaper;
    words->sortingLayer = 3;
    tutorial->txtTutorial = words;
    tutorial->textPlate = line->ref();
    tutorial->textTop = 3.85f;
    tutorial->textLineHeight = words->height;
    tutorial->textMargin = 0.3f;
    line->setActive(false);
    // The hand between the road and the HUD's buttons, with the stroke it draws.
    engine::Node* rig = hudNode(scene, "HandRig", root, {0.0f, -0.5f, -0.2f});
    auto* trail = plate(scene, "Trail", rig, {0.0f, 0.0f, 0.05f}, {1.0f, 1.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.35f}, 2);
    trail->node().setActive(false);
    engine::Node* hand = hudNode(scene, "Hand", rig, {});
    engine::Node* model = hudNode(scene, "Model", hand, {0.0f, -0.55f, -0.1f});
    model->transform().setLocalScale({1.35f, 1.35f, 1.35f});
    model->addComponent<engine::MeshRenderer>()->mesh = art::tutorialHandMesh();
    auto* animator = rig->addComponent<engine::Animator>();
    art::addTutorialHandClips(*animator);
    tutorial->handAnimator = animator;
    tutorial->hand = rig->ref();
    rig->setActive(false);
    // Skip, top left opposite the pause button; its key under it for the desktop. It keeps a
    // margin from the screen's left edge, which a phone brings in closer than a tablet does.
    constexpr engine::Vec2 kSkipSize{1.3f, 0.62f};
    constexpr float kSkipMargin = 0.15f;
    float halfWidth = 3.75f;  // the tablet's view
    if (engine::Node* eye = clGameRefs::pMenuCamera.pObject.get()) {
        if (const engine::Camera* camera = eye->getComponent<engine::Camera>()) {
            halfWidth = camera->orthographicSize * camera->aspect();
        }
    }
    engine::Node* skip = hudNode(scene, "Skip", root, {-(halfWidth - kSkipMargin - kSkipSize.x * 0.5f), 4.5f, 0.0f});
    plate(scene, "Back", skip, {0.0f, 0.0f, 0.05f}, kSkipSize, kSlate, 1);
    text(scene, "Label", skip, {0.0f, 0.05f}, clLocStrings::mGet(clLocStrings::cLST_TUTORIAL_BTN_SKIP), 0.28f, 3);
    text(scene, "Key", skip, {0.0f, -0.2f}, "TAB", 0.14f, 3, kAmber);
    touchable(skip, kSkipSize)->touchUpNotification = "NTF_SKIP_TUTORIAL";
    tutorial->skipPivot = skip->ref();
    skip->setActive(false);
    return tutorial;
}

void registerHudTemplates(engine::TemplateRegistry& aRegistry) {
    aRegistry.add("Run/PlayerHud", [](engine::Scene& scene) { return &buildPlayerHud(scene)->node(); });
}
