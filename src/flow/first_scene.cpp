#include "flow/first_scene.h"

#include "art/backdrop.h"
#include "art/models/palette.h"
#include "art/models/shapes.h"
#include "engine/camera.h"
#include "engine/gui_picture.h"
#include "engine/gui_text.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "engine/world_bend.h"
#include "engine/world_light.h"
#include "flow/loader.h"
#include "progression/mission_system.h"
#include "run/backdrop.h"
#include "run/main_camera.h"
#include "run/road/curved_manager.h"
#include "ui/menu_camera.h"
#include "ui/menu_manager.h"
#include "ui/background_manager.h"
#include "ui/house_ad_card.h"
#include "ui/menu_kit.h"
#include "ui/menu_touch_component.h"
#include "ui/mission_feedback.h"
#include "ui/popup_manager.h"
#include "ui/quality_manager.h"
#include "ui/screen_table.h"
#include "ui/theme_manager.h"

namespace {

// A dark red wall far ahead of the camera: the backdrop while the runner dies.
engine::Node* buildDeathBackground(engine::Scene& aScene, engine::Node* aCamera) {
    engine::Node* node = aScene.createNode("DeathBackground", aCamera);
    engine::MeshData wall;
    art::shapes::box(wall, {{0.0f, 0.0f, 60.0f}, {}}, {400.0f, 400.0f, 1.0f}, {0.32f, 0.03f, 0.03f, 1.0f});
    node->addComponent<engine::MeshRenderer>()->mesh = engine::backends::renderer().createMesh(wall);
    return node;
}

void buildCameras(engine::Scene& aScene) {
    const art::Palette& palette = art::duskRoad();
    engine::Node* world = aScene.createNode("WorldLight");
    auto* light = world->addComponent<engine::WorldLight>();
    // The far road fades into the haze where the sky meets the ground.
    light->lighting.fogColor = art::horizonHaze(palette);
    // A soft fill from the eye: the held gun and the arms keep their shape at every turn.
    light->lighting.fillColor = {0.32f, 0.3f, 0.28f, 1.0f};
    light->lighting.fogStart = 45.0f;
    light->lighting.fogEnd = 150.0f;

    engine::Node* mainNode = aScene.createNode("MainCamera");
    auto* camera = mainNode->addComponent<engine::Camera>();
    camera->background = palette.sky;
    camera->fieldOfView = clMainCamera::cFIELD_OF_VIEW;
    camera->lensShift = {0.0f, clMainCamera::cLENS_SHIFT_Y};
    camera->cullingMask = ~(1u << clMenuCamera::cMENU_LAYER);
    engine::Node* backdrop = buildDeathBackground(aScene, mainNode);
    auto* main = mainNode->addComponent<clMainCamera>();
    main->deathBackground = backdrop->ref();
    main->SetDeathBackgroundState(false);
    // Sky and far scenery; the graphics quality keeps its optional parts.
    auto* quality = aScene.createNode("QualityManager")->addComponent<clQualityManager>();
    buildBackdrop(aScene, *mainNode, quality);

    engine::Node* menuNode = aScene.createNode("MenuCamera");
    // Far above the road: the panels it shows stand in front of it, out of the world's way.
    menuNode->transform().setLocalPosition({0.0f, 500.0f, 0.0f});
    auto* menuCamera = menuNode->addComponent<engine::Camera>();
    menuCamera->projection = engine::Camera::Projection::Orthographic;
    menuCamera->orthographicSize = 5.0f;
    menuCamera->clearColor = false;  // drawn over the world
    menuCamera->order = 100;
    menuCamera->cullingMask = 1u << clMenuCamera::cMENU_LAYER;
    menuNode->addComponent<clMenuCamera>();
}

// The menus' colour themes: each return to the camp shows the next one.
void buildThemes(engine::Scene& aScene) {
    struct Look {
        const char* name;
        engine::Color button, text, fader, currency, tutorial, background;
    };
    static constexpr Look kLooks[] = {
        {"Ember", {0.74f, 0.32f, 0.14f, 1}, {0.96f, 0.93f, 0.85f, 1}, {0.08f, 0.05f, 0.04f, 1}, {0.96f, 0.78f, 0.25f, 1},
         {0.98f, 0.55f, 0.20f, 1}, {0.86f, 0.56f, 0.36f, 1}},
        {"Moss", {0.30f, 0.50f, 0.24f, 1}, {0.94f, 0.96f, 0.86f, 1}, {0.04f, 0.07f, 0.04f, 1}, {0.92f, 0.80f, 0.30f, 1},
         {0.75f, 0.90f, 0.35f, 1}, {0.56f, 0.68f, 0.46f, 1}},
        {"Slate", {0.24f, 0.40f, 0.58f, 1}, {0.90f, 0.94f, 0.98f, 1}, {0.03f, 0.05f, 0.09f, 1}, {0.95f, 0.80f, 0.35f, 1},
         {0.45f, 0.75f, 0.98f, 1}, {0.36f, 0.46f, 0.66f, 1}},
        {"Sand", {0.62f, 0.47f, 0.20f, 1}, {0.98f, 0.95f, 0.86f, 1}, {0.08f, 0.06f, 0.03f, 1}, {0.98f, 0.85f, 0.40f, 1},
         {0.98f, 0.70f, 0.30f, 1}, {0.80f, 0.70f, 0.46f, 1}},
    };
    engine::Node* node = aScene.createNode("ThemeManager");
    std::vector<engine::ComponentRef<clTheme>> themes;
    for (const Look& look : kLooks) {
        auto* theme = aScene.createNode(look.name, node)->addComponent<clTheme>();
        theme->pName = look.name;
        theme->menuButtonColor = look.button;
        theme->menuTextColor = look.text;
        theme->menuFaderColor = look.fader;
        theme->menuCurrencyColor = look.currency;
        theme->menuTutorialColor = look.tutorial;
        theme->BackgroundColor = look.background;
        theme->TrailColor = look.tutorial;
        theme->PlayerColor = look.text;
        theme->BombColor = look.button;
        themes.emplace_back(theme);
    }
    // The scene sets the list after the manager is made: the default theme applies right after.
    auto* manager = node->addComponent<clThemeManager>();
    manager->themes = std::move(themes);
    manager->defaultTheme = 0;
    manager->playerMaterials = {{{0.96f, 0.93f, 0.85f, 1}}, {{0.98f, 0.55f, 0.20f, 1}}};
    manager->ApplyThemeID(manager->defaultTheme);
}

// The menus stand in front of the menu camera, a little nearer than the run's panels, so a
// screen's button laid over a panel's answers first.
void buildMenus(engine::Scene& aScene) {
    engine::Node* node = aScene.createNode("MenuManager");
    node->setLayer(clMenuTouchComponent::cMENU_LAYER);
    node->transform().setLocalPosition({0.0f, 500.0f, 8.0f});
    auto* menus = node->addComponent<clMenuManager>();
    menus->pSubMenus = clScreenTable::mNamesByIndex();
    menus->pSubMenuShadowTemplate = std::string(clMenuKit::cSHADOW_TEMPLATE);
    menus->initializationMenuIndex = clMenuManager::SUB_IDX_MAIN_MENU;
    if (engine::Node* eye = aScene.find("MenuCamera")) menus->pMenuCameraObject = eye->ref();
    // Popups stand in front of the screens; each one stacks a unit nearer.
    engine::Node* popupNode = aScene.createNode("PopupManager", node);
    popupNode->setLayer(clMenuTouchComponent::cMENU_LAYER);
    popupNode->transform().setLocalPosition({0.0f, 0.0f, 4.5f});
    auto* popups = popupNode->addComponent<clPopupManager>();
    popups->pPopupDefinitions = {"OkA",        "YesNoA",      "YesNoCancelA", "NoButtons",   "OkPitch",
                                 "NoButtonsSpinner", "UnlockChar", "EarnedStars", "JustSpinner", "SocialShare",
                                 "Newsfeed",   "Hint",        "MissionReward", "LootInfo",   "WeaponUpgraded",
                                 "AmmoInfo"};
    popups->pShadowTemplate = std::string(clMenuKit::cSHADOW_TEMPLATE);
    menus->pPopupManager = popups;
    // The house network's cards, in front of every popup.
    aScene.createNode("HouseAd", node)->addComponent<clHouseAdCard>();
}

// The background scenes stand far below the road, out of the game camera's way.
void buildBackgrounds(engine::Scene& aScene) {
    engine::Node* node = aScene.createNode("BackgroundManager");
    node->transform().setLocalPosition({0.0f, -500.0f, 0.0f});
    auto* backgrounds = node->addComponent<clBackgroundManager>();
    backgrounds->backgroundPrefabs = {"Camp", "Trade", "Robbed", "Help", "Map", "Market"};
}

}  // namespace

// The missions, present from the boot; their banner stands in front of the menu camera, over
// the run and the menus.
void buildMissions(engine::Scene& aScene) {
    engine::Node* node = aScene.createNode("MissionSystem");
    node->setLayer(clMenuTouchComponent::cMENU_LAYER);
    node->transform().setLocalPosition({0.0f, 500.0f, 7.0f});
    auto* missions = node->addComponent<clMissionSystem>();
    missions->pFeedbackTemplate = std::string(clMissionFeedback::cTEMPLATE);
}

void showSaveNotice(engine::Scene& aScene, std::string_view aName, std::string_view aText) {
    if (aScene.find(aName)) return;
    auto* notice = aScene.createNode(std::string(aName))->addComponent<engine::GuiText>();
    notice->text = std::string(aText);
    notice->position = {0.5f, 0.02f};
    notice->scale = {0.028f, 0.028f};
    notice->color = {1.0f, 0.82f, 0.35f, 1.0f};
    notice->font = engine::TextFont::Body;
    notice->depth = -100;  // in front of the splash, the fader and every screen
}

void buildFirstScene(engine::Scene& aScene) {
    buildCameras(aScene);
    buildThemes(aScene);
    buildMenus(aScene);
    buildMissions(aScene);
    buildBackgrounds(aScene);
    engine::Node* curvedNode = aScene.createNode("CurvedManager");
    auto* bend = curvedNode->addComponent<engine::WorldBend>();
    curvedNode->addComponent<clCurvedManager>()->pController = bend;
    // The road is long-lived: every run scrolls the same ring of blocks.
    engine::templates().instantiate("Run/RoadManager");

    // The reason went to the log; the player learns at a glance that nothing will last.
    if (!engine::storage().canWrite()) showSaveNotice(aScene, "NoSaveNotice", cNO_SAVE_NOTICE);

    engine::Node* loaderNode = aScene.createNode("Loader");
    auto* splash = aScene.createNode("Splash", loaderNode)->addComponent<engine::GuiPicture>();
    splash->visible = false;
    splash->depth = 10;
    auto* text = aScene.createNode("Progress", loaderNode)->addComponent<engine::GuiText>();
    text->visible = false;
    text->color = {0.96f, 0.93f, 0.85f, 1.0f};
    auto* loader = loaderNode->addComponent<clLoader>();
    loader->pSplashTitle = splash;
    loader->pText = text;
}
