// The OpenGL ES 3.0 renderer: the world camera by camera (instanced flat-shaded meshes with
// one directional light, fog and the world bend; sprites, world text, trails and particles as
// textured triangles), then GUI pictures and texts, then the immediate quads.
// It puts together the parts that each do one job: the textures and meshes (GlResources), the
// frame's clear (FrameClear), the world pass with its mesh merger (WorldPass, MeshMerger), the
// GUI pass (GuiPass) and screenshots (captureViewport).
// Limits: needs a current GL ES 3.0 context (the window's); opaque meshes only, small ones taken
// as closed (a face turned away is hidden by one turned towards the eye); no shadows.
// Depends on: OpenGL ES 3.0, stb (pictures and text), the asset folder.
#pragma once

#include <optional>
#include <string>

#include "engine/backends/gl/gl_capture.h"

#include "engine/backends/gl/gl_frame.h"
#include "engine/backends/gl/gl_frame_clear.h"
#include "engine/backends/gl/gl_gui_pass.h"
#include "engine/backends/gl/gl_offscreen.h"
#include "engine/backends/gl/gl_resources.h"
#include "engine/backends/gl/gl_world_pass.h"
#include "engine/backends/gl/text_atlas.h"
#include "engine/backends/renderer.h"

namespace engine::backends::gl {

class GlRenderer final : public engine::backends::Renderer {
public:
    using PixelRect = gl::PixelRect;

    // Builds programs and buffers in the current context; check ok() after. It is made before
    // the runtime that will hold it, so problem() rather than the log tells why it is not ok.
    GlRenderer();
    ~GlRenderer() override;
    bool ok() const { return ok_; }
    const std::string& problem() const { return problem_; }

    void setViewport(const Viewport& viewport) { viewport_ = viewport; }

    engine::TextureId loadTexture(std::string_view resourcePath) override;
    engine::TextureId createTexture(int width, int height, std::span<const std::uint32_t> pixels) override;
    void releaseTexture(engine::TextureId texture) override;
    engine::MeshId createMesh(const engine::MeshData& mesh) override;

    void setRenderScale(float scale) override;
    float renderScale() const override { return renderScale_; }

    void beginFrame() override;
    void drawQuad(const engine::QuadDraw& quad) override;
    void drawText(const engine::TextDraw& text) override;
    void endFrame() override;

    void setLighting(const engine::backends::WorldLighting& lighting) override { lighting_ = lighting; }
    void setBend(const engine::backends::BendValues& bend) override { bend_ = bend; }
    void beginCamera(const engine::backends::CameraView& camera) override;
    void drawMesh(const engine::backends::MeshDraw& mesh) override;
    void drawSprite(const engine::backends::SpriteDraw& sprite) override;
    void drawTriangles(const engine::backends::WorldTriangles& triangles) override;
    void drawWorldText(const engine::backends::WorldTextDraw& text) override;
    void endCamera() override;

    // Reads the game's part of the back buffer (call after endFrame, before the swap).
    bool capture(const std::string& pngPath) override;
    // The next frame is drawn `scale` times larger offscreen and written to `pngPath` when it
    // ends (the window shows it as usual); true when asked for.
    bool captureLarge(const std::string& pngPath, int scale) override;
    // Clears the drawable without drawing anything (the empty frame of the benchmark).
    void clearOnly();
    const FrameStats& lastFrameStats() const { return lastStats_; }

private:
    void startFrame();
    // The text atlas, opened on first use; null when it cannot open.
    TextAtlas* text();
    // A perspective camera at the reduced resolution: into the offscreen picture.
    bool drawScaled(const engine::backends::CameraView& camera);
    // The offscreen picture, when drawn this frame, scaled up onto the screen.
    void showScaled();

    bool ok_ = false;
    std::string problem_;
    Viewport viewport_;
    FrameStats stats_;
    FrameStats lastStats_;
    TextAtlas text_;
    bool textTried_ = false;
    engine::backends::WorldLighting lighting_;
    engine::backends::BendValues bend_;
    bool inCamera_ = false;
    int cameraIndex_ = 0;  // this camera's place in the frame
    float renderScale_ = 1.0f;
    bool scaledDrawn_ = false;  // the offscreen picture holds this frame's cameras so far
    Offscreen offscreen_;

    // A larger picture asked for the next frame, and the window's viewport while it is drawn.
    struct PendingLarge {
        std::string path;
        int scale = 1;
    };
    std::optional<PendingLarge> pendingLarge_;
    LargeFrame large_;
    Viewport windowViewport_;
    bool drawingLarge_ = false;

    // Built in this order: the passes draw the resources' textures and meshes.
    GlResources resources_;
    FrameClear clear_;
    GuiPass gui_;
    WorldPass world_;
};

}  // namespace engine::backends::gl
