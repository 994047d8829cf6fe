// One placement slot of the ladder. Its world position is where a placed object starts.
#pragma once

#include "engine/component.h"

class clNode final : public engine::Component {
public:
    static constexpr int STATE_IDLE = 0;

    void Process() {}

    int localId = 0;  // index within its step, 0 to 6
    int worldId = 0;  // 7 x step id + localId
    int currentState = STATE_IDLE;

protected:
    void onFirstFrame() override { currentState = STATE_IDLE; }
};
