// What the game may ask of drawing: textures, screen-space pictures and texts (GUI elements),
// mesh renderers, and an immediate quad pass drawn after the scene (fades, debug overlay).
//
// Screen coordinates are normalised: (0, 0) is the bottom-left corner, (1, 1) the top-right.
// GUI depth: smaller depths are drawn in front. The immediate pass is drawn over every GUI
// element, its quads in depth order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace platform {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

using MeshId = std::uint32_t;
inline constexpr MeshId kNoMesh = 0;

enum class TextAlign { Left, Center, Right };

struct QuadDraw {
    Rect screenRect;  // normalised
    TextureId texture = kNoTexture;
    Color tint = Color::white();
    int depth = 0;
};

struct TextDraw {
    std::string text;  // UTF-8, "\n" breaks lines
    Vec2 position;     // normalised anchor
    float height = 0.05f;  // line height as a fraction of the screen height
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    int depth = 0;
};

// A low-poly, flat-shaded mesh with vertex colours, built in code (src/art/).
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color = Color::white();
};
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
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
    virtual void releaseMesh(MeshId mesh) = 0;

    virtual void beginFrame() = 0;
    virtual void drawQuad(const QuadDraw& quad) = 0;
    virtual void drawText(const TextDraw& text) = 0;
    virtual void endFrame() = 0;
};

// Something that draws in the immediate pass (after the scene and its GUI elements).
class ImmediatePass {
public:
    virtual ~ImmediatePass() = default;
    // Submits quads; the engine sorts them by depth before they reach the backend.
    virtual void drawImmediate(std::vector<QuadDraw>& out) = 0;
};

Renderer& renderer();
void addImmediatePass(ImmediatePass* pass);
void removeImmediatePass(ImmediatePass* pass);

}  // namespace platform

namespace engine {

// A picture on the screen: centred at `position`, `scale` of the screen's width and height.
class GuiPicture : public Component {
public:
    platform::TextureId texture = platform::kNoTexture;
    platform::Vec2 position{0.5f, 0.5f};
    platform::Vec2 scale{1.0f, 1.0f};
    platform::Color color = platform::Color::white();
    int depth = 0;
    bool visible = true;
};

// A text on the screen, anchored at `position`.
class GuiText : public Component {
public:
    std::string text;
    platform::Vec2 position{0.5f, 0.5f};
    // x, y of the node's scale as authored; y sets the line height (fraction of the screen).
    platform::Vec2 scale{0.05f, 0.05f};
    platform::Color color = platform::Color::white();
    platform::TextAlign align = platform::TextAlign::Center;
    int depth = 0;
    bool visible = true;
};

// Draws a mesh with the node's world transform.
class MeshRenderer : public Component {
public:
    platform::MeshId mesh = platform::kNoMesh;
    platform::Color color = platform::Color::white();
    int sortingLayer = 0;
    bool visible = true;
};

}  // namespace engine
