// A layout table bound to a frame: each widget's place (anchored in the frame, moved in design
// units), its place within the node it hangs on, and its size, by the row's name.
#include "ui/layout_binding.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

constexpr stWidgetLayout kRows[] = {
    {"Middle", {0.5f, 0.5f, 0.0f, 0.0f}, {2.0f, 1.0f}},
    {"TopRight", {1.0f, 1.0f, -1.5f, -0.5f}, {3.0f, 0.5f}},
    {"Part", {0.5f, 0.0f, 0.75f, -0.25f}, {1.0f, 1.0f}},
};

class LayoutBindingTest : public test::RuntimeTest {
protected:
    // Twice as wide as the design frame: a design unit is one world unit, the width gains margin.
    const clLayoutBinding layout{kRows, clMenuLayout::mForView(18.0f, 16.0f)};
};

TEST_F(LayoutBindingTest, PlacesAndSizesComeFromTheRowAndTheFrame) {
    struct Case {
        const char* row;
        engine::Vec3 at, offset, in;
        engine::Vec2 size;
    };
    for (const Case& c : {
             Case{"Middle", {0.0f, 0.0f, 0.1f}, {1.0f, -2.0f, 0.1f}, {0.0f, 0.0f, 0.1f}, {2.0f, 1.0f}},
             // The edges follow the frame's edges: 9 across and 8 up from the middle.
             Case{"TopRight", {7.5f, 7.5f, 0.1f}, {8.5f, 5.5f, 0.1f}, {-1.5f, -0.5f, 0.1f}, {3.0f, 0.5f}},
             Case{"Part", {0.75f, -8.25f, 0.1f}, {1.75f, -10.25f, 0.1f}, {0.75f, -0.25f, 0.1f}, {1.0f, 1.0f}},
         }) {
        EXPECT_EQ(layout.mAt(c.row, 0.1f), c.at) << c.row;
        EXPECT_EQ(layout.mAtOffset(c.row, {1.0f, -2.0f}, 0.1f), c.offset) << c.row;
        EXPECT_EQ(layout.mIn(c.row, 0.1f), c.in) << c.row;
        EXPECT_EQ(layout.mSize(c.row), c.size) << c.row;
    }
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(LayoutBindingTest, AMissingRowShowsAsTheFirstAndIsLogged) {
    EXPECT_EQ(layout.mAt("Nothing"), layout.mAt("Middle"));
    EXPECT_EQ(layout.mSize("Nothing"), layout.mSize("Middle"));
    EXPECT_EQ(log().errorCount(), 2);
}

}  // namespace
