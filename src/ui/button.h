// A plain press button: grows to 1.1 x 1.1 x 1 under the finger and calls back on press and
// on release over it. Hit-tests like the touch elements, with the menu camera.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/physics.h"

namespace engine {
class Camera;
}

class clButton final : public engine::Component {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    bool isPressed = false;

protected:
    void onFirstFrame() override;
    void onUpdate() override;

private:
    engine::ComponentRef<engine::Camera> pCamera;
    engine::ComponentRef<engine::BoxCollider> pCollider;
    engine::Vec3 pBaseScale{1.0f, 1.0f, 1.0f};
};
