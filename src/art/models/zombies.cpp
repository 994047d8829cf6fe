#include "art/models/zombies.h"

#include <cmath>

#include "art/models/shapes.h"

namespace art {

using engine::Color;
using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
using shapes::Pose;

namespace {

// What sets one kind apart: proportions, stance and clothes.
struct Build {
    float hipHeight;
    float hipSpread;     // half the distance between the hip joints
    float legWidth;      // at the thigh
    float torsoHeight;
    Vec2 waist, chest;   // torso widths (x) and depths (z)
    float lean;          // forward lean of the torso, degrees
    float headSize;
    float neck;
    float armLength, armWidth;
    float reach;         // how far the arms swing up in front, degrees (0 hangs down)
    float armSplay;      // how far the arms open sideways, degrees
    float leadSplay;     // more for the right arm: the side it reaches towards as it comes in
    Color skin, shirt, trousers;
    int tatters;         // rags hanging off the shirt's hem
    bool bareShin;       // one trouser leg torn off at the knee
};

Build buildFor(ZombieKind kind, const Palette& p) {
    switch (kind) {
        case ZombieKind::Walker:
            return {0.96f, 0.17f, 0.22f, 0.82f, {0.5f, 0.3f}, {0.64f, 0.36f}, 10.0f, 0.35f, 0.07f,
                    0.86f, 0.15f, 75.0f, 6.0f, 0.0f, p.skinSickly, p.shirtOchre, p.trousersDark, 5, false};
        case ZombieKind::Big:
            return {0.95f, 0.26f, 0.34f, 0.95f, {0.84f, 0.54f}, {1.04f, 0.64f}, 8.0f, 0.38f, 0.06f,
                    0.98f, 0.27f, 35.0f, 4.0f, 0.0f, p.skinSickly, p.shirtRust, p.trousersDark, 4, false};
        case ZombieKind::Weak:
            return {0.94f, 0.13f, 0.17f, 0.64f, {0.38f, 0.24f}, {0.50f, 0.28f}, 4.0f, 0.32f, 0.07f,
                    0.76f, 0.13f, 80.0f, 4.0f, 0.0f, p.skinGrey, p.shirtBone, p.trousersOlive, 7, true};
        case ZombieKind::Lateral:
            return {0.74f, 0.2f, 0.22f, 0.78f, {0.5f, 0.34f}, {0.66f, 0.42f}, 42.0f, 0.34f, 0.04f,
                    0.96f, 0.17f, 30.0f, 12.0f, 38.0f, p.skinBruised, p.shirtDenim, p.trousersDark, 5, false};
    }
    return buildFor(ZombieKind::Weak, p);
}

// Rags: thin downward spikes along the front and back of the hem, uneven lengths.
void tatters(MeshData& mesh, const Build& b, const Color& color) {
    for (int i = 0; i < b.tatters; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(b.tatters);
        float x = (t - 0.5f) * b.waist.x * 0.9f;
        float length = 0.12f + 0.1f * static_cast<float>((i * 7) % 3);
        float z = (i % 2 == 0 ? -0.5f : 0.5f) * b.waist.y * 0.8f;
        shapes::cone(mesh, {{x, 0.02f, z}, shapes::aboutX(180.0f)}, 0.06f, length, 3, color, color);
    }
}

MeshData torso(const Build& b, const Palette& p) {
    MeshData m;
    // Built upright round the hips, then leant forward as a whole.
    float h = b.torsoHeight;
    shapes::box(m, {{0.0f, 0.06f, 0.0f}}, {b.waist.x * 1.02f, 0.16f, b.waist.y * 1.02f}, b.trousers);
    shapes::taperBox(m, {{0.0f, 0.1f + (h - 0.1f) * 0.5f, 0.0f}}, b.waist, b.chest, h - 0.1f, b.shirt);
    // A rip in the shirt: skin and a wound showing on the front.
    float front = -0.5f * (b.waist.y + b.chest.y) * 0.5f - 0.012f;
    shapes::box(m, {{b.chest.x * 0.16f, h * 0.45f, front}}, {b.chest.x * 0.34f, h * 0.3f, 0.03f}, b.skin);
    shapes::box(m, {{b.chest.x * 0.2f, h * 0.42f, front - 0.02f}}, {b.chest.x * 0.12f, h * 0.1f, 0.03f}, p.wound);
    // Shoulders: a collar of skin and, on the heavy ones, a hump of muscle.
    shapes::box(m, {{0.0f, h - 0.01f, 0.0f}}, {b.chest.x * 0.4f, 0.06f, b.chest.y * 0.6f}, b.skin);
    if (b.chest.x > 0.8f || b.lean > 20.0f) {
        shapes::bevelBox(m, {{0.0f, h * 0.8f, b.chest.y * 0.3f}}, {b.chest.x * 0.7f, h * 0.36f, b.chest.y * 0.6f}, 0.06f,
                         b.shirt);
    }
    tatters(m, b, b.shirt);
    MeshData leant;
    shapes::append(leant, m, {{}, shapes::aboutX(-b.lean)});
    return leant;
}

MeshData head(const Build& b, const Palette& p, ZombieKind kind) {
    MeshData m;
    float s = b.headSize;
    shapes::prism(m, {{0.0f, b.neck * 0.5f, 0.0f}}, s * 0.22f, b.neck + 0.04f, 5, b.skin, b.skin);
    float cy = b.neck + s * 0.5f;
    // Weak ones have long skulls, big ones a wide jaw.
    Vec3 skull = kind == ZombieKind::Big ? Vec3{s * 1.05f, s * 0.9f, s * 0.95f} : Vec3{s * 0.85f, s, s * 0.9f};
    shapes::bevelBox(m, {{0.0f, cy, 0.0f}}, skull, s * 0.12f, b.skin);
    float face = -skull.z * 0.5f - 0.005f;
    // Glowing eyes read from far down the road.
    for (float side : {-1.0f, 1.0f}) {
        shapes::box(m, {{side * skull.x * 0.22f, cy + s * 0.1f, face}}, {s * 0.18f, s * 0.1f, 0.03f}, p.eye);
    }
    shapes::box(m, {{0.0f, cy - s * 0.24f, face}}, {skull.x * 0.5f, s * 0.12f, 0.03f}, p.wound);
    // Patchy hair, pulled to one side.
    shapes::box(m, {{-skull.x * 0.12f, cy + skull.y * 0.5f + 0.02f, skull.z * 0.08f}},
                {skull.x * 0.7f, 0.05f, skull.z * 0.8f}, p.hair);
    return m;
}

MeshData arm(const Build& b, const Palette& p, float side) {
    MeshData m;
    float l = b.armLength, w = b.armWidth;
    // Down the -y axis from the shoulder: torn sleeve, bare forearm, hand.
    float sleeve = l * 0.42f;
    shapes::taperBox(m, {{0.0f, -sleeve * 0.5f, 0.0f}}, {w * 0.9f, w * 0.9f}, {w * 1.15f, w * 1.1f}, sleeve, b.shirt);
    float fore = l * 0.44f;
    shapes::taperBox(m, {{0.0f, -sleeve - fore * 0.5f + 0.01f, 0.0f}}, {w * 0.7f, w * 0.7f}, {w * 0.85f, w * 0.85f}, fore,
                     b.skin);
    shapes::bevelBox(m, {{0.0f, -l + l * 0.07f, 0.0f}}, {w * 1.05f, l * 0.16f, w * 0.7f}, w * 0.15f, b.skin);
    shapes::box(m, {{0.0f, -sleeve - fore * 0.4f, -w * 0.42f}}, {w * 0.4f, fore * 0.25f, 0.02f}, p.wound);
    MeshData out;
    float splay = b.armSplay + (side > 0.0f ? b.leadSplay : 0.0f);
    shapes::append(out, m, {{}, shapes::aboutZ(side * splay) * shapes::aboutX(b.reach)});
    return out;
}

MeshData leg(const Build& b, const Palette& p, float side, ZombieKind kind) {
    MeshData m;
    float h = b.hipHeight, w = b.legWidth;
    float bootHeight = 0.14f;
    float legLength = h - bootHeight;
    bool shin = b.bareShin && side > 0.0f;
    float cloth = shin ? legLength * 0.55f : legLength;
    shapes::taperBox(m, {{0.0f, -cloth * 0.5f, 0.0f}}, {w * 0.75f, w * 0.8f}, {w, w}, cloth, b.trousers);
    if (shin) {
        float bare = legLength - cloth + 0.01f;
        shapes::taperBox(m, {{0.0f, -cloth - bare * 0.5f + 0.005f, 0.0f}}, {w * 0.5f, w * 0.5f}, {w * 0.6f, w * 0.6f},
                         bare, b.skin);
    }
    // Boots stick out in front; big ones have big feet.
    float foot = kind == ZombieKind::Big ? 0.42f : 0.3f;
    shapes::bevelBox(m, {{0.0f, -h + bootHeight * 0.5f, -foot * 0.2f}}, {w * 1.05f, bootHeight, foot}, 0.03f, p.boot);
    return m;
}

}  // namespace

std::string_view zombieName(ZombieKind kind) {
    switch (kind) {
        case ZombieKind::Walker: return "walker";
        case ZombieKind::Big: return "big";
        case ZombieKind::Weak: return "weak";
        case ZombieKind::Lateral: return "lateral";
    }
    return "?";
}

PartModel zombie(ZombieKind kind, const Palette& palette) {
    Build b = buildFor(kind, palette);
    engine::Quat lean = shapes::aboutX(-b.lean);
    PartModel model;
    model.parts.push_back({"torso", torso(b, palette), {0.0f, b.hipHeight, 0.0f}, -1});
    model.parts.push_back({"head", head(b, palette, kind), lean.rotate({0.0f, b.torsoHeight - 0.02f, 0.0f}), 0});
    for (float side : {-1.0f, 1.0f}) {
        Vec3 shoulder{side * (b.chest.x * 0.5f + b.armWidth * 0.45f), b.torsoHeight - b.armWidth * 0.6f, 0.0f};
        model.parts.push_back({side < 0 ? "armL" : "armR", arm(b, palette, side), lean.rotate(shoulder), 0});
    }
    for (float side : {-1.0f, 1.0f}) {
        model.parts.push_back({side < 0 ? "legL" : "legR", leg(b, palette, side, kind),
                               {side * b.hipSpread, b.hipHeight, 0.0f}, -1});
    }
    return model;
}

}  // namespace art
