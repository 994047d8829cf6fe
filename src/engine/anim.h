// Clip playback on a node: named integer and float parameters, clips made of key-frame tracks,
// transitions that pick a clip from an integer parameter, and clip events that call named
// methods on receiver components.
//
// Time is the scaled frame time times `speed`, so clips stop while the game is paused and a
// component can hold its own animation with speed 0. Tracks move child nodes found by path
// from the animator's node ("" is the node itself). Events fire once each time the clip's
// clock passes their time, in time order, through Component::receiveMessage on every
// receiver (the animator's own node's components when no receiver was added).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/node_ref.h"

namespace engine {

class Node;

enum class TrackProperty { Position, Rotation, Scale, Active, Color };

struct Keyframe {
    float time = 0.0f;
    // Position and scale use x, y, z; rotation is Euler degrees (pitch, yaw, roll); active
    // reads x > 0.5; colour (of the node's mesh renderer) uses x, y, z, w as r, g, b, a.
    engine::Vec3 value;
    float w = 1.0f;
};

struct Track {
    std::string path;  // child path from the animator's node, "" for the node itself
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time
};

struct ClipEvent {
    float time = 0.0f;
    std::string method;  // handler name on the receivers
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // sorted by time
};

class Animator : public Component {
public:
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // Clips are shared between the animators of a pool; the caller keeps them alive.
    void addClip(std::shared_ptr<const AnimationClip> clip);
    // When integer `parameter` takes `value`, `clip` starts from its beginning.
    void addTransition(std::string_view parameter, int value, std::string_view clip);
    // Components whose named methods the clip events call.
    void addReceiver(Component* receiver) { receivers_.emplace_back(receiver); }

    // Starts a clip from its beginning; an unknown name stops playback.
    void play(std::string_view clip);
    const std::string& currentClip() const { return clip_; }
    float clipTime() const { return clipTime_; }
    bool isPlaying() const { return current_ != nullptr; }
    float speed = 1.0f;

    // Advances by `seconds` (onUpdate passes the scaled frame time times speed).
    void advance(float seconds);

protected:
    void onUpdate() override;

private:
    void apply();
    void fireEvents(float from, float to);
    Node* target(const std::string& path);
    // Looks the current clip's track nodes up again if the clip or what lies under the
    // animator's node changed since they were last looked up.
    void refreshTargets();

    std::map<std::string, int, std::less<>> integers_;
    std::map<std::string, float, std::less<>> floats_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    struct Transition {
        std::string parameter;
        int value = 0;
        std::string clip;
    };
    std::vector<Transition> transitions_;
    std::vector<ComponentRef<Component>> receivers_;
    const AnimationClip* current_ = nullptr;
    std::string clip_;
    float clipTime_ = 0.0f;
    // The node of each of the current clip's tracks (null where the path leads nowhere), kept
    // while the clip and the node's shape stamp stay the same: no lookup by name every frame.
    // A track's node, and its last rotation: a pose held still skips the sine and cosine work.
    struct Target {
        NodeRef node;
        engine::Vec3 euler;
        engine::Quat rotation;
        bool hasRotation = false;
    };
    std::vector<Target> targets_;
    const AnimationClip* targetsClip_ = nullptr;
    std::uint32_t targetsStamp_ = 0;
};

}  // namespace engine
