/*
 * Registers the menu camera and, on its first frame, measures the view and sets a different view
 * size for tall, narrow screens.
 */
#include "run/menu_camera.h"

#include "frame/game_refs.h"
#include "platform/clock_random_log.h"
#include "run/main_camera.h"

bool clMenuCamera::isIphoneX = false;

void clMenuCamera::onCreate() {
    pTransform = &transform();
    pCamera = node().getComponent<engine::Camera>();
    clGameRefs::pMenuCamera.mAssign(&node());
}

void clMenuCamera::onFirstFrame() {
    engine::Camera* camera = pCamera.get();
    if (!camera) return;
    pViewSize = {2.0f * camera->orthographicSize * camera->aspect(), 2.0f * camera->orthographicSize};
    clMainCamera* main = clGameRefs::pMainCamera.pScript.get();
    engine::Camera* mainCamera = main ? main->pCamera.get() : nullptr;
    float aspect = mainCamera ? mainCamera->aspect() : camera->aspect();
    // The aspect is width over height: 1125 by 2436 gives about 0.462 and matches, while 9:16
    // gives 0.5625 and does not.
    if (aspect >= 0.46f && aspect <= 0.5f) {
        isIphoneX = true;
        platform::log().info("iPhone X detected");
        camera->orthographicSize = cTALL_SCREEN_SIZE;
    }
}
