// A weak handle to a component of type T: it reads as null once the component is destroyed,
// so it can be kept across frames where a pointer could not. Making one from a pointer takes
// the component's class (engine/component.h), which every T derives from.
#pragma once

#include <cstdint>

namespace engine {

class Component;

namespace detail {
Component* resolveComponent(std::uint32_t index, std::uint32_t generation);
}  // namespace detail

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

}  // namespace engine
