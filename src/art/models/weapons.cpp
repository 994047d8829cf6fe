#include "art/models/weapons.h"

#include "art/models/projectiles.h"
#include "art/models/shapes.h"

namespace art {

using engine::MeshData;
using engine::Vec3;

namespace {
const engine::Quat kAlongZ = shapes::aboutX(90.0f);  // +y onto +z

MeshData pistol(const Palette& p) {
    MeshData m;
    // Slide over the grip, a little forward of the hand.
    // A bright steel slide: the pistol is the one light gun.
    shapes::bevelBox(m, {{0.0f, 0.045f, 0.06f}}, {0.045f, 0.055f, 0.22f}, 0.008f, p.steel);
    shapes::box(m, {{0.0f, 0.01f, 0.07f}}, {0.04f, 0.03f, 0.18f}, p.steelDark);
    shapes::taperBox(m, {{0.0f, -0.04f, -0.02f}, shapes::aboutX(-15.0f)}, {0.036f, 0.06f}, {0.04f, 0.07f}, 0.11f, p.gunGrip);
    shapes::box(m, {{0.0f, -0.015f, 0.045f}}, {0.012f, 0.035f, 0.05f}, p.steelDark);  // trigger guard
    shapes::box(m, {{0.0f, 0.078f, 0.16f}}, {0.01f, 0.012f, 0.01f}, p.hazardYellow);  // front sight dot
    return m;
}

MeshData shotgun(const Palette& p) {
    MeshData m;
    // Sawn-off pump gun: twin tubes, a wooden pump, a short pistol grip.
    shapes::prism(m, {{0.0f, 0.06f, 0.24f}, kAlongZ}, 0.022f, 0.46f, 8, p.steelDark, p.steelDark);
    shapes::prism(m, {{0.0f, 0.018f, 0.2f}, kAlongZ}, 0.02f, 0.36f, 8, p.steelDark, p.steelDark);
    shapes::bevelBox(m, {{0.0f, 0.028f, 0.24f}}, {0.06f, 0.05f, 0.16f}, 0.01f, p.woodDark);
    shapes::bevelBox(m, {{0.0f, 0.04f, 0.0f}}, {0.06f, 0.08f, 0.17f}, 0.01f, p.steelDark);
    shapes::taperBox(m, {{0.0f, -0.04f, -0.04f}, shapes::aboutX(-25.0f)}, {0.04f, 0.06f}, {0.045f, 0.07f}, 0.11f, p.woodDark);
    shapes::box(m, {{0.0f, 0.005f, 0.02f}}, {0.012f, 0.03f, 0.05f}, p.steelDark);
    shapes::box(m, {{0.0f, 0.085f, 0.46f}}, {0.012f, 0.012f, 0.012f}, p.brass);  // bead sight
    shapes::box(m, {{0.0f, 0.045f, -0.086f}}, {0.036f, 0.036f, 0.004f}, p.gunMetal);  // back plate
    return m;
}

MeshData machineGun(const Palette& p) {
    MeshData m;
    // Big receiver, a vented shroud round the barrel, a green drum under it, carry handle on top.
    shapes::bevelBox(m, {{0.0f, 0.05f, 0.06f}}, {0.075f, 0.1f, 0.26f}, 0.012f, p.gunMetal);
    shapes::prism(m, {{0.0f, 0.06f, 0.35f}, kAlongZ}, 0.035f, 0.34f, 8, p.steelDark, p.gunMetal);
    for (int i = 0; i < 3; ++i) {
        shapes::prism(m, {{0.0f, 0.06f, 0.25f + 0.09f * static_cast<float>(i)}, kAlongZ}, 0.039f, 0.02f, 8, p.gunMetal,
                      p.gunMetal);
    }
    shapes::prism(m, {{0.0f, 0.06f, 0.55f}, kAlongZ}, 0.014f, 0.08f, 6, p.steelDark, p.steelDark);
    shapes::prism(m, {{0.0f, -0.06f, 0.12f}, shapes::aboutZ(90.0f)}, 0.07f, 0.06f, 10, p.machineGunAmmo, p.machineGunAmmo);
    shapes::box(m, {{0.0f, 0.125f, 0.06f}}, {0.02f, 0.02f, 0.14f}, p.steelDark);
    for (float z : {0.0f, 0.12f}) shapes::box(m, {{0.0f, 0.11f, z}}, {0.02f, 0.03f, 0.02f}, p.steelDark);
    shapes::taperBox(m, {{0.0f, -0.04f, -0.03f}, shapes::aboutX(-15.0f)}, {0.036f, 0.06f}, {0.04f, 0.07f}, 0.1f, p.gunGrip);
    // What the eye sees from behind: a rear sight over a back plate, a charging handle
    // and a brass ejection port on the right.
    shapes::box(m, {{0.0f, 0.06f, -0.071f}}, {0.04f, 0.04f, 0.01f}, p.steelDark);
    for (float x : {-0.018f, 0.018f}) shapes::box(m, {{x, 0.112f, -0.055f}}, {0.01f, 0.025f, 0.02f}, p.steel);
    shapes::box(m, {{0.045f, 0.07f, 0.02f}}, {0.02f, 0.015f, 0.03f}, p.steel);
    shapes::box(m, {{0.038f, 0.05f, 0.1f}}, {0.004f, 0.03f, 0.07f}, p.brass);
    return m;
}

MeshData grenadeInHand(const Palette& p) {
    MeshData m;
    // Held up in the palm, fingers round the front of it, lever pinned under the thumb.
    shapes::append(m, grenade(p), {{0.0f, 0.06f, 0.04f}, {}});
    for (int i = 0; i < 3; ++i) {
        float y = 0.02f + 0.04f * static_cast<float>(i);
        shapes::bevelBox(m, {{0.02f, y, -0.03f}}, {0.09f, 0.03f, 0.04f}, 0.006f, p.glove);
    }
    shapes::bevelBox(m, {{0.0f, -0.02f, 0.0f}}, {0.09f, 0.06f, 0.1f}, 0.01f, p.glove);
    return m;
}

// A limb segment along y from its pivot towards `to`, tapered, in one colour.
MeshData limb(const Vec3& to, float startWidth, float endWidth, const engine::Color& color) {
    MeshData part;
    float length = to.length();
    shapes::taperBox(part, {{0.0f, length * 0.5f, 0.0f}}, {startWidth, startWidth}, {endWidth, endWidth}, length, color);
    MeshData out;
    shapes::append(out, part, {{}, shapes::turnYTo(to)});
    return out;
}
}  // namespace

std::string_view gunName(Gun gun) {
    switch (gun) {
        case Gun::Pistol: return "pistol";
        case Gun::Shotgun: return "shotgun";
        case Gun::MachineGun: return "machine gun";
        case Gun::Grenade: return "grenade";
    }
    return "?";
}

MeshData heldGun(Gun gun, const Palette& palette) {
    switch (gun) {
        case Gun::Pistol: return pistol(palette);
        case Gun::Shotgun: return shotgun(palette);
        case Gun::MachineGun: return machineGun(palette);
        case Gun::Grenade: return grenadeInHand(palette);
    }
    return {};
}

engine::Vec3 muzzleOf(Gun gun) {
    switch (gun) {
        case Gun::Pistol: return {0.0f, 0.045f, 0.17f};
        case Gun::Shotgun: return {0.0f, 0.06f, 0.47f};
        case Gun::MachineGun: return {0.0f, 0.06f, 0.59f};
        case Gun::Grenade: return {0.0f, 0.06f, 0.1f};
    }
    return {};
}

PartModel armRig(Side side, const Palette& p) {
    float s = side == Side::Right ? 1.0f : -1.0f;
    auto mirror = [s](Vec3 v) { return Vec3{v.x * s, v.y, v.z}; };
    Vec3 shoulder = mirror({0.3f, -0.6f, 0.25f});
    Vec3 elbow = mirror({0.25f, -0.45f, 0.5f});
    Vec3 wrist = mirror({kGripInView.x, kGripInView.y - 0.06f, kGripInView.z - 0.07f});
    PartModel model;
    model.parts.push_back({"upperArm", limb(elbow - shoulder, 0.12f, 0.1f, p.sleeve), shoulder, -1});
    model.parts.push_back({"forearm", limb(wrist - elbow, 0.09f, 0.075f, p.sleeve), elbow - shoulder, 0});
    // A gloved fist closed round the grip, reaching forward from the wrist.
    MeshData hand;
    shapes::bevelBox(hand, {{0.0f, 0.035f, 0.05f}}, {0.08f, 0.09f, 0.1f}, 0.015f, p.glove);
    shapes::box(hand, {{-s * 0.035f, 0.07f, 0.07f}}, {0.03f, 0.03f, 0.06f}, p.glove);  // thumb
    model.parts.push_back({"hand", std::move(hand), wrist - elbow, 1});
    return model;
}

}  // namespace art
