// One node of the scene graph: its name, place in the tree, activity and components.
#include "engine/node.h"

#include <algorithm>
#include <string>

#include "engine/component.h"
#include "engine/scene.h"
#include "engine/shape_stamp.h"

namespace engine {

using engine::Vec3;

Node::Node(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

Node::~Node() = default;

void Node::setName(std::string name) {
    name_ = std::move(name);
    // Paths that pass through this name start at the parent or above, so this node's own stamp
    // stays.
    if (parent_) parent_->reshaped();
}

// Goes up to the root because a path looked up from any ancestor may run through here.
void Node::reshaped() {
    const std::uint32_t stamp = detail::nextShapeStamp();
    for (Node* n = this; n; n = n->parent_) n->shapeStamp_ = stamp;
}

void Node::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    refreshActive();
}

// Needs the parent's flag to be current already, which is why a node stores its own before
// visiting its children.
void Node::refreshActive() {
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree already agrees
    activeInHierarchy_ = now;
    scene_.scheduleChanged();
    for (Node* child : children_) child->refreshActive();
}

void Node::setParent(Node* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (Node* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Read before the links change, while it still reflects the old parent.
    Vec3 world = transform_.position();
    auto& oldList = parent_ ? parent_->children_ : scene_.roots_;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    // The old ancestors are stamped while parent_ still leads to them; the new ones get theirs
    // after the node is in its new list.
    if (parent_) parent_->reshaped();
    parent_ = parent;
    (parent_ ? parent_->children_ : scene_.roots_).push_back(this);
    if (parent_) parent_->reshaped();
    scene_.nodeMoved(*this);
    refreshActive();
    transform_.dirty_ = false;
    transform_.markDirty();
    // Only the position is restored here, not the world rotation or scale.
    if (keepWorld) transform_.setPosition(world);
}

Node* Node::findChild(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

// Empty parts are skipped, so "a//b" finds what "a/b" does and an empty path gives this node. A
// missing part makes `at` null and ends the walk.
Node* Node::findPath(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        at = part.empty() ? at : at->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(at);
}

// The component has its node, its owner and its registration before onCreate runs, so that hook
// can already use transform() or add further components.
void Node::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    scene_.registerComponent(*raw);
    scene_.shapeChanged();
    raw->onCreate();
}

int Node::sendMessage(std::string_view name, const Message* message) {
    int handled = 0;
    // Index loop: a handler may add components to this node.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Fetched afresh by index each time, since an addition may move the vector's storage. The
        // size is reread too, so a component added by a handler gets this same message.
        Component* c = components_[i].get();
        if (!c->destroying_ && c->receiveMessage(name, message)) ++handled;
    }
    return handled;
}

void Node::destroy() { scene_.queueDestroy(*this); }

void Node::destroyComponent(Component* component) {
    // The destroying_ test keeps a component from being queued twice. Until it is removed it stays
    // in components_, where getComponent and sendMessage pass over it.
    if (!component || component->node_ != this || component->destroying_) return;
    component->destroying_ = true;
    scene_.pendingComponentDestroy_.push_back(component);
}

}  // namespace engine
