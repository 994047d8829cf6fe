// A real window with the GL renderer behind a runtime: build a scene, step, look at the picture.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/gl/gl_renderer.h"
#include "engine/gl/picture_support.h"
#include "engine/runtime.h"
#include "engine/sdl/window.h"

namespace picture {

class GlSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps `frames` fixed frames and returns the last one's picture.
    Picture frames(int frames);
    engine::Scene& scene() { return runtime_->scene(); }
    engine::Runtime& runtime() { return *runtime_; }
    engine::gl::GlRenderer& gl() { return *gl_; }

    ScratchFolder folder_;
    std::unique_ptr<engine::sdl::Window> window_;  // outlives the runtime: its context holds the textures
    engine::gl::GlRenderer* gl_ = nullptr;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace picture
