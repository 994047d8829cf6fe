#include "engine/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;

struct LetterboxCase {
    int width, height;
    Letterbox expected;
};

TEST(Letterbox, KeepsTheGameAspectCentred) {
    const float portrait = 540.0f / 960.0f;
    for (const LetterboxCase& c : {LetterboxCase{540, 960, {0, 0, 540, 960}},
                                   LetterboxCase{1080, 1920, {0, 0, 1080, 1920}},  // high-DPI: twice the pixels
                                   LetterboxCase{800, 600, {231, 0, 338, 600}},    // bars left and right
                                   LetterboxCase{540, 1200, {0, 120, 540, 960}},   // bars above and below
                                   LetterboxCase{1, 1, {0, 0, 1, 1}},
                                   LetterboxCase{0, 600, {0, 0, 0, 0}}}) {
        EXPECT_EQ(engine::fitLetterbox(c.width, c.height, portrait), c.expected) << c.width << "x" << c.height;
    }
    // No proportions to keep: nothing to draw into rather than a division by zero.
    EXPECT_EQ(engine::fitLetterbox(540, 960, 0.0f), Letterbox{});
    EXPECT_EQ(engine::fitLetterbox(540, 960, -1.0f), Letterbox{});
}

}  // namespace
