// The scene that owns every node, and the fixed order in which the engine calls components
// each frame.
//
// Order within a frame: onFirstFrame (once, before a component's first onUpdate), onUpdate,
// onLateUpdate, onContact; nodes are visited depth first in scene order, components in the
// order they were added. Each pass walks a snapshot taken at its start, so callbacks may add
// or destroy nodes and components freely. Destroy is deferred to the end of the frame and takes
// the whole subtree; after that every handle to a destroyed object reads as null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component_ref.h"
#include "engine/node_ref.h"

namespace engine {

class Component;
class Node;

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
    friend class Component;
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
    void shapeChanged() {
        orderDirty_ = true;
        scheduleDirty_ = true;
    }
    // Something the update's snapshot is taken from changed: a component enabled or disabled, a
    // node (de)activated, moved, added or destroyed. Until then the last snapshot serves again.
    void scheduleChanged() { scheduleDirty_ = true; }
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
    bool scheduleDirty_ = true;        // see scheduleChanged()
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

}  // namespace engine
