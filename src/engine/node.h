// A node of the scene graph: a name, a layer, a transform, children and components. Destroy
// is deferred to the end of the frame and takes the whole subtree; after that every handle to
// a destroyed object reads as null.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/message.h"
#include "engine/node_ref.h"
#include "engine/transform.h"

namespace engine {

class Scene;

class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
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

}  // namespace engine
