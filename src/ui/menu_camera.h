// The orthographic camera the menus are drawn with. It only adapts its size to very tall screens.
#pragma once

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/transform.h"

namespace engine {
class Camera;
}

class clMenuCamera final : public engine::Component {
public:
    static constexpr float cTALL_SCREEN_SIZE = 5.6f;
    // Node layer of world-space menu pieces: only the menu camera shows it.
    static constexpr int cMENU_LAYER = 8;

    struct stViewSize {
        float pWidth = 0.0f;
        float pHeight = 0.0f;
    };

    engine::Transform* pTransform = nullptr;
    engine::ComponentRef<engine::Camera> pCamera;
    stViewSize pViewSize;
    static bool isIphoneX;  // the screen is as tall as an iPhone X's: menus move clear of its notch
    static void mResetStatics() { isIphoneX = false; }

protected:
    void onCreate() override;
    void onFirstFrame() override;
};
