// Scripted touches for headless runs: one finger driven by a script, or by code (the bot),
// written into engine::Input through Runtime::setInputSource like a window's events.
// Limits: one finger; positions in screen pixels (origin bottom-left).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"

namespace engine::backends::headless {

// Turns "the finger is here" / "the finger is up" into a touch with the right phase.
class FingerFeed {
public:
    void press(engine::Vec2 position) {
        down_ = true;
        position_ = position;
    }
    void release() { down_ = false; }
    bool isDown() const { return down_; }
    // Writes this frame's touch list.
    void write(engine::Input& input);

private:
    bool down_ = false;
    bool wasDown_ = false;
    engine::Vec2 position_;
    engine::Vec2 last_;
    std::vector<engine::Touch> touches_;
};

// Lines "FRAME down X Y", "FRAME move X Y", "FRAME up", "FRAME wheel NOTCHES" (a turn of the
// mouse wheel, positive away from the player); '#' starts a comment. Frames count
// the source's calls from 0 and must not go backwards.
class TouchScript {
public:
    // False with the line's problem in `error`.
    bool parse(std::string_view text, std::string* error);
    void operator()(engine::Input& input);

private:
    struct Event {
        std::uint64_t frame = 0;
        bool down = false;
        bool wheel = false;
        float notches = 0.0f;
        engine::Vec2 position;
    };
    std::vector<Event> events_;
    std::size_t next_ = 0;
    std::uint64_t frame_ = 0;
    FingerFeed finger_;
};

}  // namespace engine::backends::headless
