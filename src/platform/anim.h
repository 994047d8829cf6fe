// Clip playback on a node: named integer and float parameters and the clip that plays.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene.h"

namespace engine {

// Stores parameters and the current clip for a node. Integers and floats live in separate maps, so
// one name can hold a value in both, and setting either leaves the clip alone.
class Animator : public Component {
public:
    void setInteger(std::string_view name, int value) { integers_[std::string(name)] = value; }
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float getFloat(std::string_view name) const;

    // Playing the clip that is already current rewinds it to zero.
    void play(std::string_view clip) {
        clip_ = std::string(clip);
        clipTime_ = 0.0f;
    }
    const std::string& currentClip() const { return clip_; }
    float clipTime() const { return clipTime_; }
    float speed = 1.0f;

protected:
    void onUpdate() override;

private:
    // std::less<> permits lookup by string_view without building a string.
    std::map<std::string, int, std::less<>> integers_;
    std::map<std::string, float, std::less<>> floats_;
    std::string clip_;
    float clipTime_ = 0.0f;
};

}  // namespace engine
