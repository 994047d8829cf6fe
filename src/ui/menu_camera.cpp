/*
 * Publishes the menu camera's node in clGameRefs when created, then measures the view on the first
 * frame and enlarges it on very tall screens.
 */
#include "ui/menu_camera.h"

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/node.h"

bool clMenuCamera::isIphoneX = false;

void clMenuCamera::onCreate() {
    pTransform = &transform();
    pCamera = node().getComponent<engine::Camera>();
    clGameRefs::pMenuCamera.mAssign(&node());
}

void clMenuCamera::onFirstFrame() {
    engine::Camera* camera = pCamera.get();
    if (!camera) return;
    // orthographicSize is half the height: 5 at an aspect of 0.5 gives 5 by 10. Measured before
    // the tall-screen change below.
    pViewSize = {2.0f * camera->orthographicSize * camera->aspect(), 2.0f * camera->orthographicSize};
    // The main camera's own lens (the game camera sits above the menus' layer).
    engine::Node* mainNode = clGameRefs::pMainCamera.pObject.get();
    engine::Camera* mainCamera = mainNode ? mainNode->getComponent<engine::Camera>() : nullptr;
    float aspect = mainCamera ? mainCamera->aspect() : camera->aspect();
    // Width over height: 1125 by 2436 gives 0.462 and passes, 9:16 gives 0.5625 and doesn't.
    if (aspect >= 0.46f && aspect <= 0.5f) {
        isIphoneX = true;
        engine::log().info("iPhone X detected");
        camera->orthographicSize = cTALL_SCREEN_SIZE;
    }
}
