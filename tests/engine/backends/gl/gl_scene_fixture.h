// A real window with the GL renderer behind a runtime: build a scene, step, look at the picture.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/gl/picture_support.h"
#include "engine/backends/sdl/window.h"
#include "engine/runtime.h"

namespace picture {

class GlSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps `frames` fixed frames and returns the last one's picture.
    Picture frames(int frames);
    // One fixed frame drawn into the back buffer, not shown yet: read it, then swap().
    // `readEvents` false leaves the window's events alone: on a display shared with other
    // tests' windows, focus comes and goes (and with it every held key).
    void drawFrame(bool readEvents = true);
    void swap() { window_->swap(); }
    engine::Scene& scene() { return runtime_->scene(); }
    engine::Runtime& runtime() { return *runtime_; }
    engine::backends::gl::GlRenderer& gl() { return *gl_; }

    ScratchFolder folder_;
    std::unique_ptr<engine::backends::sdl::Window> window_;  // outlives the runtime: its context holds the textures
    engine::backends::gl::GlRenderer* gl_ = nullptr;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace picture
