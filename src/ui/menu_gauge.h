// A bar drawn by scaling a sprite along one axis: full at value 1, empty at value 0.
#pragma once

#include "engine/component.h"
#include "engine/node_ref.h"

namespace engine {
class Node;
}

class clMenuGauge final : public engine::Component {
public:
    enum GAUGE_TYPE { HORIZONTAL = 0, VERTICAL = 1 };

    // Clamps to 0..1 (anything that is not a number reads as empty), stores and rescales.
    void SetValue(float val);
    // Rescales from the stored value; callers that write `value` directly call it after.
    void UpdateGauge();

    engine::NodeRef target;  // the object scaled; none = the gauge's own object
    GAUGE_TYPE gaugeType = HORIZONTAL;
    float value = 1.0f;
    float scaleFull = 1.0f;
    float scaleEmpty = 0.0f;

protected:
    void onFirstFrame() override { mSetUp(); }

private:
    void mSetUp();
    engine::Node* mTarget() const;
    bool pSetUp = false;
};
