// The runner's free arm: its animation follows the runner's state, and a throw is timed by
// the throw clip's load and release events.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"

namespace engine {
class Animator;
}
class clLeftArmEventReceiver;

class clLeftArm final : public engine::Component {
public:
    static constexpr int cANIM_RUN = 0;
    static constexpr int cANIM_HIDE = 10;
    static constexpr int cANIM_TRIP = 20;
    static constexpr int cANIM_THROW = 30;
    static constexpr int cANIM_OPEN = 40;

    void SetAnimState(int aState);
    void Throw(int aThrowableType);

    engine::ComponentRef<engine::Animator> armAnimator;           // set in the template
    engine::NodeRef handTransform;                                // set in the template
    engine::ComponentRef<clLeftArmEventReceiver> eventReceiver;   // set in the template
    std::vector<engine::NodeRef> handProps;                       // set in the template; 0 is the grenade
    bool processThrow = false;
    int throwableType = 0;

protected:
    void onFirstFrame() override;
    void onUpdate() override;

private:
    void mHideProps();
};
