// A node's local transform with a cached, dirty-flagged world matrix.
#pragma once

#include <cstdint>

#include "engine/math.h"

namespace engine {

class Node;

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

}  // namespace engine
