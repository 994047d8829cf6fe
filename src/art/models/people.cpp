/*
 * Turns a running number into a set of clothes, and a set of clothes into a jointed body made of
 * boxes. personLook picks the colours and gear; person reads that look and builds five parts, each
 * mesh drawn round its own joint. The arms hang from the torso, while the legs are roots of their
 * own. Nothing is kept between calls.
 */
#include "art/models/people.h"

#include "art/models/shapes.h"

namespace art {

using namespace shapes;

namespace {
engine::Color shade(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
}  // namespace

// Outfits repeat every six and skins every three, so an outfit comes with one fixed skin: index 7
// gives skin 1 and outfit 1. The index must not be negative, as % keeps the sign.
PersonLook personLook(int index, const Palette& p) {
    const engine::Color skins[] = {{0.86f, 0.68f, 0.52f, 1}, {0.62f, 0.44f, 0.32f, 1}, {0.45f, 0.31f, 0.22f, 1}};
    PersonLook look;
    look.skin = skins[index % 3];
    look.hair = p.hair;
    look.boot = p.boot;
    switch (index % kPersonLooks) {
        case 0: look.shirt = p.shirtDenim; look.trousers = p.trousersDark; break;
        case 1: look.shirt = p.shirtRust; look.trousers = p.trousersOlive; look.hat = true; break;
        case 2: look.shirt = p.shirtOchre; look.trousers = p.trousersDark; break;
        case 3: look.shirt = p.sleeve; look.trousers = p.trousersOlive; look.hat = true; look.hatColor = p.trousersOlive; break;
        case 4: look.shirt = p.shirtBone; look.trousers = p.shirtDenim; break;
        default: look.shirt = {0.25f, 0.24f, 0.26f, 1}; look.trousers = {0.18f, 0.17f, 0.18f, 1}; look.rifle = true; break;
    }
    return look;
}

PartModel person(const PersonLook& look) {
    PartModel m;
    // Torso round the hips, the head on it.
    ModelPart torso{"torso", {}, {0.0f, 0.95f, 0.0f}, -1};
    taperBox(torso.mesh, {{0.0f, 0.3f, 0.0f}}, {0.36f, 0.22f}, {0.46f, 0.26f}, 0.6f, look.shirt);
    box(torso.mesh, {{0.0f, 0.64f, 0.0f}}, {0.12f, 0.08f, 0.12f}, look.skin);
    bevelBox(torso.mesh, {{0.0f, 0.82f, 0.0f}}, {0.26f, 0.28f, 0.26f}, 0.04f, look.skin);
    box(torso.mesh, {{0.0f, 0.93f, 0.03f}}, {0.28f, 0.1f, 0.26f}, look.hair);
    // The eyes look the person's way (-z).
    box(torso.mesh, {{-0.06f, 0.84f, -0.135f}}, {0.04f, 0.04f, 0.01f}, {0.08f, 0.07f, 0.06f, 1});
    box(torso.mesh, {{0.06f, 0.84f, -0.135f}}, {0.04f, 0.04f, 0.01f}, {0.08f, 0.07f, 0.06f, 1});
    if (look.hat) {
        box(torso.mesh, {{0.0f, 0.99f, 0.0f}}, {0.42f, 0.03f, 0.42f}, look.hatColor);
        box(torso.mesh, {{0.0f, 1.06f, 0.0f}}, {0.26f, 0.12f, 0.26f}, look.hatColor);
    }
    // The torso has to go in first, because the arms name their parent by index 0.
    m.parts.push_back(std::move(torso));
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.28f : 0.28f;
        ModelPart arm{side == 0 ? "armL" : "armR", {}, {x, 0.55f, 0.0f}, 0};
        box(arm.mesh, {{0.0f, -0.22f, 0.0f}}, {0.13f, 0.46f, 0.14f}, shade(look.shirt, 0.9f));
        box(arm.mesh, {{0.0f, -0.52f, 0.0f}}, {0.11f, 0.13f, 0.12f}, look.skin);
        if (look.rifle && side == 1) {
            // Part of the arm's mesh, so the gun moves with the arm; it reaches from z = 0.095
            // forward to -0.655.
            box(arm.mesh, {{0.0f, -0.55f, -0.28f}}, {0.06f, 0.09f, 0.75f}, {0.12f, 0.11f, 0.1f, 1});
            box(arm.mesh, {{0.0f, -0.6f, 0.02f}}, {0.07f, 0.16f, 0.2f}, {0.35f, 0.22f, 0.12f, 1});
        }
        m.parts.push_back(std::move(arm));
    }
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.1f : 0.1f;
        ModelPart leg{side == 0 ? "legL" : "legR", {}, {x, 0.95f, 0.0f}, -1};
        box(leg.mesh, {{0.0f, -0.42f, 0.0f}}, {0.16f, 0.84f, 0.18f}, look.trousers);
        // Puts the sole on the ground: the hip is at 0.95, the boot's centre 0.9 below it, and
        // half the boot's height is 0.05.
        box(leg.mesh, {{0.0f, -0.9f, -0.04f}}, {0.17f, 0.1f, 0.26f}, look.boot);
        m.parts.push_back(std::move(leg));
    }
    return m;
}

}  // namespace art
