/*
 * Maps two animation event names to the calls that raise the flags clLeftArm::onUpdate polls and
 * clears; the message's own data is not passed on.
 */
#include "run/left_arm_event_receiver.h"

#include "engine/message_table.h"

bool clLeftArmEventReceiver::receiveMessage(std::string_view aName, const engine::Message*) {
    static const engine::MessageTable table{
        engine::MessageTable<clLeftArmEventReceiver>::on("EventLoadProp", &clLeftArmEventReceiver::EventLoadProp),
        engine::MessageTable<clLeftArmEventReceiver>::on("EventThroProp", &clLeftArmEventReceiver::EventThroProp),
    };
    return table.dispatch(*this, aName, nullptr);
}
