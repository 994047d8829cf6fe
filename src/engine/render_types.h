// The value types of drawing that the game and the engine share: texture and mesh ids, the
// flat-shaded meshes built in code, screen quads and texts.
//
// Screen coordinates are normalised: (0, 0) is the bottom-left corner, (1, 1) the top-right.
// GUI depth: smaller depths are drawn in front.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

using MeshId = std::uint32_t;
inline constexpr MeshId kNoMesh = 0;

enum class TextAlign { Left, Center, Right };

// Which face a text is set in; Chinese and other missing glyphs fall back to a face that has them.
enum class TextFont { Display, Body };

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
    TextFont font = TextFont::Display;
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

}  // namespace engine
