// The drawing backend: what a renderer (the null one, or the GL one with a window) is asked to
// do each frame. The world is drawn camera by camera, then the GUI elements, then the
// immediate quads. No GL call happens outside backends/gl/.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render_types.h"

namespace engine::backends {

// ---- The 3D world: drawn camera by camera before the GUI elements. ----

// One camera's view of the world for this frame.
struct CameraView {
    Mat4 view;        // world to GL camera space (x right, y up, looking down -z)
    Mat4 projection;  // camera space to clip space
    Vec3 position;    // in the world, for fog and the bend's depth
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // normalised part of the screen it draws into
    bool clearColor = true;
    Color background = Color::black();
    int order = 0;  // lower draws first
};

// The light and fog of the world: one directional light, linear fog.
struct WorldLighting {
    Vec3 lightDirection{-0.3f, -1.0f, 0.5f};  // the way the light travels
    Color lightColor{1.0f, 0.96f, 0.9f, 1.0f};
    Color ambient{0.35f, 0.35f, 0.42f, 1.0f};
    // A soft light from the eye: every face turned towards the camera gets some, so a dark or
    // turned-away face still shows its shape. Black: none.
    Color fillColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color fogColor{0.55f, 0.6f, 0.7f, 1.0f};
    float fogStart = 40.0f;
    float fogEnd = 140.0f;
};

// The world bend: every world vertex is pushed sideways (horizontal) and up or down
// (vertical) by its value times the square of its depth in front of the camera.
struct BendValues {
    float horizontal = 0.0f;
    float vertical = 0.0f;
    friend bool operator==(const BendValues&, const BendValues&) = default;
};
// Depth is in world units; at depth 100 a bend of 1 moves a vertex by this * 10000 units.
inline constexpr float kBendDepthScale = 0.0002f;

struct MeshDraw {
    MeshId mesh = kNoMesh;
    Mat4 model;
    Color tint = Color::white();
    int sortingLayer = 0;
};

// A flat textured quad in the world (sprites), centred on the model's origin in its x-y plane.
struct SpriteDraw {
    TextureId texture = kNoTexture;
    Mat4 model;
    Vec2 size{1.0f, 1.0f};
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color tint = Color::white();
    int sortingLayer = 0;
};

// Coloured, textured triangles already in world space (trails, particles).
struct WorldVertex {
    Vec3 position;
    Vec2 uv;
    Color color = Color::white();
};
struct WorldTriangles {
    TextureId texture = kNoTexture;  // none: plain colour
    std::vector<WorldVertex> vertices;  // three per triangle
    bool additive = false;
    int sortingLayer = 0;
};

// Text standing in the world, in the model's x-y plane; `height` is the line height in world units.
struct WorldTextDraw {
    std::string text;
    Mat4 model;
    float height = 1.0f;
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    int sortingLayer = 0;
};

// A backend: the null renderer, or the GL one with a window.
class Renderer {
public:
    virtual ~Renderer() = default;
    // kNoTexture and one WARNING line when the picture is missing.
    virtual TextureId loadTexture(std::string_view resourcePath) = 0;
    // `pixels` holds width * height RGBA values (0xAABBGGRR, as bytes R, G, B, A).
    virtual TextureId createTexture(int width, int height, std::span<const std::uint32_t> pixels) = 0;
    virtual void releaseTexture(TextureId texture) = 0;
    virtual MeshId createMesh(const MeshData& mesh) = 0;

    // Draws the perspective cameras at this part of the screen's resolution (1: full) and
    // scales their picture up; orthographic ones (the menus, the HUD) stay sharp. A backend
    // that cannot keeps drawing at full resolution.
    virtual void setRenderScale(float /*scale*/) {}
    virtual float renderScale() const { return 1.0f; }

    virtual void beginFrame() = 0;
    virtual void drawQuad(const QuadDraw& quad) = 0;
    virtual void drawText(const TextDraw& text) = 0;
    virtual void endFrame() = 0;

    // World drawing, between beginFrame and endFrame, before the GUI draws. A backend that
    // draws no world may ignore these.
    virtual void setLighting(const WorldLighting& /*lighting*/) {}
    virtual void setBend(const BendValues& /*bend*/) {}
    virtual void beginCamera(const CameraView& /*camera*/) {}
    virtual void drawMesh(const MeshDraw& /*mesh*/) {}
    virtual void drawSprite(const SpriteDraw& /*sprite*/) {}
    virtual void drawTriangles(const WorldTriangles& /*triangles*/) {}
    virtual void drawWorldText(const WorldTextDraw& /*text*/) {}
    virtual void endCamera() {}
    // Writes the last finished frame as a PNG file; false (and a WARNING) when it cannot.
    virtual bool capture(const std::string& /*pngPath*/) { return false; }
    // A picture `scale` times the screen's size (the store's pictures), of the next frame a
    // backend that can draw one that large; one without writes the last frame at its size.
    virtual bool captureLarge(const std::string& pngPath, int /*scale*/) { return capture(pngPath); }
};

Renderer& renderer();

}  // namespace engine::backends
