// A screen's (or popup's, or card's) layout table bound to the frame it is built for, so a
// builder asks for a widget's place and size by its row's name alone.
#pragma once

#include <span>
#include <string_view>

#include "engine/math.h"
#include "ui/menu_layout.h"

class clLayoutBinding {
public:
    explicit clLayoutBinding(std::span<const stWidgetLayout> aTable, const clMenuLayout& aFrame = clMenuLayout::mCurrent())
        : pTable(aTable), pFrame(aFrame) {}

    // The row of that name (the first, and an ERROR line, when there is none).
    const stWidgetLayout& mRow(std::string_view aName) const { return clMenuLayout::mFind(pTable, aName); }
    // The row's place in the frame, at depth `aZ`.
    engine::Vec3 mAt(std::string_view aName, float aZ = 0.0f) const;
    // The row's place moved by `aBy` design units (rows repeated down a list).
    engine::Vec3 mAtOffset(std::string_view aName, engine::Vec2 aBy, float aZ = 0.0f) const;
    // The row's offset alone, from the middle of the node it hangs on (a part within a card).
    engine::Vec3 mIn(std::string_view aName, float aZ = 0.0f) const;
    engine::Vec2 mSize(std::string_view aName) const { return pFrame.mSize(mRow(aName).size); }
    float mLength(float aDesign) const { return pFrame.mLength(aDesign); }
    const clMenuLayout& mFrame() const { return pFrame; }

private:
    std::span<const stWidgetLayout> pTable;
    clMenuLayout pFrame;
};
