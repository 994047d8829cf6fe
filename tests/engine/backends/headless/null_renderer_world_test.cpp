// The world pass as the headless renderer records it: cameras in order, what each shows,
// and the scene's bend and light.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backends/headless/null_renderer.h"
#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/trail_renderer.h"
#include "engine/world_bend.h"
#include "engine/world_light.h"
#include "engine/world_text.h"

namespace {

using engine::backends::headless::NullRenderer;
using Kind = engine::backends::headless::RecordedWorldDraw::Kind;

class WorldPass : public ::testing::Test {
protected:
    WorldPass() {
        engine::RuntimeOptions options;
        options.echoLog = false;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        renderer_ = static_cast<NullRenderer*>(&runtime_->renderer());
        engine::MeshData triangle;
        triangle.vertices.resize(3);
        triangle.indices = {0, 1, 2};
        mesh_ = renderer_->createMesh(triangle);
    }
    engine::Scene& scene() { return runtime_->scene(); }
    void step() { runtime_->step(1.0 / 60.0); }
    // A mesh told apart by the red of its tint.
    engine::Node* tintedMesh(float red) {
        engine::Node* n = scene().createNode("Mesh");
        auto* m = n->addComponent<engine::MeshRenderer>();
        m->mesh = mesh_;
        m->color = {red, 0, 0, 1};
        return n;
    }
    // The reds of the meshes drawn in the next frame, in order.
    std::vector<float> drawnReds() {
        step();
        std::vector<float> reds;
        for (const auto& d : renderer_->lastWorld()) {
            if (d.kind == Kind::Mesh) reds.push_back(d.mesh.tint.r);
        }
        return reds;
    }

    std::unique_ptr<engine::Runtime> runtime_;
    NullRenderer* renderer_ = nullptr;
    engine::MeshId mesh_ = engine::kNoMesh;
};

TEST_F(WorldPass, NoCameraDrawsNoWorld) {
    scene().createNode("Mesh")->addComponent<engine::MeshRenderer>()->mesh = mesh_;
    step();
    EXPECT_TRUE(renderer_->lastWorld().empty());
}

TEST_F(WorldPass, EveryKindReachesTheBackendOncePerCamera) {
    scene().createNode("Eye")->addComponent<engine::Camera>()->order = 2;
    scene().createNode("Second")->addComponent<engine::Camera>()->order = 1;
    scene().createNode("Mesh")->addComponent<engine::MeshRenderer>()->mesh = mesh_;
    scene().createNode("Sprite")->addComponent<engine::SpriteRenderer>();
    scene().createNode("Sign")->addComponent<engine::WorldText>()->text = "ROAD";
    auto* fountain = scene().createNode("Fountain")->addComponent<engine::ParticleSystem>();
    fountain->bursts = {{0.0f, 10}};
    engine::Node* comet = scene().createNode("Comet");
    comet->addComponent<engine::TrailRenderer>();
    // Hidden and inactive things stay out.
    auto* hidden = scene().createNode("Hidden")->addComponent<engine::MeshRenderer>();
    hidden->mesh = mesh_;
    hidden->visible = false;
    engine::Node* off = scene().createNode("Off");
    off->addComponent<engine::SpriteRenderer>();
    off->setActive(false);
    step();
    comet->transform().setLocalPosition({0, 0, 1});
    step();
    EXPECT_EQ(renderer_->count(Kind::Camera), 2);
    EXPECT_EQ(renderer_->count(Kind::Mesh), 2);
    EXPECT_EQ(renderer_->count(Kind::Sprite), 2);
    EXPECT_EQ(renderer_->count(Kind::WorldText), 2);
    EXPECT_EQ(renderer_->count(Kind::Triangles), 4);  // the trail and the particles, twice
    // Lower order first.
    ASSERT_FALSE(renderer_->lastWorld().empty());
    EXPECT_EQ(renderer_->lastWorld().front().camera.order, 1);
}

TEST_F(WorldPass, CullingMasksPickLayers) {
    auto* a = scene().createNode("A")->addComponent<engine::Camera>();
    auto* b = scene().createNode("B")->addComponent<engine::Camera>();
    a->cullingMask = 1u << 0;
    b->cullingMask = 1u << 3;
    b->order = 1;
    engine::Node* onThree = scene().createNode("Three");
    onThree->setLayer(3);
    onThree->addComponent<engine::MeshRenderer>()->mesh = mesh_;
    step();
    const auto& world = renderer_->lastWorld();
    ASSERT_EQ(world.size(), 3u);  // camera A, camera B, B's mesh
    EXPECT_EQ(world[0].kind, Kind::Camera);
    EXPECT_EQ(world[1].kind, Kind::Camera);
    EXPECT_EQ(world[2].kind, Kind::Mesh);
}

TEST_F(WorldPass, BendAndLightComeFromTheScene) {
    scene().createNode("Eye")->addComponent<engine::Camera>();
    auto* bend = scene().createNode("Bend")->addComponent<engine::WorldBend>();
    bend->values = {-4.0f, 5.0f};
    auto* light = scene().createNode("Light")->addComponent<engine::WorldLight>();
    light->lighting.fogEnd = 77.0f;
    step();
    EXPECT_EQ(renderer_->lastBend(), (engine::backends::BendValues{-4.0f, 5.0f}));
    EXPECT_EQ(renderer_->lastLighting().fogEnd, 77.0f);
    bend->values.horizontal = 8.0f;  // the shader's values follow the controller every frame
    step();
    EXPECT_EQ(renderer_->lastBend().horizontal, 8.0f);
}

TEST(NullRendererRecords, EachFrameShowsOnlyItsOwnDrawsWhateverCameBefore) {
    // The records are reused frame after frame: a busy frame, then quieter ones on the same
    // records, must read exactly as drawn.
    NullRenderer renderer;
    const std::string longText(100, 'x');  // past any room kept for a text
    renderer.beginFrame();
    renderer.drawWorldText({longText, {}, 1.0f, engine::Color::white(), engine::TextAlign::Center, 2});
    for (int i = 0; i < 600; ++i) renderer.drawMesh({static_cast<engine::MeshId>(i + 1), {}, engine::Color::white(), 1});
    engine::TextDraw label;
    label.text = longText;
    renderer.drawText(label);
    renderer.endFrame();
    ASSERT_EQ(renderer.lastWorld().size(), 601u);
    EXPECT_EQ(renderer.lastWorld().front().worldText.text, longText);
    EXPECT_EQ(renderer.lastWorld().back().mesh.mesh, 600u);
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    EXPECT_EQ(renderer.lastFrame().front().text.text, longText);

    renderer.beginFrame();
    renderer.drawWorldText({"ROAD", {}, 1.0f, engine::Color::white(), engine::TextAlign::Center, 3});
    renderer.drawQuad({});
    renderer.endFrame();
    ASSERT_EQ(renderer.lastWorld().size(), 1u);
    EXPECT_EQ(renderer.lastWorld().front().kind, Kind::WorldText);
    EXPECT_EQ(renderer.lastWorld().front().worldText.text, "ROAD");
    EXPECT_EQ(renderer.lastWorld().front().sortingLayer, 3);
    EXPECT_EQ(renderer.count(Kind::Mesh), 0);
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    EXPECT_EQ(renderer.lastFrame().front().kind, engine::backends::headless::RecordedDraw::Kind::Quad);
    EXPECT_TRUE(renderer.lastFrame().front().text.text.empty());

    // Back on the busy frame's records: a mesh where the long sign was carries nothing of it.
    renderer.beginFrame();
    renderer.drawMesh({7, {}, engine::Color::white(), 0});
    renderer.endFrame();
    ASSERT_EQ(renderer.lastWorld().size(), 1u);
    EXPECT_EQ(renderer.lastWorld().front().kind, Kind::Mesh);
    EXPECT_EQ(renderer.lastWorld().front().mesh.mesh, 7u);
    EXPECT_TRUE(renderer.lastWorld().front().worldText.text.empty());
    EXPECT_EQ(renderer.lastWorld().front().sortingLayer, 0);
    EXPECT_TRUE(renderer.lastFrame().empty());
}

TEST_F(WorldPass, DrawsFollowTheSceneFrameAfterFrame) {
    // The world pass keeps its list of drawables between frames: what it draws still follows
    // the scene as nodes move, come and go, switch layers or turn off.
    scene().createNode("Eye")->addComponent<engine::Camera>()->cullingMask = 1u << 0;
    engine::Node* one = tintedMesh(0.1f);
    engine::Node* two = tintedMesh(0.2f);
    engine::Node* three = tintedMesh(0.3f);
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
        EXPECT_EQ(drawnReds(), steps[i].reds) << "step " << i;
    }
}

}  // namespace
