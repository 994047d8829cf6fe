#include "frame/first_scene.h"

#include "frame/loader.h"
#include "menus/menu_manager.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "run/curved_manager.h"
#include "run/main_camera.h"
#include "run/menu_camera.h"

void buildFirstScene(engine::Scene& aScene) {
    aScene.createNode("MainCamera")->addComponent<clMainCamera>();
    aScene.createNode("MenuCamera")->addComponent<clMenuCamera>();
    aScene.createNode("MenuManager")->addComponent<clMenuManager>();
    aScene.createNode("CurvedManager")->addComponent<clCurvedManager>();
    // The road is long-lived: every run scrolls the same ring of blocks.
    platform::templates().instantiate("Run/RoadManager");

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
