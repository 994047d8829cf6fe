// The scene graph the game is built from: nodes with transforms and components, weak handles,
// named messages, and the fixed order in which the engine calls components each frame.
//
// Order within a frame: onFirstFrame (once, before a component's first onUpdate), onUpdate,
// onLateUpdate, onContact; nodes are visited depth first in scene order, components in the
// order they were added. Each pass walks a snapshot taken at its start, so callbacks may add
// or destroy nodes and components freely. Destroy is deferred to the end of the frame and takes
// the whole subtree; after that every handle to a destroyed object reads as null.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.h"

namespace engine {

class Node;
class Component;
class Scene;

// Base of every payload handed to components by name (notifications, animation events).
class Message {
public:
    virtual ~Message() = default;
};

namespace detail {
Node* resolveNode(std::uint32_t index, std::uint32_t generation);
Component* resolveComponent(std::uint32_t index, std::uint32_t generation);
}  // namespace detail

// Weak handle to a node: reads as null once the node is destroyed.
class NodeRef {
public:
    NodeRef() = default;
    Node* get() const { return generation_ ? detail::resolveNode(index_, generation_) : nullptr; }
    Node* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const NodeRef&, const NodeRef&) = default;
    void reset() { index_ = generation_ = 0; }

private:
    friend class Scene;
    friend class Node;
    NodeRef(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// Weak handle to a component of type T: reads as null once the component is destroyed.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component);  // NOLINT: implicit from a live component is the common case
    T* get() const {
        return generation_ ? static_cast<T*>(detail::resolveComponent(index_, generation_)) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const ComponentRef&, const ComponentRef&) = default;
    void reset() { index_ = generation_ = 0; }
    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// Local transform with a cached, dirty-flagged world matrix.
class Transform {
public:
    const engine::Vec3& localPosition() const { return position_; }
    const engine::Quat& localRotation() const { return rotation_; }
    const engine::Vec3& localScale() const { return scale_; }
    void setLocalPosition(const engine::Vec3& p);
    void setLocalRotation(const engine::Quat& r);
    void setLocalScale(const engine::Vec3& s);

    const engine::Mat4& worldMatrix() const {
        if (dirty_) recompute();
        return world_;
    }
    // Changes whenever the world matrix is worked out again: a cache of anything derived
    // from it (a collider's box) is still good while this reads the same.
    std::uint32_t worldVersion() const {
        worldMatrix();
        return version_;
    }
    engine::Vec3 position() const { return worldMatrix().translation(); }
    engine::Quat rotation() const;
    // Places the node at a world position whatever its parent's transform (no shear assumed).
    void setPosition(const engine::Vec3& world);

private:
    friend class Node;
    explicit Transform(Node& owner) : owner_(owner) {}
    void markDirty();
    void recompute() const;

    // What a frame reads most (the flags, then the world matrix) comes first and together.
    Node& owner_;
    mutable bool dirty_ = true;
    mutable bool localDirty_ = true;
    mutable std::uint32_t version_ = 0;
    engine::Vec3 position_{};
    engine::Quat rotation_{};
    engine::Vec3 scale_{1.0f, 1.0f, 1.0f};
    mutable engine::Mat4 world_{};
    mutable engine::Mat4 local_{};  // kept apart: a child moved by its parent keeps its own
};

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
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled and on a node that is active in the hierarchy and not being destroyed.
    bool isActiveAndEnabled() const;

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

class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_; }
    void setActive(bool active);
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool isDestroying() const { return destroying_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Node* parent() const { return parent_; }
    // Reparents; `keepWorld` keeps the world position instead of the local one.
    void setParent(Node* parent, bool keepWorld = false);
    const std::vector<Node*>& children() const { return children_; }
    Node* findChild(std::string_view name) const;
    // "a/b/c": a child named a, its child b, and so on.
    Node* findPath(std::string_view path) const;
    // Changes whenever a node is added under this one, taken from under it or renamed there:
    // a path looked up from here finds the same node while this reads the same.
    std::uint32_t shapeStamp() const { return shapeStamp_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroying_) return found;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (auto* here = getComponent<T>()) return here;
        for (Node* child : children_) {
            if (auto* found = child->getComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Hands the message to every component of this node; returns how many handled it.
    int sendMessage(std::string_view name, const Message* message = nullptr);

    // Deferred to the end of the frame; takes the children too.
    void destroy();
    // Deferred removal of one component.
    void destroyComponent(Component* component);

    NodeRef ref() const { return NodeRef(slot_, generation_); }
    Scene& scene() const { return scene_; }

    // Asks the processor to start fetching what the frame's walks read of a node (its flags
    // and world matrix) a few items ahead of its turn: nodes live all over the heap, and the
    // walks would otherwise wait on memory at every one.
    void prefetch() const {
        prefetchFlags();
        __builtin_prefetch(&transform_.dirty_);
        __builtin_prefetch(&transform_.world_);
        __builtin_prefetch(&transform_.world_.m[15]);
    }
    void prefetchFlags() const { __builtin_prefetch(&activeInHierarchy_); }

private:
    friend class Scene;
    Node(Scene& scene, std::string name);
    void attach(std::unique_ptr<Component> component);
    // Works out activeInHierarchy_ again for this node and everything under it.
    void refreshActive();
    // What lies under this node changed: a new stamp here and on every ancestor.
    void reshaped();

    Scene& scene_;
    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    std::uint32_t shapeStamp_ = 0;
    // Just ahead of the transform: the frame's walks (drawing, marking moved subtrees, working
    // out world matrices) read these with its dirty flag, mostly from the same cache line.
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;  // own flag and every ancestor's, kept up to date
    bool destroying_ = false;
    Transform transform_{*this};
};

inline Transform& Component::transform() const { return node_->transform(); }

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && node_ && !node_->isDestroying() && node_->activeInHierarchy();
}

// Owns every node. One scene is current at a time; handles resolve against it.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* current() { return current_; }

    Node* createNode(std::string name, Node* parent = nullptr);
    const std::vector<Node*>& roots() const { return roots_; }
    // First node with this name anywhere in the scene (depth first), or null.
    Node* find(std::string_view name) const;
    // A path from a root: "Root/child/grandchild".
    Node* findPath(std::string_view path) const;
    std::size_t nodeCount() const { return liveNodes_; }

    // First-frame calls, then onUpdate, for every active component.
    void update();
    void lateUpdate();
    // Calls onContact on both sides, unless either has gone since the contact was found.
    void deliverContact(Component& a, Component& b);
    // Frees everything destroyed this frame (subtrees, bottom up).
    void flushDestroyed();
    // Application quit: onQuit on every component.
    void quit();
    // Asks for memory to be handed back right after this frame's destroys (a run just ended).
    void requestCollection() { collectionRequested_ = true; }
    bool takeCollectionRequest() {
        bool requested = collectionRequested_;
        collectionRequested_ = false;
        return requested;
    }
    // Destroys every node now (tests and shutdown).
    void clear();

    // Every drawable component of the world (mesh, sprite, ... camera, bend, light) or of the
    // GUI (pictures, texts), in scene order, active or not; kept between frames and worked out
    // again only after the scene's shape changed.
    const std::vector<Component*>& worldDrawables() const;
    const std::vector<Component*>& guiDrawables() const;

private:
    friend class Node;
    friend Node* detail::resolveNode(std::uint32_t, std::uint32_t);
    friend Component* detail::resolveComponent(std::uint32_t, std::uint32_t);

    struct NodeSlot {
        Node* node = nullptr;
        std::uint32_t generation = 0;
    };
    struct ComponentSlot {
        Component* component = nullptr;
        std::uint32_t generation = 0;
    };

    void registerComponent(Component& component);
    void queueDestroy(Node& node);
    void freeNode(Node* node);
    void collectActive(std::vector<ComponentRef<Component>>& out) const;
    void collectActive(const Node& node, std::vector<ComponentRef<Component>>& out) const;
    // The update's snapshot: the scheduled components that are active and enabled now, split
    // by the passes that may call them.
    void collectScheduled();
    // No handler of its own for update or late update, and its first frame behind it or
    // without a handler either: the passes need not visit it again.
    static bool hasNothingToRun(const Component& c);
    void shapeChanged() { orderDirty_ = true; }
    // A node moved to the end of its new parent's children: its subtree's entries move to
    // their new place in the kept lists, which stay as a fresh listing would give them. When
    // the place is not found cheaply the lists are made again instead.
    void nodeMoved(const Node& node);
    bool moveInLists(const Node& node);
    void refreshOrder() const;
    void listInOrder(const Node& node) const;

    static Scene* current_;
    Scene* previous_ = nullptr;  // the scene that was current before this one
    std::vector<Node*> roots_;
    std::vector<NodeSlot> nodeSlots_;
    std::vector<std::uint32_t> freeNodeSlots_;
    std::vector<ComponentSlot> componentSlots_;
    std::vector<std::uint32_t> freeComponentSlots_;
    std::vector<Node*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<ComponentRef<Component>> snapshot_;  // reused every pass: no allocation per frame
    std::vector<ComponentRef<Component>> starting_, updating_, lateUpdating_;  // the same, per pass
    bool snapshotFromUpdate_ = false;  // this frame's update took it, so the late update can reuse it
    // Scene-order lists kept across frames; a node or component added, removed or moved makes
    // them stale, and they are listed again before their next use. Activation does not:
    // inactive ones stay listed and are skipped.
    mutable bool orderDirty_ = true;
    mutable std::vector<Component*> scheduled_;  // may have per-frame handlers (update, late, first)
    mutable std::vector<Component*> worldDrawables_;
    mutable std::vector<Component*> guiDrawables_;
    // A moved subtree's entries, per list, reused by every move.
    std::vector<Component*> movedScheduled_, movedWorld_, movedGui_;
    std::size_t liveNodes_ = 0;
    bool collectionRequested_ = false;
};

// One handler of a MessageTable: its name and what it calls.
template <class Self>
struct MessageEntry {
    std::string_view name;
    std::function<void(Self&, const Message*)> handler;
};

namespace detail {
// One ERROR line for a name a table holds twice: the second handler would never be called.
void reportTwiceRegistered(std::string_view name);
}  // namespace detail

// A per-class table from handler name to member function, for receiveMessage overrides.
// A handler takes nothing or the payload type; a payload of another type reaches a typed
// handler as a default-constructed one. The table is exactly as big as its list, deduced:
//     static const engine::MessageTable table{
//         engine::MessageTable<clX>::on("NTF_A", &clX::NTF_A),
//         engine::MessageTable<clX>::on("NTF_B", &clX::NTF_B),
//     };
// so no handler is ever left out; a name listed twice is an ERROR when the table is built.
template <class Self, std::size_t N = 0>
class MessageTable {
public:
    using Entry = MessageEntry<Self>;
    using Handler = std::function<void(Self&, const Message*)>;

    static Entry on(std::string_view name, void (Self::*fn)()) {
        return {name, [fn](Self& self, const Message*) { (self.*fn)(); }};
    }
    template <class Arg>
    static Entry on(std::string_view name, void (Self::*fn)(const Arg&)) {
        return {name, [fn](Self& self, const Message* message) {
                    if (const auto* typed = dynamic_cast<const Arg*>(message)) {
                        (self.*fn)(*typed);
                    } else {
                        (self.*fn)(Arg{});
                    }
                }};
    }

    // Tables are built on a class's first message, often mid-run: an array sized by the list
    // keeps that first message free of heap work (each handler is small enough to live in its
    // function).
    template <class... Entries>
        requires(sizeof...(Entries) == N && (std::is_same_v<Entries, Entry> && ...))
    MessageTable(Entries... entries) : entries_{std::move(entries)...} {
        for (std::size_t i = 0; i < N; ++i) {
            names_[i] = entries_[i].name;
            for (std::size_t j = 0; j < i; ++j) {
                if (entries_[j].name == entries_[i].name) {
                    detail::reportTwiceRegistered(entries_[i].name);
                    break;
                }
            }
        }
    }

    static constexpr std::size_t size() { return N; }
    // The names the table answers, in its order: what its owner observes.
    const std::array<std::string_view, N>& names() const { return names_; }

    bool dispatch(Self& self, std::string_view name, const Message* message) const {
        for (const Entry& entry : entries_) {
            if (entry.name == name) {
                entry.handler(self, message);
                return true;
            }
        }
        return false;
    }

private:
    std::array<Entry, N> entries_;
    std::array<std::string_view, N> names_{};
};

template <class Self, class... Rest>
MessageTable(MessageEntry<Self>, Rest...) -> MessageTable<Self, 1 + sizeof...(Rest)>;

}  // namespace engine
