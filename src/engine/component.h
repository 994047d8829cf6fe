// The base of everything a node carries, with the per-frame handlers the scene calls and
// what the renderer draws it as.
//
// Order within a frame: onFirstFrame (once, before a component's first onUpdate), onUpdate,
// onLateUpdate, onContact; see engine/scene.h. transform() and isActiveAndEnabled() read the
// node, so their bodies sit in engine/node.h: a file that calls them includes that too.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component_ref.h"
#include "engine/message.h"

namespace engine {

class Node;
class Scene;
class Transform;

// What the renderer draws a component as. The drawable kinds set it once when they are made,
// so the per-frame walks over the scene need no type tests for every other component.
enum class DrawKind : std::uint8_t {
    None,
    GuiPicture,
    GuiText,
    Mesh,
    Sprite,
    WorldText,
    Trail,
    Particles,
    Camera,
    Bend,
    Light
};

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }
    inline Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on a node that is active in the hierarchy and not being destroyed.
    inline bool isActiveAndEnabled() const;

    // Calls this component's handler named `name`; false when it has none.
    virtual bool receiveMessage(std::string_view name, const Message* message);

    DrawKind drawKind() const { return drawKind_; }

protected:
    Component() = default;
    explicit Component(DrawKind kind) : drawKind_(kind) {}
    virtual void onCreate() {}
    // The base handlers note that the class has none of its own, so the frame's passes leave
    // the component out from then on (a pool of props costs nothing to update). An override
    // never calls these.
    virtual void onFirstFrame() { lacks_ |= kLacksFirstFrame; }
    virtual void onUpdate() { lacks_ |= kLacksUpdate; }
    virtual void onLateUpdate() { lacks_ |= kLacksLateUpdate; }
    virtual void onContact(Component& /*other*/) {}
    virtual void onQuit() {}
    // Last call before the component is freed (its node destroyed or the scene closed).
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    bool destroying_ = false;
    bool scheduledListed_ = false;  // in the scene's list of components with per-frame work
    DrawKind drawKind_ = DrawKind::None;
    static constexpr std::uint8_t kLacksFirstFrame = 1, kLacksUpdate = 2, kLacksLateUpdate = 4;
    std::uint8_t lacks_ = 0;  // which of the per-frame handlers turned out to be the base's

    template <class T>
    friend class ComponentRef;
};

template <class T>
ComponentRef<T>::ComponentRef(T* component) {
    if (component) {
        const Component* base = component;
        index_ = base->slot_;
        generation_ = base->generation_;
    }
}

}  // namespace engine
