// The banner's cover: moved up once on a tall-notch phone, left alone elsewhere; either way
// it stops looking after its first chance.
#include "ui/ads_cover.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/scene.h"
#include "test_support.h"
#include "ui/menu_camera.h"

namespace {

class AdsCoverTest : public test::RuntimeTest {
protected:
    ~AdsCoverTest() override { clMenuCamera::isIphoneX = false; }
    clAdsCover* make() {
        engine::Node* node = scene().createNode("Cover");
        cover_ = scene().createNode("Strip", node);
        cover_->transform().setLocalPosition({0.0f, 2.0f, 0.0f});
        auto* c = node->addComponent<clAdsCover>();
        c->adsCover = cover_->ref();
        return c;
    }
    engine::Node* cover_ = nullptr;
};

TEST_F(AdsCoverTest, ATallNotchMovesTheCoverOnce) {
    clMenuCamera::isIphoneX = true;
    clAdsCover* c = make();
    steps(10);
    EXPECT_FLOAT_EQ(cover_->transform().localPosition().y, 1.25f);
    EXPECT_FALSE(c->enabled());
}

TEST_F(AdsCoverTest, ElsewhereNothingMovesAndItStopsAfterTwoSeconds) {
    clMenuCamera::isIphoneX = false;
    clAdsCover* c = make();
    steps(110);
    EXPECT_TRUE(c->enabled());
    steps(20);
    EXPECT_FALSE(c->enabled());
    clMenuCamera::isIphoneX = true;  // too late: it no longer looks
    steps(5);
    EXPECT_FLOAT_EQ(cover_->transform().localPosition().y, 2.0f);
}

}  // namespace
