// A weak handle to a scene node: it reads as null once the node is destroyed, so it can be
// kept across frames where a pointer could not.
#pragma once

#include <cstdint>

namespace engine {

class Node;
class Scene;

namespace detail {
Node* resolveNode(std::uint32_t index, std::uint32_t generation);
}  // namespace detail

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

}  // namespace engine
