// A node's place: local position, rotation and scale, and the matrices worked out from them.
#include "engine/transform.h"

#include <cstring>

#include "engine/node.h"

namespace engine {

using engine::Mat4;
using engine::Quat;
using engine::Vec3;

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

}  // namespace engine
