/*
 * Measures the camera's view, derives one scale from it, and turns anchors and offsets into world
 * positions; mCurrent feeds mForView, whose result the placing methods read.
 */
#include "ui/menu_layout.h"

#include <algorithm>
#include <string>

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/node.h"

clMenuLayout clMenuLayout::mForView(float aWidth, float aHeight) {
    clMenuLayout layout;
    layout.width = aWidth > 0.0f ? aWidth : 5.625f;
    layout.height = aHeight > 0.0f ? aHeight : 10.0f;
    // The smaller ratio lets the design frame fit both ways: a 7.5 by 10 view gives min(0.833,
    // 0.625), so the unit is 0.625 and the spare width becomes margin.
    layout.unit = std::min(layout.width / cDESIGN_WIDTH, layout.height / cDESIGN_HEIGHT);
    return layout;
}

clMenuLayout clMenuLayout::mCurrent() {
    engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
    const engine::Camera* camera = eye ? eye->getComponent<engine::Camera>() : nullptr;
    if (!camera) return mForView(5.625f, 10.0f);
    const float height = 2.0f * camera->orthographicSize;
    return mForView(height * camera->aspect(), height);
}

engine::Vec3 clMenuLayout::mPoint(const stAnchor& aAnchor, float aZ) const {
    // At 5.625 wide, ax 0 with dx 1 gives -2.8125 + 0.625 = -2.1875.
    return {(aAnchor.ax - 0.5f) * width + aAnchor.dx * unit, (aAnchor.ay - 0.5f) * height + aAnchor.dy * unit, aZ};
}

engine::Vec3 clMenuLayout::mOffscreen(const engine::Vec3& aShowing, engine::Vec2 aDirection) const {
    // Far enough that a panel as big as the frame is out of view.
    return {aShowing.x + aDirection.x * width * 1.2f, aShowing.y + aDirection.y * height * 1.2f, aShowing.z};
}

const stWidgetLayout& clMenuLayout::mFind(std::span<const stWidgetLayout> aTable, std::string_view aName) {
    for (const stWidgetLayout& row : aTable) {
        if (row.name == aName) return row;
    }
    engine::log().error("No layout row named " + std::string(aName));
    // Static because a reference to it is returned when the table is empty.
    static const stWidgetLayout kNone{"", {}, {1.0f, 1.0f}};
    return aTable.empty() ? kNone : aTable.front();
}
