#include "flow/first_scene.h"

#include "art/backdrop.h"
#include "art/models/palette.h"
#include "art/models/shapes.h"
#include "engine/render_components.h"
#include "engine/resources.h"
#include "flow/loader.h"
#include "run/backdrop.h"
#include "run/main_camera.h"
#include "run/road/curved_manager.h"
#include "ui/menu_camera.h"
#include "ui/menu_manager.h"
#include "ui/menu_touch_component.h"
#include "ui/quality_manager.h"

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
    camera->fieldOfView = 60.0f;
    // The horizon a third of the way down a portrait screen: the road fills the rest.
    camera->lensShift = {0.0f, 0.42f};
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

}  // namespace

void buildFirstScene(engine::Scene& aScene) {
    buildCameras(aScene);
    aScene.createNode("MenuManager")->addComponent<clMenuManager>();
    engine::Node* curvedNode = aScene.createNode("CurvedManager");
    auto* bend = curvedNode->addComponent<engine::WorldBend>();
    curvedNode->addComponent<clCurvedManager>()->pController = bend;
    // The road is long-lived: every run scrolls the same ring of blocks.
    engine::templates().instantiate("Run/RoadManager");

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
