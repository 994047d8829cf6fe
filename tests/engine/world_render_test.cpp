// The world pass keeps its list of drawables between frames: what it draws still follows
// the scene as nodes move, come and go, switch layers or turn off.
#include "engine/world_render.h"

#include <gtest/gtest.h>

#include "engine/headless/null_renderer.h"
#include "engine/runtime.h"

namespace {

using engine::headless::NullRenderer;
using Kind = engine::headless::RecordedWorldDraw::Kind;

class WorldRenderTest : public ::testing::Test {
protected:
    WorldRenderTest() {
        engine::RuntimeOptions options;
        options.echoLog = false;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        renderer_ = static_cast<NullRenderer*>(&runtime_->renderer());
        platform::MeshData triangle;
        triangle.vertices.resize(3);
        triangle.indices = {0, 1, 2};
        mesh_ = renderer_->createMesh(triangle);
        runtime_->scene().createNode("Eye")->addComponent<engine::Camera>()->cullingMask = 1u << 0;
    }
    // A mesh told apart by the red of its tint.
    engine::Node* mesh(float red) {
        engine::Node* n = runtime_->scene().createNode("Mesh");
        auto* m = n->addComponent<engine::MeshRenderer>();
        m->mesh = mesh_;
        m->color = {red, 0, 0, 1};
        return n;
    }
    // The reds of the meshes drawn in the last frame, in order.
    std::vector<float> drawn() {
        runtime_->step(1.0 / 60.0);
        std::vector<float> reds;
        for (const auto& d : renderer_->lastWorld()) {
            if (d.kind == Kind::Mesh) reds.push_back(d.mesh.tint.r);
        }
        return reds;
    }

    std::unique_ptr<engine::Runtime> runtime_;
    NullRenderer* renderer_ = nullptr;
    platform::MeshId mesh_ = platform::kNoMesh;
};

TEST_F(WorldRenderTest, DrawsFollowTheSceneFrameAfterFrame) {
    engine::Node* one = mesh(0.1f);
    engine::Node* two = mesh(0.2f);
    engine::Node* three = mesh(0.3f);
    struct Step {
        std::function<void()> change;
        std::vector<float> reds;
    };
    const std::vector<Step> steps = {
        {[] {}, {0.1f, 0.2f, 0.3f}},
        {[&] { one->setParent(three); }, {0.2f, 0.3f, 0.1f}},  // now three's child
        {[&] { three->setActive(false); }, {0.2f}},
        {[&] { three->setActive(true); }, {0.2f, 0.3f, 0.1f}},
        {[&] { two->setLayer(4); }, {0.3f, 0.1f}},  // a layer the camera does not show
        {[&] { two->setLayer(0); }, {0.2f, 0.3f, 0.1f}},
        {[&] { three->getComponent<engine::MeshRenderer>()->setEnabled(false); }, {0.2f, 0.1f}},
        {[&] { three->addComponent<engine::MeshRenderer>()->mesh = mesh_; }, {0.2f, 1.0f, 0.1f}},  // white
        {[&] { two->destroy(); }, {1.0f, 0.1f}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        EXPECT_EQ(drawn(), steps[i].reds) << "step " << i;
    }
}

}  // namespace
