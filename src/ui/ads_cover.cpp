/*
 * Checks the notch flag every frame until it is set or the time runs out, counting unscaled time
 * so that a paused game doesn't hold it up.
 */
#include "ui/ads_cover.h"

#include "engine/node.h"
#include "engine/time.h"
#include "ui/menu_camera.h"

void clAdsCover::onUpdate() {
    if (clMenuCamera::isIphoneX) {
        if (engine::Node* cover = adsCover.get()) {
            const engine::Vec3 at = cover->transform().localPosition();
            cover->transform().setLocalPosition(at + cNOTCH_OFFSET);
        }
        // Without this the offset would be added again on the next frame.
        setEnabled(false);
        return;
    }
    pElapsed += engine::time().unscaledFrameTime();
    if (pElapsed >= cGIVE_UP_TIME) setEnabled(false);
}
