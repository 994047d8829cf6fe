#include "art/models/hand.h"

#include "art/models/shapes.h"

namespace art {

using namespace shapes;

engine::MeshData tutorialHand() {
    engine::MeshData mesh;
    // A warm skin and a bright sleeve: it must read over dusk sky and grey road alike.
    const Color skin{0.96f, 0.78f, 0.62f, 1.0f};
    const Color shade{0.84f, 0.63f, 0.48f, 1.0f};
    const Color cuff{0.98f, 0.98f, 0.95f, 1.0f};
    const Color sleeve{0.22f, 0.47f, 0.80f, 1.0f};
    // The pointing finger, its tip at the top.
    bevelBox(mesh, {{0.0f, 0.30f, 0.0f}}, {0.14f, 0.46f, 0.13f}, 0.035f, skin);
    // The palm, and the three curled fingers across its top.
    bevelBox(mesh, {{0.08f, -0.08f, 0.0f}}, {0.42f, 0.36f, 0.18f}, 0.05f, skin);
    for (int i = 0; i < 3; ++i) {
        bevelBox(mesh, {{0.13f + 0.105f * static_cast<float>(i) - 0.02f, 0.10f, -0.04f}}, {0.1f, 0.14f, 0.13f}, 0.03f,
                 shade);
    }
    // The thumb, along the palm's side.
    bevelBox(mesh, {{-0.17f, -0.06f, -0.03f}, aboutZ(-28.0f)}, {0.11f, 0.27f, 0.12f}, 0.03f, skin);
    // Cuff and sleeve below the wrist.
    box(mesh, {{0.08f, -0.31f, 0.0f}}, {0.46f, 0.1f, 0.22f}, cuff);
    taperBox(mesh, {{0.08f, -0.52f, 0.0f}}, {0.5f, 0.26f}, {0.44f, 0.22f}, 0.32f, sleeve);
    return mesh;
}

}  // namespace art
