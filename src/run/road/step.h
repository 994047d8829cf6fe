// One row of the ladder, across the road: seven nodes from one side to the other.
#pragma once

#include <array>

#include "engine/component.h"

class clNode;

class clStep final : public engine::Component {
public:
    enum class eStepState { IDLE = 0 };

    void Process();

    int id = 0;            // 0 nearest the runner, 8 farthest
    std::array<clNode*, 7> nodeArray{};  // set in the template, lane 0 first
    int currentIndex = 0;  // equal to id
    eStepState currentState = eStepState::IDLE;
};
