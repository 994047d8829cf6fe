/*
 * Builds the nodes that must stand before loading begins: the cameras, the long-lived managers,
 * the road and, last, the loader. The splash and the progress text start hidden and are handed to
 * the loader as references, so it does not have to search for them.
 */
#include "frame/first_scene.h"

#include "frame/loader.h"
#include "menus/menu_manager.h"
#include "menus/menu_touch_component.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "run/curved_manager.h"
#include "run/main_camera.h"
#include "run/menu_camera.h"

void buildFirstScene(engine::Scene& aScene) {
    aScene.createNode("MainCamera")->addComponent<clMainCamera>();
    // The menus' flat camera: it shows and hit-tests only the menu layer, drawn over the world.
    engine::Node* menuEye = aScene.createNode("MenuCamera");
    menuEye->transform().setLocalPosition({0.0f, 500.0f, 0.0f});
    auto* menuCamera = menuEye->addComponent<engine::Camera>();
    menuCamera->projection = engine::Camera::Projection::Orthographic;
    menuCamera->orthographicSize = 5.0f;
    // Leaving the colour uncleared keeps the picture that earlier cameras have drawn. The order of
    // 100 places this camera after those with lower numbers.
    menuCamera->clearColor = false;
    menuCamera->order = 100;
    menuCamera->cullingMask = 1u << clMenuTouchComponent::cMENU_LAYER;
    menuEye->addComponent<clMenuCamera>();
    aScene.createNode("MenuManager")->addComponent<clMenuManager>();
    aScene.createNode("CurvedManager")->addComponent<clCurvedManager>();
    // The road is long-lived: every run scrolls the same ring of blocks.
    platform::templates().instantiate("Run/RoadManager");

    engine::Node* loaderNode = aScene.createNode("Loader");
    // The splash and the text are children of the loader's node, so destroying that node removes
    // them too.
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
