// Draws the desktop icon from the game's own walker zombie: head and shoulders, arms reaching
// out at the player, against the dusk sky of the splash, on a rounded tile. A small software
// rasteriser lights the model's flat faces as the game's mesh shader does, so the icon is built
// without a display or a GPU. Each size is drawn on its own, supersampled, so small icons stay
// crisp rather than being shrunk from a big one.
//
// Usage: icon FOLDER NAME SIZE...   writes FOLDER/SIZExSIZE/apps/NAME.png (the hicolor layout)
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "art/models/palette.h"
#include "art/models/zombies.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using engine::Color;
using engine::Vec3;

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The splash's sky, so the icon and the boot read as one game.
constexpr Rgba kSkyTop{0.10f, 0.07f, 0.20f, 1.0f};
constexpr Rgba kSkyLow{0.85f, 0.38f, 0.20f, 1.0f};
constexpr Rgba kSun{0.98f, 0.72f, 0.35f, 1.0f};
constexpr Rgba kRim{0.04f, 0.03f, 0.06f, 1.0f};

// The model sheet's light: low sun from the front left, above.
const Vec3 kLightDirection = Vec3{0.55f, -0.75f, 0.45f}.normalized();
constexpr Color kLightColor{1.0f, 0.9f, 0.78f, 1.0f};
constexpr Color kAmbient{0.42f, 0.4f, 0.48f, 1.0f};

// Eye and aim in the model's space: in front of the zombie (it faces -z), a little to its
// left and below its eyes, so the reaching hands loom and the head looks down at the player.
const Vec3 kEye{-0.5f, 1.9f, -1.95f};
const Vec3 kAim{0.02f, 1.78f, 0.0f};
constexpr float kFieldOfView = 40.0f;  // degrees, vertical

struct Camera {
    Vec3 eye, right, up, forward;
    float focal;  // 1 / tan(half the field of view)
};

Camera camera() {
    Camera c;
    c.eye = kEye;
    c.forward = (kAim - kEye).normalized();
    c.right = engine::cross(Vec3{0.0f, 1.0f, 0.0f}, c.forward).normalized();
    c.up = engine::cross(c.forward, c.right);
    c.focal = 1.0f / std::tan(kFieldOfView * 0.5f * 3.14159265f / 180.0f);
    return c;
}

// How much of a pixel lies in the tile's rounded square, 0 outside to 1 inside, for a point in
// pixels of a canvas `size` wide; `inset` pulls the square in (for the rim).
float inTile(float x, float y, float size, float inset) {
    const float margin = size * 0.03f + inset, radius = size * 0.2f - inset;
    const float half = size * 0.5f - margin;
    const float qx = std::fabs(x - size * 0.5f) - (half - radius), qy = std::fabs(y - size * 0.5f) - (half - radius);
    // Signed distance to the rounded square's edge, negative inside.
    const float distance = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

class Canvas {
public:
    explicit Canvas(int size) : size_(size), colour_(static_cast<std::size_t>(size) * size), depth_(colour_.size(), 0.0f) {}

    void background() {
        const float s = static_cast<float>(size_);
        const Vec3 sun{s * 0.5f, s * 0.3f, 0.0f};
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const float t = py / s;
                Rgba sky = mix(kSkyTop, kSkyLow, std::clamp(t * 1.3f, 0.0f, 1.0f));
                // The sun sets behind the head, with a soft glow round it.
                const float d = std::hypot(px - sun.x, py - sun.y) / s;
                sky = mix(sky, kSun, std::clamp((0.36f - d) * 6.0f, 0.0f, 1.0f) * 0.85f);
                sky = mix(sky, kSun, std::clamp((0.26f - d) * s, 0.0f, 1.0f));
                Rgba p = mix(kRim, sky, inTile(px, py, s, s * 0.025f));
                p.a = inTile(px, py, s, 0.0f);
                colour_[index(x, y)] = p;
            }
        }
    }

    // One triangle, already projected: x, y in pixels, z the inverse depth (larger is nearer).
    void triangle(const Vec3 (&v)[3], Rgba c) {
        const float area = edge(v[0], v[1], v[2].x, v[2].y);
        if (std::fabs(area) < 1e-9f) return;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({v[0].x, v[1].x, v[2].x}))));
        const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max({v[0].x, v[1].x, v[2].x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({v[0].y, v[1].y, v[2].y}))));
        const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max({v[0].y, v[1].y, v[2].y}))));
        const float s = static_cast<float>(size_);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const float w0 = edge(v[1], v[2], px, py) / area, w1 = edge(v[2], v[0], px, py) / area;
                const float w2 = 1.0f - w0 - w1;
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                const float z = w0 * v[0].z + w1 * v[1].z + w2 * v[2].z;
                // Inside the tile's rim only: the model is part of the picture, not pasted on.
                if (inTile(px, py, s, s * 0.025f) < 0.5f || z <= depth_[index(x, y)]) continue;
                depth_[index(x, y)] = z;
                colour_[index(x, y)] = {c.r, c.g, c.b, 1.0f};
            }
        }
    }

    // Averages `factor` × `factor` blocks into one pixel, colour weighted by coverage.
    std::vector<std::uint8_t> shrunk(int factor) const {
        const int out = size_ / factor;
        std::vector<std::uint8_t> bytes;
        bytes.reserve(static_cast<std::size_t>(out) * out * 4);
        for (int y = 0; y < out; ++y) {
            for (int x = 0; x < out; ++x) {
                Rgba sum;
                for (int sy = 0; sy < factor; ++sy) {
                    for (int sx = 0; sx < factor; ++sx) {
                        const Rgba& p = colour_[index(x * factor + sx, y * factor + sy)];
                        sum = {sum.r + p.r * p.a, sum.g + p.g * p.a, sum.b + p.b * p.a, sum.a + p.a};
                    }
                }
                const float alpha = sum.a / static_cast<float>(factor * factor);
                const float weight = sum.a > 0.0f ? 1.0f / sum.a : 0.0f;
                for (float v : {sum.r * weight, sum.g * weight, sum.b * weight, alpha}) {
                    bytes.push_back(static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f));
                }
            }
        }
        return bytes;
    }

private:
    static float edge(const Vec3& a, const Vec3& b, float x, float y) {
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * size_ + static_cast<std::size_t>(x); }

    int size_;
    std::vector<Rgba> colour_;
    std::vector<float> depth_;
};

// The zombie, face by face, lit and seen from the icon's camera.
void drawZombie(Canvas& canvas, int size) {
    const engine::MeshData mesh = art::zombie(art::ZombieKind::Walker, art::duskRoad()).assembled();
    const Camera cam = camera();
    const float half = static_cast<float>(size) * 0.5f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const engine::MeshVertex* corner[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                               &mesh.vertices[mesh.indices[i + 2]]};
        // Faces carry their own normal: drop those turned away, as the renderer does.
        const Vec3 normal = corner[0]->normal.normalized();
        const Vec3 middle = (corner[0]->position + corner[1]->position + corner[2]->position) * (1.0f / 3.0f);
        if (engine::dot(normal, middle - cam.eye) >= 0.0f) continue;
        Vec3 projected[3];
        bool visible = true;
        for (int k = 0; k < 3; ++k) {
            const Vec3 d = corner[k]->position - cam.eye;
            const float depth = engine::dot(d, cam.forward);
            if (depth < 0.1f) visible = false;
            const float inverse = 1.0f / std::max(depth, 0.1f);
            projected[k] = {half + engine::dot(d, cam.right) * inverse * cam.focal * half,
                            half - engine::dot(d, cam.up) * inverse * cam.focal * half, inverse};
        }
        if (!visible) continue;
        const float lit = std::max(0.0f, -engine::dot(normal, kLightDirection));
        const Color& c = corner[0]->color;
        canvas.triangle(projected, {c.r * (kAmbient.r + kLightColor.r * lit), c.g * (kAmbient.g + kLightColor.g * lit),
                                    c.b * (kAmbient.b + kLightColor.b * lit), 1.0f});
    }
}

bool writeIcon(const std::filesystem::path& folder, const std::string& name, int size) {
    // Small icons get more samples per pixel: every pixel counts there.
    const int factor = size <= 32 ? 8 : 4;
    Canvas canvas(size * factor);
    canvas.background();
    drawZombie(canvas, size * factor);
    const std::vector<std::uint8_t> rgba = canvas.shrunk(factor);
    const std::string side = std::to_string(size);
    const std::filesystem::path dir = folder / (side + "x" + side) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string file = (dir / (name + ".png")).string();
    if (ec || !stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4)) {
        std::fprintf(stderr, "icon: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon FOLDER NAME SIZE...\n");
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (error != std::errc{} || end != text.data() + text.size() || size < 16 || size > 1024) {
            std::fprintf(stderr, "icon: %s is not a size from 16 to 1024\n", argv[i]);
            return 2;
        }
        if (!writeIcon(argv[1], argv[2], size)) return 1;
    }
    return 0;
}
