#include "platform/scene.h"

#include <gtest/gtest.h>

TEST(Scene, Smoke) {
    engine::Scene scene;
    EXPECT_EQ(scene.nodeCount(), 0u);
}
