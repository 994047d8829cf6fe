// Receives the throw animation's two moments; it only sets flags the arm polls.
#pragma once

#include <string_view>

#include "engine/component.h"

class clLeftArmEventReceiver final : public engine::Component {
public:
    void EventLoadProp() { loadProp = true; }
    void EventThroProp() { throwProp = true; }
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    bool loadProp = false;
    bool throwProp = false;
};
