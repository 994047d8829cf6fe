/*
 * Adds the offset on the first frame, turned by the element's local rotation.
 */
#include "menus/menu_offset_component.h"

#include "run/menu_camera.h"

void clMenuOffsetComponent::onFirstFrame() {
    if (!clMenuCamera::isIphoneX) return;
    engine::Transform& t = transform();
    t.setLocalPosition(t.localPosition() + t.localRotation().rotate(iPhoneX));
}
