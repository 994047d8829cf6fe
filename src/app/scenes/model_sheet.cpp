/*
 * Fills a scene with the model catalogue and the cameras that show it. buildModelSheetScene
 * fetches the palette and catalogue, sets up the light and the grid camera, then has buildGrid
 * give each entry a cell and buildRoad stand chosen entries on a road 400 units away. Two more
 * cameras over that road each carry a gun and an arm as children. Both builders use spawn, which
 * turns a model's parts into a tree of nodes. Layers keep the views apart: a node shows only to
 * cameras whose culling mask has its layer's bit.
 */
#include "app/scenes/model_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/models/catalogue.h"
#include "art/models/palette.h"
#include "art/models/shapes.h"
#include "art/models/weapons.h"
#include "engine/camera.h"
#include "engine/math.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/world_light.h"
#include "engine/world_text.h"

namespace app {

using engine::Quat;
using engine::Vec3;

namespace {
using engine::kRadiansToDegrees;
// Each camera sees its own layer only.
constexpr int kSheetLayer = 1;
constexpr int kRoadLayer = 2;
// Runner i takes layer 3 + i, so 4 is in use too; a new layer with that number would mix with the
// second runner's hands.
constexpr int kHandLayer = 3;  // and the next: one per runner's view
// The runner's road lies far from the grid.
constexpr float kRoadX = 400.0f;
constexpr float kEyeHeight = 1.7f;
constexpr float kLane = 2.6f;

// The turn that points a camera's +z from `from` at `to`.
Quat lookAt(const Vec3& from, const Vec3& to) {
    Vec3 d = to - from;
    // Yaw is measured from +z towards +x. A target below makes d.y negative and the pitch
    // positive, which tips the view down; roll stays zero.
    float yaw = std::atan2(d.x, d.z) * kRadiansToDegrees;
    float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kRadiansToDegrees;
    return Quat::fromEulerDegrees(pitch, yaw, 0.0f);
}

// One node per part, each under its parent at its pivot: the hierarchy clips would move.
engine::Node* spawn(engine::Scene& scene, engine::backends::Renderer& renderer, const art::PartModel& model,
                    const std::string& name, engine::Node* parent, int layer) {
    engine::Node* root = scene.createNode(name, parent);
    root->setLayer(layer);
    std::vector<engine::Node*> nodes;
    for (const art::ModelPart& part : model.parts) {
        // A negative parent hangs the part on the root. Otherwise the index looks up a node
        // already made, so a model must list each parent before its children.
        engine::Node* owner = part.parent >= 0 ? nodes[static_cast<std::size_t>(part.parent)] : root;
        engine::Node* node = scene.createNode(part.name, owner);
        node->setLayer(layer);
        node->transform().setLocalPosition(part.pivot);
        // Meshes are made anew on every call: the right arm, spawned once for each runner, is
        // created twice.
        node->addComponent<engine::MeshRenderer>()->mesh = renderer.createMesh(part.mesh);
        nodes.push_back(node);
    }
    return root;
}

engine::Node* place(engine::Scene& scene, engine::backends::Renderer& renderer, const engine::MeshData& mesh,
                    const Vec3& at, int layer) {
    engine::Node* node = scene.createNode("Ground");
    node->setLayer(layer);
    node->transform().setLocalPosition(at);
    node->addComponent<engine::MeshRenderer>()->mesh = renderer.createMesh(mesh);
    return node;
}

// Exact name match, null when there is none. The result points into `all`, so it is good only
// while that vector lives unchanged.
const art::CatalogueEntry* entry(const std::vector<art::CatalogueEntry>& all, const std::string& name) {
    for (const art::CatalogueEntry& e : all) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

void buildGrid(engine::Scene& scene, engine::backends::Renderer& renderer, const std::vector<art::CatalogueEntry>& all,
               const art::Palette& palette, const Quat& cameraTurn) {
    constexpr int kColumns = 6;
    constexpr float kCell = 3.0f;
    // Rounds up so a part-filled last row still counts: 20 entries give (20 + 5) / 6 = 4 rows.
    const int rows = (static_cast<int>(all.size()) + kColumns - 1) / kColumns;
    engine::MeshData ground;
    // The slab's centre lies half its thickness down, which puts its top at y = 0, where grounded
    // models stand. It reaches one unit past the outer cells on each side.
    art::shapes::box(ground, {{0.0f, -0.05f, 0.0f}}, {kCell * kColumns + 2.0f, 0.1f, kCell * static_cast<float>(rows) + 2.0f},
                     palette.verge);
    // Rows start at z = 0, so the slab is centred halfway to the last one: four rows stand at 0,
    // 3, 6 and 9, and the middle is 4.5.
    place(scene, renderer, ground, {0.0f, 0.0f, kCell * static_cast<float>(rows - 1) * 0.5f}, kSheetLayer);
    int index = 0;
    for (const art::CatalogueEntry& e : all) {
        int column = index % kColumns, row = index / kColumns;
        ++index;
        // Columns are centred on x = 0, from -7.5 to 7.5 in steps of 3.
        Vec3 at{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kCell, 0.0f, static_cast<float>(row) * kCell};
        // Hand-sized things are shown three times larger, machines too big for a cell a half or
        // a third of their size; whatever is not on the road floats a little over the ground.
        // Each sits in the middle of its cell.
        const Vec3 size = art::shapes::bounds(e.model.assembled()).size();
        const float largest = std::max(size.x, std::max(size.y, size.z));
        // Finds the smallest whole divisor that fits the footprint in a cell; height is not
        // tested. A model 7 wide goes 7, 3.5, 2.33 and ends at 3, while one exactly 3 wide keeps
        // its size.
        int shrink = 1;
        while (std::max(size.x, size.z) / static_cast<float>(shrink) > kCell) ++shrink;
        const bool small = e.group == art::ModelGroup::Held || (e.group == art::ModelGroup::Flying && largest < 1.0f);
        const float scale = small ? 3.0f : 1.0f / static_cast<float>(shrink);
        const bool grounded = e.group == art::ModelGroup::Zombie || e.group == art::ModelGroup::RoadObject;
        // Long thin things point along the road; turned side on, they read.
        const bool sideOn = scale > 1.0f && e.name.find("arm") == std::string::npos;
        const Quat turn = sideOn ? art::shapes::aboutY(90.0f) : Quat{};
        engine::MeshData turned;
        // The bounds are taken again after the turn, because turning swaps the model's width and
        // depth and the centring below needs the box as shown.
        art::shapes::append(turned, e.model.assembled(), {{}, turn});
        art::shapes::Bounds b = art::shapes::bounds(turned);
        Vec3 middle = (b.min + b.max) * 0.5f;
        // The box is in unscaled model units, so the whole offset is multiplied by scale. A
        // floating model with its lowest point at -0.1 and scale 3 is raised (0.4 + 0.1) * 3 =
        // 1.5, leaving its underside at 1.2. A grounded one gets its lowest point at exactly 0.
        at = at + Vec3{-middle.x, (grounded ? 0.0f : 0.4f) - b.min.y, -middle.z} * scale;
        engine::Node* node = spawn(scene, renderer, e.model, e.name, nullptr, kSheetLayer);
        // Only the root is moved, scaled and turned; the parts keep their own pivots beneath it.
        node->transform().setLocalPosition(at);
        node->transform().setLocalScale({scale, scale, scale});
        node->transform().setLocalRotation(turn);
        // The label is a node of its own, not a child of the model, so the model's scale does not
        // change the size of the letters.
        engine::Node* label = scene.createNode("Label");
        label->setLayer(kSheetLayer);
        // Names float over their models, where no other row can be mistaken for them.
        float top = at.y + b.max.y * scale;
        // Adding the scaled middle undoes the shift made for centring, which brings the label back
        // over the middle of the cell.
        label->transform().setLocalPosition(Vec3{at.x + middle.x * scale, top + 0.3f, at.z + middle.z * scale});
        label->transform().setLocalRotation(cameraTurn);
        auto* text = label->addComponent<engine::WorldText>();
        text->text = e.name;
        text->height = 0.26f;
        if (small) text->text += " x3";
        if (shrink > 1) text->text += " x1/" + std::to_string(shrink);
        text->color = palette.supplyMark;
    }
}

void buildRoad(engine::Scene& scene, engine::backends::Renderer& renderer, const std::vector<art::CatalogueEntry>& all,
               const art::Palette& palette) {
    engine::MeshData road;
    // The strip is three lanes plus half a unit each side, 8.8 wide, and runs from z = -10, behind
    // the runners, to 210.
    art::shapes::box(road, {{0.0f, -0.05f, 100.0f}}, {kLane * 3.0f + 1.0f, 0.1f, 220.0f}, palette.asphalt);
    for (float x : {-1.0f, 1.0f}) {
        // The verges begin at 4.4 from the centre, just where the asphalt ends, and lie 0.01
        // lower.
        art::shapes::box(road, {{x * (kLane * 3.0f + 13.0f) * 0.5f, -0.06f, 100.0f}}, {12.0f, 0.1f, 220.0f}, palette.verge);
        // Dashed lane lines.
        for (int i = 0; i < 40; ++i) {
            // Lines sit at 1.3 either side, midway between lane centres 2.6 apart. Each dash is
            // 2.2 long in a step of 5, and rests on the asphalt with its top 0.01 above it, clear
            // of the road's surface.
            art::shapes::box(road, {{x * kLane * 0.5f, 0.005f, 2.0f + 5.0f * static_cast<float>(i)}}, {0.12f, 0.01f, 2.2f},
                             palette.roadLine);
        }
    }
    place(scene, renderer, road, {kRoadX, 0.0f, 0.0f}, kRoadLayer);
    // What the runner meets: lane (-1, 0, 1) and distance ahead.
    struct Spot {
        const char* name;
        float lane;
        float z;
        float y;
    };
    const Spot spots[] = {
        {"weak zombie", 0.0f, 9.0f, 0.0f},       {"big zombie", -1.0f, 15.0f, 0.0f},
        {"walker zombie", 0.6f, 38.0f, 0.0f},
        {"lateral zombie", 1.0f, 12.0f, 0.0f},   {"explosive barrel", 1.0f, 22.0f, 0.0f},
        {"land mine", 0.0f, 5.5f, 0.0f},         {"cable spool", -1.0f, 28.0f, 0.0f},
        {"saw blade", -0.6f, 17.0f, 1.3f},         {"wooden crate", -1.0f, 7.0f, 0.0f},
        {"metal case", 0.0f, 30.0f, 0.0f},       {"supply box", 1.0f, 34.0f, 0.0f},
        {"pistol ammo", 1.0f, 6.5f, 0.0f},       {"shotgun ammo", -0.5f, 20.0f, 0.0f},
        {"machine-gun ammo", 0.5f, 26.0f, 0.0f}, {"tank", 0.0f, 48.0f, 0.0f},
        {"rocket", -0.4f, 11.0f, 1.5f},          {"bullet", 0.15f, 4.0f, 1.45f},
    };
    for (const Spot& s : spots) {
        // A name the catalogue does not have is passed over without a message, so renaming an
        // entry there empties its spot here.
        if (const art::CatalogueEntry* e = entry(all, s.name)) {
            engine::Node* node = spawn(scene, renderer, e->model, e->name, nullptr, kRoadLayer);
            // Lanes may be fractions: -0.6 stands at 400 - 1.56 = 398.44.
            node->transform().setLocalPosition({kRoadX + s.lane * kLane, s.y, s.z});
        }
    }
}
}  // namespace

void buildModelSheetScene(engine::Scene& scene, engine::backends::Renderer& renderer) {
    const art::Palette& palette = art::duskRoad();
    const std::vector<art::CatalogueEntry> all = art::modelCatalogue(palette);

    engine::Node* world = scene.createNode("World");
    auto* light = world->addComponent<engine::WorldLight>();
    light->lighting.lightDirection = {0.55f, -0.75f, 0.45f};
    light->lighting.lightColor = {1.0f, 0.9f, 0.78f, 1.0f};
    light->lighting.ambient = {0.42f, 0.4f, 0.48f, 1.0f};
    light->lighting.fogColor = palette.sky;
    // The grid camera is 24 from its target, nearer than the fog's start; of the road's spots only
    // the walker zombie at 38 and the tank at 48 stand beyond it.
    light->lighting.fogStart = 35.0f;
    light->lighting.fogEnd = 140.0f;

    // Three-quarter view over the grid, upper part of the screen: from the front left, above.
    const Vec3 target{1.2f, 0.3f, 6.2f};
    const float yaw = 16.0f / kRadiansToDegrees, pitch = 38.0f / kRadiansToDegrees, distance = 24.0f;
    // Steps back from the target against the view direction, to about (-4.0, 15.1, -12.0). lookAt
    // then recovers the same 16 and 38 degrees.
    Vec3 from = target - Vec3{std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)} * distance;
    Quat gridTurn = lookAt(from, target);
    engine::Node* gridEye = scene.createNode("SheetCamera");
    gridEye->transform().setLocalPosition(from);
    gridEye->transform().setLocalRotation(gridTurn);
    auto* gridCamera = gridEye->addComponent<engine::Camera>();
    gridCamera->fieldOfView = 45.0f;
    gridCamera->viewport = {0.0f, 0.5f, 1.0f, 0.5f};
    gridCamera->background = palette.sky;
    gridCamera->cullingMask = 1u << kSheetLayer;

    // Two runner's eyes side by side in the lower part, each shaped like the phone's screen,
    // each with a different gun in hand.
    buildGrid(scene, renderer, all, palette, gridTurn);
    buildRoad(scene, renderer, all, palette);
    const char* guns[2] = {"held machine gun", "held shotgun"};
    for (int i = 0; i < 2; ++i) {
        engine::Node* eye = scene.createNode("RunnerCamera");
        eye->transform().setLocalPosition({kRoadX, kEyeHeight, 0.0f});
        eye->transform().setLocalRotation(Quat::fromEulerDegrees(6.0f, 0.0f, 0.0f));
        auto* camera = eye->addComponent<engine::Camera>();
        // The gun and arm hang close to the eye, so the near plane has to be close as well.
        camera->nearPlane = 0.1f;
        camera->viewport = {static_cast<float>(i) * 0.5f, 0.0f, 0.5f, 0.5f};
        camera->background = palette.sky;
        // Both eyes stand at the same point, so only the mask keeps one runner's gun out of the
        // other's view: the bits are 4 + 8 for the first and 4 + 16 for the second.
        camera->cullingMask = (1u << kRoadLayer) | (1u << (kHandLayer + i));
        camera->order = 1 + i;
        // Held models become children of the eye with no offset set here, so where they appear in
        // view comes from the pivots in their own parts.
        for (const char* name : {guns[i], "right arm"}) {
            if (const art::CatalogueEntry* e = entry(all, name)) spawn(scene, renderer, e->model, name, eye, kHandLayer + i);
        }
    }
}

}  // namespace app
