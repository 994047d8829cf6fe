// Where the widgets of a screen go. Every screen and popup writes its layout as a table of
// widgets, each with an anchor in the frame the menu camera sees (0..1 across and up) and an
// offset and a size in design units: the frame is 9 x 16 design units (portrait), scaled so it
// fits the screen whole. A 540 x 960 phone and a 1536 x 2048 tablet both show every widget at
// the same size relative to the height; anchors at the edges follow the edges, so a wider
// screen only gains margin.
#pragma once

#include <span>
#include <string_view>

#include "engine/math.h"

// An anchor in the visible frame (0 left/bottom, 1 right/top) and an offset in design units.
struct stAnchor {
    float ax = 0.5f;
    float ay = 0.5f;
    float dx = 0.0f;
    float dy = 0.0f;
};

// One row of a screen's layout table.
struct stWidgetLayout {
    std::string_view name;
    stAnchor at;
    engine::Vec2 size;  // design units; 0 where the widget takes no size
};

class clMenuLayout {
public:
    static constexpr float cDESIGN_WIDTH = 9.0f;
    static constexpr float cDESIGN_HEIGHT = 16.0f;

    // The frame of the menu camera (the layout of a 540 x 960 portrait screen without one).
    static clMenuLayout mCurrent();
    // A frame of this many world units across and up.
    static clMenuLayout mForView(float aWidth, float aHeight);

    // The local point of an anchor, from the frame's centre, at depth `aZ`.
    engine::Vec3 mPoint(const stAnchor& aAnchor, float aZ = 0.0f) const;
    engine::Vec2 mSize(engine::Vec2 aDesign) const { return {aDesign.x * unit, aDesign.y * unit}; }
    float mLength(float aDesign) const { return aDesign * unit; }
    // A point below the frame (or above, or to a side) where a sliding panel waits out of view.
    engine::Vec3 mOffscreen(const engine::Vec3& aShowing, engine::Vec2 aDirection) const;

    // The row of a table with that name; the first row (and an ERROR line) when there is none,
    // so a layout mistake shows on screen rather than crashing.
    static const stWidgetLayout& mFind(std::span<const stWidgetLayout> aTable, std::string_view aName);

    float width = 5.625f;   // world units across
    float height = 10.0f;   // world units up
    float unit = 0.625f;    // world units per design unit
};
