/*
 * Compares the drawable's shape with the wanted one, keeps whole the side that limits the fit,
 * derives the other from it and centres the result.
 */
#include "engine/letterbox.h"

#include <algorithm>

namespace engine {

Letterbox fitLetterbox(int drawableWidth, int drawableHeight, float aspect) {
    // Written as a negation so that a NaN aspect is refused too.
    if (drawableWidth <= 0 || drawableHeight <= 0 || !(aspect > 0.0f)) return {};
    Letterbox box;
    if (static_cast<float>(drawableWidth) / static_cast<float>(drawableHeight) > aspect) {
        // Too wide (a desktop window, a phone on its side): bars left and right.
        box.height = drawableHeight;
        // Adding 0.5 rounds to nearest: height 1080 at aspect 0.5625 gives 607.5, so 608.
        box.width = std::max(1, static_cast<int>(static_cast<float>(drawableHeight) * aspect + 0.5f));
    } else {
        box.width = drawableWidth;
        box.height = std::max(1, static_cast<int>(static_cast<float>(drawableWidth) / aspect + 0.5f));
    }
    box.width = std::min(box.width, drawableWidth);
    box.height = std::min(box.height, drawableHeight);
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

}  // namespace engine
