#include "ui/menu_gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"

namespace {
// 0..1, with anything that is not a number (a time divided by a zero maximum) as 0.
float fill(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

engine::Node* clMenuGauge::mTarget() const {
    engine::Node* aimed = target.get();
    return aimed ? aimed : &node();
}

void clMenuGauge::mSetUp() {
    if (pSetUp) return;
    pSetUp = true;
    // The bar is the sprite (or, over a boss in the world, the mesh) on the target or, for a bar
    // that drains from one end, on a child set off from the target's pivot.
    if (!mTarget()->getComponentInChildren<engine::SpriteRenderer>() &&
        !mTarget()->getComponentInChildren<engine::MeshRenderer>()) {
        engine::log().error("clMenuGauge: no sprite or mesh renderer to scale on " + mTarget()->name());
    }
}

void clMenuGauge::SetValue(float val) {
    value = fill(val);
    UpdateGauge();
}

void clMenuGauge::UpdateGauge() {
    mSetUp();
    engine::Transform& t = mTarget()->transform();
    engine::Vec3 scale = t.localScale();
    const float s = scaleEmpty + (scaleFull - scaleEmpty) * fill(value);
    if (gaugeType == VERTICAL) {
        scale.y = s;
    } else {
        scale.x = s;
    }
    t.setLocalScale(scale);
}
