// Formatting, word wrap, point-in-rect and the save path.
#include "core/aux_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "test_support.h"

namespace {

TEST(AuxFunctions, FormatValueGroupsThousands) {
    struct Case {
        long long value;
        const char* expected;
    };
    // The last row is the smallest 64-bit value, which cannot be negated without overflow. It is
    // written as a subtraction because its digits alone do not fit a long long.
    for (const Case& c : std::vector<Case>{{0, "0"},
                                           {999, "999"},
                                           {1000, "1,000"},
                                           {1234567, "1,234,567"},
                                           {-1234, "-1,234"},
                                           {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(clAuxFunctions::mFormatValue(c.value), c.expected) << c.value;
    }
}

TEST(AuxFunctions, WordWrapTable) {
    struct Case {
        int width;
        const char* text;
        const char* wrapped;
        const char* wrappedNoReturn;
    };
    // A space stays at the end of its line and counts towards the width, so "aaa " fills a width
    // of 4. A word longer than the width is left whole. The second form drops the return that ends
    // each paragraph, not just the last one: "cd" and "ef" on either side of the text's own line
    // break come out joined as "cdef".
    for (const Case& c : std::vector<Case>{
             {4, "aaa bbb ccc", "aaa \nbbb \nccc\n", "aaa \nbbb \nccc"},
             {4, "abcdefghijklmnopqrst", "abcdefghijklmnopqrst\n", "abcdefghijklmnopqrst"},
             {10, "short", "short\n", "short"},
             {4, "ab cd\nef gh", "ab \ncd\nef \ngh\n", "ab \ncdef \ngh"},
             {3, "aa bb ", "aa \nbb \n", "aa \nbb "},
             {4, "", "\n", ""},
         }) {
        EXPECT_EQ(clAuxFunctions::mBoxStringAtCharCount(c.width, c.text), c.wrapped) << c.text;
        EXPECT_EQ(clAuxFunctions::mBoxStringAtCharCountNoReturnAtTheEnd(c.width, c.text), c.wrappedNoReturn) << c.text;
    }
}

TEST(GeoFunctions, PointInRectIsStrict) {
    engine::Rect rect{0, 0, 10, 5};
    struct Case {
        engine::Vec2 point;
        bool inside;
    };
    // Points on any of the four edges count as outside, so two rectangles sharing an edge never
    // both claim a point on it.
    for (const Case& c : std::vector<Case>{{{5, 2}, true},
                                           {{0, 2}, false},
                                           {{10, 2}, false},
                                           {{5, 0}, false},
                                           {{5, 5}, false},
                                           {{0.001f, 4.999f}, true},
                                           {{-1, 2}, false}}) {
        EXPECT_EQ(clGeoFunctions::mPointInRect(c.point, rect), c.inside) << c.point.x << "," << c.point.y;
    }
}

class SavePathTest : public test::RuntimeTest {};

TEST_F(SavePathTest, SavePathIsTheSaveFolderWithSlash) {
    std::string path = clAuxFunctions::mGetApplicationSavePath();
    // The closing slash is part of the result, so a file name can be appended directly.
    EXPECT_EQ(path, saveFolder_.path() + "/");
    EXPECT_FALSE(clAuxFunctions::mIsMobile());
}

TEST(AuxFunctions, RoundHalfToEvenTable) {
    struct Case {
        double value;
        int expected;
    };
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2. Values beyond
    // the range of int stop at its limits, and NaN gives 0, so no input reaches an undefined
    // conversion.
    for (const Case& c : std::vector<Case>{{0.0, 0},   {0.4, 0},    {0.5, 0},   {0.6, 1},   {1.5, 2},  {2.5, 2},
                                           {2.2, 2},   {3.5, 4},    {-0.5, 0},  {-1.5, -2}, {-2.5, -2}, {-2.6, -3},
                                           {1e12, 2147483647}, {-1e12, -2147483647 - 1}, {std::nan(""), 0}}) {
        EXPECT_EQ(clAuxFunctions::mRoundHalfToEven(c.value), c.expected) << c.value;
    }
}

}  // namespace
