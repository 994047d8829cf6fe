// The part of a window or a canvas the portrait game draws into: the largest area of the game's
// proportions centred in it, with bars on the two sides that are left over. The desktop window
// and the browser's canvas fit it alike.
#pragma once

namespace engine {

// In drawable pixels, origin bottom-left.
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

// The largest area of `aspect` (width / height) centred in a drawable of this size; empty for an
// empty drawable or an aspect that is not a positive number.
Letterbox fitLetterbox(int drawableWidth, int drawableHeight, float aspect);

}  // namespace engine
