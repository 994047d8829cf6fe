/*
 * Turns the offset by the element's local rotation and adds it to its local position.
 */
#include "ui/menu_offset_component.h"

#include "engine/node.h"
#include "ui/menu_camera.h"

void clMenuOffsetComponent::onFirstFrame() {
    if (!clMenuCamera::isIphoneX) return;
    engine::Transform& t = transform();
    t.setLocalPosition(t.localPosition() + t.localRotation().rotate(iPhoneX));
}
