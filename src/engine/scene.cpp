// Scene graph, component scheduling and weak-handle resolution.
#include "engine/scene.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/shape_stamp.h"

namespace engine {

void detail::reportTwiceRegistered(std::string_view name) {
    engine::log().error("Message handler \"" + std::string(name) + "\" listed twice: only the first is called");
}

Scene* Scene::current_ = nullptr;

namespace {
// Generations are unique across scenes, so a handle kept from an old scene never resolves
// to something in a new one.
std::uint32_t nextGeneration() {
    static std::uint32_t counter = 0;
    if (++counter == 0) counter = 1;
    return counter;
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
    node->shapeStamp_ = detail::nextShapeStamp();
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
    scheduleDirty_ = true;  // the update order follows the tree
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
    // Nothing the snapshot is taken from changed since the last one: it serves again. What has
    // started since, or turned out to have no handler of its own, is skipped where it is called.
    if (!scheduleDirty_ && !orderDirty_) return;
    scheduleDirty_ = false;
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
    scheduleDirty_ = true;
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
    shapeChanged();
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
            shapeChanged();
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
