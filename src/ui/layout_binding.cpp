/*
 * Turns a named table row into a position: mAt and mAtOffset place it by its anchor in the frame,
 * mIn scales only its offsets, for parts hung on another node.
 */
#include "ui/layout_binding.h"

engine::Vec3 clLayoutBinding::mAt(std::string_view aName, float aZ) const { return pFrame.mPoint(mRow(aName).at, aZ); }

engine::Vec3 clLayoutBinding::mAtOffset(std::string_view aName, engine::Vec2 aBy, float aZ) const {
    stAnchor anchor = mRow(aName).at;
    anchor.dx += aBy.x;
    anchor.dy += aBy.y;
    return pFrame.mPoint(anchor, aZ);
}

engine::Vec3 clLayoutBinding::mIn(std::string_view aName, float aZ) const {
    const stAnchor& anchor = mRow(aName).at;
    return {pFrame.mLength(anchor.dx), pFrame.mLength(anchor.dy), aZ};
}
