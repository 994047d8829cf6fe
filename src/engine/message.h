// The base of every payload handed to components by name (notifications, animation events).
#pragma once

namespace engine {

class Message {
public:
    virtual ~Message() = default;
};

}  // namespace engine
