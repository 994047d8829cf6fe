// The menu camera on very tall screens, and the flag it leaves for the menus going with the game.
#include "ui/menu_camera.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "test_support.h"

namespace {

class MenuCameraTest : public test::RuntimeTest {
protected:
    engine::Camera* menuCamera() {
        engine::Node* node = scene().createNode("MenuCamera");
        auto* camera = node->addComponent<engine::Camera>();
        camera->projection = engine::Camera::Projection::Orthographic;
        node->addComponent<clMenuCamera>();
        steps(2);
        return camera;
    }
};

TEST_F(MenuCameraTest, ATallScreenWidensTheViewAndTheResetForgetsIt) {
    rt().input().setScreenSize(1125, 2436);  // 0.46 wide for 1 high
    engine::Camera* camera = menuCamera();
    EXPECT_TRUE(clMenuCamera::isIphoneX);
    EXPECT_FLOAT_EQ(camera->orthographicSize, clMenuCamera::cTALL_SCREEN_SIZE);
    resetGameStatics();
    EXPECT_FALSE(clMenuCamera::isIphoneX);
}

TEST_F(MenuCameraTest, AnOrdinaryScreenKeepsTheView) {
    rt().input().setScreenSize(540, 960);
    engine::Camera* camera = menuCamera();
    EXPECT_FALSE(clMenuCamera::isIphoneX);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

}  // namespace
