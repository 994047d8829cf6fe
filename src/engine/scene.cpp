// Scene graph, component scheduling and weak-handle resolution.
#include "engine/scene.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"

namespace engine {

void detail::reportTwiceRegistered(std::string_view name) {
    engine::log().error("Message handler \"" + std::string(name) + "\" listed twice: only the first is called");
}

using engine::Mat4;
using engine::Quat;
using engine::Vec3;

Scene* Scene::current_ = nullptr;

namespace {
// Generations are unique across scenes, so a handle kept from an old scene never resolves
// to something in a new one.
std::uint32_t nextGeneration() {
    static std::uint32_t counter = 0;
    if (++counter == 0) counter = 1;
    return counter;
}
// Unique across nodes too, so a stamp kept from one node never matches another's.
std::uint32_t nextShapeStamp() {
    static std::uint32_t counter = 0;
    return ++counter;
}
}  // namespace

namespace detail {
Node* resolveNode(std::uint32_t index, std::uint32_t generation) {
    Scene* scene = Scene::current();
    if (!scene || index >= scene->nodeSlots_.size()) return nullptr;
    const auto& slot = scene->nodeSlots_[index];
    return slot.generation == generation ? slot.node : nullptr;
}
Component* resolveComponent(std::uint32_t index, std::uint32_t generation) {
    Scene* scene = Scene::current();
    if (!scene || index >= scene->componentSlots_.size()) return nullptr;
    const auto& slot = scene->componentSlots_[index];
    return slot.generation == generation ? slot.component : nullptr;
}
}  // namespace detail

// ---- Transform ----

namespace {
// Set again to what it holds (an animation key held, a prop told its place every frame): the
// matrices need not be worked out again. Compared bit for bit, so a zero that changes sign
// still counts as a change.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Transform::setLocalPosition(const Vec3& p) {
    if (sameBits(p, position_)) return;
    position_ = p;
    localDirty_ = true;
    markDirty();
}
void Transform::setLocalRotation(const Quat& r) {
    if (sameBits(r, rotation_)) return;
    rotation_ = r;
    localDirty_ = true;
    markDirty();
}
void Transform::setLocalScale(const Vec3& s) {
    if (sameBits(s, scale_)) return;
    scale_ = s;
    localDirty_ = true;
    markDirty();
}

void Transform::markDirty() {
    if (dirty_) return;  // children were marked when this one was
    dirty_ = true;
    for (Node* child : owner_.children()) child->transform().markDirty();
}

void Transform::recompute() const {
    if (localDirty_) {
        local_ = Mat4::trs(position_, rotation_, scale_);
        localDirty_ = false;
    }
    if (const Node* parent = owner_.parent()) {
        Mat4::multiply(parent->transform().worldMatrix(), local_, world_);
    } else {
        world_ = local_;
    }
    dirty_ = false;
    ++version_;
}

Quat Transform::rotation() const {
    Quat r = rotation_;
    for (Node* p = owner_.parent(); p; p = p->parent()) r = p->transform().localRotation() * r;
    return r;
}

void Transform::setPosition(const Vec3& world) {
    Node* parent = owner_.parent();
    if (!parent) {
        setLocalPosition(world);
        return;
    }
    const Transform& pt = parent->transform();
    Quat pr = pt.rotation();
    Quat inverse{-pr.x, -pr.y, -pr.z, pr.w};
    Vec3 local = inverse.rotate(world - pt.position());
    // World scale of the parent chain, axis by axis.
    Vec3 scale{1, 1, 1};
    for (Node* p = parent; p; p = p->parent()) {
        const Vec3& s = p->transform().localScale();
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    setLocalPosition({safeDiv(local.x, scale.x), safeDiv(local.y, scale.y), safeDiv(local.z, scale.z)});
}

// ---- Component ----

bool Component::receiveMessage(std::string_view, const Message*) { return false; }

// ---- Node ----

Node::Node(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

Node::~Node() = default;

void Node::setName(std::string name) {
    name_ = std::move(name);
    if (parent_) parent_->reshaped();
}

void Node::reshaped() {
    const std::uint32_t stamp = nextShapeStamp();
    for (Node* n = this; n; n = n->parent_) n->shapeStamp_ = stamp;
}

void Node::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    refreshActive();
}

void Node::refreshActive() {
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree already agrees
    activeInHierarchy_ = now;
    for (Node* child : children_) child->refreshActive();
}

void Node::setParent(Node* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (Node* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    Vec3 world = transform_.position();
    auto& oldList = parent_ ? parent_->children_ : scene_.roots_;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    if (parent_) parent_->reshaped();
    parent_ = parent;
    (parent_ ? parent_->children_ : scene_.roots_).push_back(this);
    if (parent_) parent_->reshaped();
    scene_.nodeMoved(*this);
    refreshActive();
    transform_.dirty_ = false;
    transform_.markDirty();
    if (keepWorld) transform_.setPosition(world);
}

Node* Node::findChild(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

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
        Component* c = components_[i].get();
        if (!c->destroying_ && c->receiveMessage(name, message)) ++handled;
    }
    return handled;
}

void Node::destroy() { scene_.queueDestroy(*this); }

void Node::destroyComponent(Component* component) {
    if (!component || component->node_ != this || component->destroying_) return;
    component->destroying_ = true;
    scene_.pendingComponentDestroy_.push_back(component);
}

// ---- Scene ----

Scene::Scene() {
    // Slot 0 stays empty so a zero handle never resolves.
    nodeSlots_.push_back({});
    componentSlots_.push_back({});
    // Room for what a pooled object or an effect carries: moving one never allocates.
    for (auto* moved : {&movedScheduled_, &movedWorld_, &movedGui_}) moved->reserve(256);
    previous_ = current_;
    current_ = this;
}

Scene::~Scene() {
    clear();
    if (current_ == this) current_ = previous_;
}

Node* Scene::createNode(std::string name, Node* parent) {
    Node* node = new Node(*this, std::move(name));
    std::uint32_t slot;
    if (!freeNodeSlots_.empty()) {
        slot = freeNodeSlots_.back();
        freeNodeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(nodeSlots_.size());
        nodeSlots_.push_back({});
    }
    auto& entry = nodeSlots_[slot];
    entry.node = node;
    entry.generation = nextGeneration();
    node->slot_ = slot;
    node->generation_ = entry.generation;
    node->shapeStamp_ = nextShapeStamp();
    node->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(node);
    if (parent) parent->reshaped();
    node->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    ++liveNodes_;
    return node;
}

void Scene::registerComponent(Component& component) {
    std::uint32_t slot;
    if (!freeComponentSlots_.empty()) {
        slot = freeComponentSlots_.back();
        freeComponentSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(componentSlots_.size());
        componentSlots_.push_back({});
    }
    auto& entry = componentSlots_[slot];
    entry.component = &component;
    entry.generation = nextGeneration();
    component.slot_ = slot;
    component.generation_ = entry.generation;
}

namespace {
Node* findIn(const std::vector<Node*>& nodes, std::string_view name) {
    for (Node* n : nodes) {
        if (n->name() == name && !n->isDestroying()) return n;
        if (Node* found = findIn(n->children(), name)) return found;
    }
    return nullptr;
}
}  // namespace

Node* Scene::find(std::string_view name) const { return findIn(roots_, name); }

Node* Scene::findPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Node* root : roots_) {
        if (root->name() == first && !root->isDestroying()) {
            return slash == std::string_view::npos ? root : root->findPath(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::collectActive(const Node& node, std::vector<ComponentRef<Component>>& out) const {
    if (!node.active_ || node.destroying_) return;
    for (const auto& c : node.components_) {
        if (c->enabled_ && !c->destroying_) out.emplace_back(c.get());
    }
    for (const Node* child : node.children_) collectActive(*child, out);
}

void Scene::collectActive(std::vector<ComponentRef<Component>>& out) const {
    out.clear();
    for (const Node* root : roots_) collectActive(*root, out);
}

bool Scene::hasNothingToRun(const Component& c) {
    constexpr std::uint8_t perFrame = Component::kLacksUpdate | Component::kLacksLateUpdate;
    return (c.lacks_ & perFrame) == perFrame && (c.started_ || (c.lacks_ & Component::kLacksFirstFrame));
}

void Scene::listInOrder(const Node& node) const {
    for (const auto& c : node.components_) {
        c->scheduledListed_ = !hasNothingToRun(*c);
        if (c->scheduledListed_) scheduled_.push_back(c.get());
        if (c->drawKind_ == DrawKind::GuiPicture || c->drawKind_ == DrawKind::GuiText) {
            guiDrawables_.push_back(c.get());
        } else if (c->drawKind_ != DrawKind::None) {
            worldDrawables_.push_back(c.get());
        }
    }
    for (const Node* child : node.children_) listInOrder(*child);
}

void Scene::refreshOrder() const {
    if (!orderDirty_) return;
    orderDirty_ = false;
    scheduled_.clear();
    worldDrawables_.clear();
    guiDrawables_.clear();
    for (const Node* root : roots_) listInOrder(*root);
}

namespace {
bool isGui(const Component& c) { return c.drawKind() == DrawKind::GuiPicture || c.drawKind() == DrawKind::GuiText; }
bool isWorld(const Component& c) { return c.drawKind() != DrawKind::None && !isGui(c); }

// The node just before `node` in a depth-first walk of the scene, or null at the very start.
const Node* previousInOrder(const Node& node, const std::vector<Node*>& roots) {
    const std::vector<Node*>& siblings = node.parent() ? node.parent()->children() : roots;
    auto it = std::find(siblings.begin(), siblings.end(), &node);
    if (it == siblings.begin()) return node.parent();
    const Node* at = *(it - 1);
    while (!at->children().empty()) at = at->children().back();
    return at;
}
}  // namespace

void Scene::nodeMoved(const Node& node) {
    if (orderDirty_) return;  // made again before its next use anyway
    if (!moveInLists(node)) orderDirty_ = true;
}

bool Scene::moveInLists(const Node& node) {
    movedScheduled_.clear();
    movedWorld_.clear();
    movedGui_.clear();
    // The subtree's entries in scene order: a subtree is one unbroken stretch of every list.
    auto gather = [this](auto&& self, const Node& n) -> void {
        for (const auto& c : n.components_) {
            if (c->scheduledListed_) movedScheduled_.push_back(c.get());
            if (isGui(*c)) {
                movedGui_.push_back(c.get());
            } else if (isWorld(*c)) {
                movedWorld_.push_back(c.get());
            }
        }
        for (const Node* child : n.children_) self(self, *child);
    };
    gather(gather, node);
    // Where the stretch goes: after the last entry of the nodes before it in the new order.
    // A long walk back without one is left to a fresh listing.
    constexpr int kWalkLimit = 256;
    auto moveStretch = [&](std::vector<Component*>& list, const std::vector<Component*>& moved, auto&& belongs) {
        if (moved.empty()) return true;
        auto first = std::find(list.begin(), list.end(), moved.front());
        if (first == list.end() || static_cast<std::size_t>(list.end() - first) < moved.size() ||
            !std::equal(moved.begin(), moved.end(), first)) {
            return false;
        }
        list.erase(first, first + static_cast<std::ptrdiff_t>(moved.size()));
        std::size_t at = 0;
        int walked = 0;
        const Component* before = nullptr;
        for (const Node* n = previousInOrder(node, roots_); n && !before; n = previousInOrder(*n, roots_)) {
            if (++walked > kWalkLimit) return false;
            for (auto c = n->components_.rbegin(); c != n->components_.rend() && !before; ++c) {
                if (belongs(**c)) before = c->get();
            }
        }
        if (before) {
            auto it = std::find(list.begin(), list.end(), before);
            if (it == list.end()) return false;
            at = static_cast<std::size_t>(it - list.begin()) + 1;
        }
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), moved.begin(), moved.end());
        return true;
    };
    return moveStretch(scheduled_, movedScheduled_, [](const Component& c) { return c.scheduledListed_; }) &&
           moveStretch(worldDrawables_, movedWorld_, [](const Component& c) { return isWorld(c); }) &&
           moveStretch(guiDrawables_, movedGui_, [](const Component& c) { return isGui(c); });
}

const std::vector<Component*>& Scene::worldDrawables() const {
    refreshOrder();
    return worldDrawables_;
}

const std::vector<Component*>& Scene::guiDrawables() const {
    refreshOrder();
    return guiDrawables_;
}

void Scene::collectScheduled() {
    refreshOrder();
    starting_.clear();
    updating_.clear();
    lateUpdating_.clear();
    // The same components, in the same order, as a walk of the active part of the tree would
    // give, less those known to have no per-frame handler; those leave the list for good.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < scheduled_.size(); ++i) {
        if (i + 8 < scheduled_.size()) __builtin_prefetch(scheduled_[i + 8]);
        if (i + 4 < scheduled_.size()) scheduled_[i + 4]->node_->prefetchFlags();
        Component* c = scheduled_[i];
        if (hasNothingToRun(*c)) {
            c->scheduledListed_ = false;
            continue;
        }
        scheduled_[kept++] = c;
        if (c->enabled_ && !c->destroying_ && c->node_->activeInHierarchy_ && !c->node_->destroying_) {
            // Each pass gets the part of the snapshot it could call: the same order, less
            // those whose handler for it is already known to be the base's.
            if (!c->started_) starting_.emplace_back(c);
            if (!(c->lacks_ & Component::kLacksUpdate)) updating_.emplace_back(c);
            if (!(c->lacks_ & Component::kLacksLateUpdate)) lateUpdating_.emplace_back(c);
        }
    }
    scheduled_.resize(kept);
}

void Scene::update() {
    collectScheduled();
    snapshotFromUpdate_ = true;
    // Index loops: a callback may post work that takes a nested snapshot elsewhere, never this one.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* c = starting_[i].get();
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            if (!(c->lacks_ & Component::kLacksFirstFrame)) c->onFirstFrame();
        }
    }
    for (std::size_t i = 0; i < updating_.size(); ++i) {
        Component* c = updating_[i].get();
        if (c && c->started_ && !(c->lacks_ & Component::kLacksUpdate) && c->isActiveAndEnabled()) c->onUpdate();
    }
}

void Scene::lateUpdate() {
    // The update's snapshot serves again: what was added since has not started, so it would be
    // skipped anyway, and what went away or was switched off is caught by the checks below.
    if (!snapshotFromUpdate_) collectScheduled();
    snapshotFromUpdate_ = false;
    for (std::size_t i = 0; i < lateUpdating_.size(); ++i) {
        Component* c = lateUpdating_[i].get();
        if (c && c->started_ && !(c->lacks_ & Component::kLacksLateUpdate) && c->isActiveAndEnabled()) {
            c->onLateUpdate();
        }
    }
}

void Scene::deliverContact(Component& a, Component& b) {
    ComponentRef<Component> refA(&a), refB(&b);
    if (a.isActiveAndEnabled() && b.isActiveAndEnabled()) a.onContact(b);
    Component* stillA = refA.get();
    Component* stillB = refB.get();
    if (stillA && stillB && stillA->isActiveAndEnabled() && stillB->isActiveAndEnabled()) stillB->onContact(*stillA);
}

void Scene::queueDestroy(Node& node) {
    if (node.destroying_) return;
    // Mark the subtree now so nothing in it runs again this frame.
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->destroying_ = true;
        for (Node* child : n->children_) stack.push_back(child);
    }
    pendingDestroy_.push_back(&node);
}

void Scene::freeNode(Node* node) {
    // Children first, so a child's onDestroy still sees its parent.
    while (!node->children_.empty()) {
        Node* child = node->children_.back();
        freeNode(child);
    }
    for (auto it = node->components_.rbegin(); it != node->components_.rend(); ++it) {
        Component* c = it->get();
        c->destroying_ = true;
        c->onDestroy();
    }
    for (auto& c : node->components_) {
        componentSlots_[c->slot_].component = nullptr;
        freeComponentSlots_.push_back(c->slot_);
    }
    auto& siblings = node->parent_ ? node->parent_->children_ : roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    if (node->parent_) node->parent_->reshaped();
    orderDirty_ = true;
    nodeSlots_[node->slot_].node = nullptr;
    freeNodeSlots_.push_back(node->slot_);
    --liveNodes_;
    delete node;
}

void Scene::flushDestroyed() {
    // onDestroy handlers may destroy more; loop until nothing is left.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Component*> components;
        components.swap(pendingComponentDestroy_);
        for (Component* c : components) {
            ComponentRef<Component> ref(c);
            if (!ref.get()) continue;  // its node went first
            Node* owner = c->node_;
            if (owner->destroying_) continue;
            c->onDestroy();
            componentSlots_[c->slot_].component = nullptr;
            freeComponentSlots_.push_back(c->slot_);
            auto& list = owner->components_;
            orderDirty_ = true;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        std::vector<Node*> nodes;
        nodes.swap(pendingDestroy_);
        std::vector<NodeRef> refs;
        refs.reserve(nodes.size());
        for (Node* n : nodes) refs.push_back(n->ref());
        for (const NodeRef& ref : refs) {
            if (Node* n = ref.get()) freeNode(n);  // an ancestor may have freed it already
        }
    }
}

void Scene::quit() {
    collectActive(snapshot_);
    for (std::size_t i = 0; i < snapshot_.size(); ++i) {
        if (Component* c = snapshot_[i].get()) c->onQuit();
    }
}

void Scene::clear() {
    for (Node* root : roots_) queueDestroy(*root);
    flushDestroyed();
}

}  // namespace engine
