// The background scenes ("Backgrounds/..."): small low-poly sets seen by a camera of their own
// on the backgrounds' layer, behind the menus: the camp at dusk round its fire, the trader's
// clearing, the robbers on the road, the stranger (on the dark road, or safe at the camp), the
// map on its table and the market. The sky takes the theme's background colour.
#include "ui/background_templates.h"

#include <cmath>
#include <string>

#include "art/models/backdrops.h"
#include "art/models/zombies.h"
#include "art/road_pieces.h"
#include "art/people_clips.h"
#include "art/run_meshes.h"
#include "art/zombie_clips.h"
#include "engine/anim.h"
#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "ui/background_base.h"
#include "ui/background_manager.h"
#include "ui/quality_manager.h"
#include "ui/random_character.h"
#include "ui/rotate_over_time.h"
#include "ui/theme_manager.h"

namespace {

using art::Backdrop;
using engine::Vec3;
constexpr int kLayer = clBackgroundManager::cBACKGROUND_LAYER;
// Degrees in a radian (180 / pi), for turning atan2 results into the angles fromEulerDegrees
// takes.
constexpr float kDegrees = 57.2957795f;

// Goes down the whole subtree, for nodes that place() didn't make, such as the parts of a figure.
// A node left on another layer would not be seen by the set's camera.
void onLayer(engine::Node& aNode) {
    aNode.setLayer(kLayer);
    for (engine::Node* child : aNode.children()) onLayer(*child);
}

// The position is local to the parent, the turn is about the vertical axis only and the scale is
// the same on all axes. The other helpers build on this one, which is how their nodes get the
// backgrounds' layer.
engine::Node* place(engine::Scene& aScene, engine::Node* aParent, const std::string& aName, Vec3 aAt, float aYaw = 0.0f,
                    float aScale = 1.0f) {
    engine::Node* node = aScene.createNode(aName, aParent);
    node->setLayer(kLayer);
    node->transform().setLocalPosition(aAt);
    node->transform().setLocalRotation(engine::Quat::fromEulerDegrees(0.0f, aYaw, 0.0f));
    node->transform().setLocalScale({aScale, aScale, aScale});
    return node;
}

engine::Node* meshNode(engine::Scene& aScene, engine::Node* aParent, const std::string& aName, engine::MeshId aMesh, Vec3 aAt,
                       float aYaw, float aScale) {
    engine::Node* node = place(aScene, aParent, aName, aAt, aYaw, aScale);
    node->addComponent<engine::MeshRenderer>()->mesh = aMesh;
    return node;
}

engine::Node* piece(engine::Scene& aScene, engine::Node* aParent, Backdrop aPiece, Vec3 aAt, float aYaw = 0.0f,
                    float aScale = 1.0f) {
    return meshNode(aScene, aParent, "Piece", art::backdropMesh(aPiece), aAt, aYaw, aScale);
}

engine::Node* mesh(engine::Scene& aScene, engine::Node* aParent, engine::MeshId aMesh, Vec3 aAt, float aYaw = 0.0f,
                   float aScale = 1.0f) {
    return meshNode(aScene, aParent, "Mesh", aMesh, aAt, aYaw, aScale);
}

// A set's eye: from `from` towards `to`, its field of view, and how far the theme's sky is dimmed.
struct stEye {
    // Both points are in the space of the set's root, since the camera node is its child.
    Vec3 from;
    Vec3 to;
    float fov = 50.0f;
    // Multiplies the red, green and blue of the theme's colour: 0.45 keeps 45 percent of each.
    float skyDim = 1.0f;
};

// The scene's eye, drawn just before the menus.
void eye(engine::Scene& aScene, engine::Node* aRoot, const stEye& aEye) {
    engine::Node* node = place(aScene, aRoot, "Camera", aEye.from);
    // Pitch and yaw come from the direction to the target. For the camp d is (0, -2.1, 11.6), so
    // the pitch is atan2(2.1, 11.6), about 10 degrees downwards, and the yaw 0. The minus on d.y
    // makes a lower target a positive pitch.
    const Vec3 d = aEye.to - aEye.from;
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    node->transform().setLocalRotation(
        engine::Quat::fromEulerDegrees(std::atan2(-d.y, horizontal) * kDegrees, std::atan2(d.x, d.z) * kDegrees, 0.0f));
    auto* camera = node->addComponent<engine::Camera>();
    camera->fieldOfView = aEye.fov;
    camera->nearPlane = 0.5f;
    // Reaches well past the deepest set: the market's last tree stands at z 23, 31 units ahead of
    // a camera at z -8.
    camera->farPlane = 120.0f;
    // Read while the set is being built, so the theme must have its colour by the time the
    // background is requested.
    const engine::Color sky = clThemeManager::themeBackgroundColor;
    camera->background = {sky.r * aEye.skyDim, sky.g * aEye.skyDim, sky.b * aEye.skyDim, 1.0f};
    camera->order = 50;
    // A mask of one bit, 1 << 9 = 512, so this camera leaves out the road and whatever else is on
    // other layers.
    camera->cullingMask = 1u << kLayer;
}

// A figure of parts at a place, facing its way, its body turned by `aBodyYaw` within it; its
// animator has no clips yet.
engine::Animator* figure(engine::Scene& aScene, engine::Node* aParent, const std::string& aName, const art::MeshedModel& aParts,
                         Vec3 aAt, float aYaw, float aBodyYaw) {
    // The outer node holds the place and heading, the inner one only corrects which way the
    // model's body points. Callers can then give a heading without knowing how the model was made.
    engine::Node* node = place(aScene, aParent, aName, aAt, aYaw);
    engine::Node* body = place(aScene, node, "Body", {}, aBodyYaw);
    art::spawnParts(aScene, body, aParts);
    // Has to come after spawnParts, so that the new parts are covered too.
    onLayer(*node);
    // Put on the outer node, so animator->node() is the whole figure; strangers() relies on this
    // to switch people on and off.
    return node->addComponent<engine::Animator>();
}

// A person of a look, standing (or as its clips say) at a place, facing the camera's way (-z).
engine::Animator* person(engine::Scene& aScene, engine::Node* aParent, int aLook, Vec3 aAt, float aYaw, bool aRobber = false) {
    engine::Animator* animator =
        figure(aScene, aParent, "Person" + std::to_string(aLook), art::personParts(aLook), aAt, aYaw, 0.0f);
    // A person gets one set of clips or the other, and the caller has to drive the matching
    // parameters: "pState" for the camp's people, "Animation_int" for the robbers.
    if (aRobber) {
        art::addRobberClips(*animator);
    } else {
        art::addPersonClips(*animator);
    }
    return animator;
}

void zombie(engine::Scene& aScene, engine::Node* aParent, art::ZombieKind aKind, Vec3 aAt, float aYaw) {
    engine::Animator* animator = figure(aScene, aParent, "Zombie", art::zombieParts(aKind), aAt, aYaw, art::kZombieBodyYaw);
    art::addZombieClips(*animator);
    // Played after the clips are added, as figure() returns an animator without any.
    animator->play("ZombieIdle");
}

// The fire: logs, flames that turn (they read as flickering) and embers in high quality.
void fire(engine::Scene& aScene, engine::Node* aParent, Vec3 aAt) {
    // Logs, flames and embers hang from this node, so the fire can be moved as one.
    engine::Node* node = place(aScene, aParent, "Fire", aAt);
    piece(aScene, node, Backdrop::FireLogs, {});
    engine::Node* flames = piece(aScene, node, Backdrop::Flames, {0.0f, 0.05f, 0.0f});
    flames->addComponent<clRotateOverTime>()->rotationVector = {0.0f, 70.0f, 0.0f};
    engine::Node* embers = place(aScene, node, "Embers", {0.0f, 0.8f, 0.0f});
    auto* sparks = embers->addComponent<engine::ParticleSystem>();
    sparks->looping = true;
    sparks->emissionRate = 14.0f;
    sparks->startLifetime = 1.6f;
    sparks->startSpeed = 1.2f;
    sparks->startSize = 0.08f;
    sparks->spreadAngle = 20.0f;
    // The pull points upwards, so the embers go on rising instead of falling back.
    sparks->gravity = {0.0f, 0.6f, 0.0f};
    sparks->startColor = {1.0f, 0.7f, 0.25f, 1.0f};
    // Alpha ends at 0, so an ember fades out as it reddens and doesn't vanish at full brightness.
    sparks->endColor = {1.0f, 0.3f, 0.1f, 0.0f};
    sparks->additive = true;
    // Only the embers are handed to the quality manager; the logs and flames stay outside its
    // control.
    clQualityManager::mRegister(embers);
}

// Depths are counted from aNear, with offsets from 3 to 15: a value of 5 spreads the trees over z
// 8 to 20. The two nearest stand far out to the sides, at x 13 and -14, which leaves the middle
// open.
void trees(engine::Scene& aScene, engine::Node* aRoot, float aNear) {
    const Vec3 places[] = {{-9.0f, 0, aNear + 6.0f}, {-6.0f, 0, aNear + 10.0f}, {-12.0f, 0, aNear + 12.0f},
                           {7.5f, 0, aNear + 7.0f},  {10.5f, 0, aNear + 11.0f}, {4.0f, 0, aNear + 13.0f},
                           {-2.0f, 0, aNear + 15.0f}, {13.0f, 0, aNear + 4.0f}, {-14.0f, 0, aNear + 3.0f}};
    for (int i = 0; i < static_cast<int>(std::size(places)); ++i) {
        // Turn and size vary by index to hide that it is one mesh nine times. Tree 4 gets 120
        // degrees and scale 1.12; sizes repeat as 1, 1.12, 1.24. Nothing is random, so a set looks
        // the same each time.
        piece(aScene, aRoot, Backdrop::PineTree, places[i], 30.0f * static_cast<float>(i), 1.0f + 0.12f * static_cast<float>(i % 3));
    }
}

// A set's root on the backgrounds' layer and its script; openSet adds its eye and, out of
// doors, the ground.
template <class Script>
struct stSet {
    // Plain pointers into the scene, good only while the node lives. The builders unpack them by
    // position, so the order of the two fields matters.
    engine::Node* node = nullptr;
    Script* script = nullptr;
};

// Script should derive from clBackgroundBase, since that is the component the manager looks for on
// the finished root.
template <class Script>
stSet<Script> openSet(engine::Scene& aScene, const std::string& aName, const stEye& aEye, bool aGround = true) {
    // Made without a parent; the manager hangs it under itself once the builder returns.
    engine::Node* node = aScene.createNode(aName);
    node->setLayer(kLayer);
    auto* script = node->addComponent<Script>();
    eye(aScene, node, aEye);
    if (aGround) piece(aScene, node, Backdrop::Ground, {0.0f, 0.0f, 10.0f});
    return {node, script};
}

// A set of strangers of different looks, one shown at a time.
clRandomCharacter* strangers(engine::Scene& aScene, engine::Node* aParent, Vec3 aAt, std::initializer_list<int> aLooks) {
    engine::Node* node = place(aScene, aParent, "Strangers", aAt);
    auto* chooser = node->addComponent<clRandomCharacter>();
    for (int look : aLooks) {
        engine::Animator* animator = person(aScene, node, look, {}, 0.0f);
        // Everyone starts hidden, and the first of the list is shown after the loop. A set that
        // never asks for a random one still has somebody standing there.
        animator->node().setActive(false);
        // Kept in the order of aLooks, so a place in this list is not a look number: with {2, 3,
        // 4} the first entry is look 2.
        chooser->characters.push_back(animator->node().ref());
    }
    chooser->ActivateCharacterWithID(0);
    return chooser;
}

engine::Node* camp(engine::Scene& s) {
    const auto [node, script] = openSet<clBackgroundBase>(s, "BackgroundCamp",
        {{0.0f, 3.2f, -8.6f}, {0.0f, 1.1f, 3.0f}, 50.0f, 0.75f});
    fire(s, node, {0.0f, 0.0f, 2.6f});
    piece(s, node, Backdrop::Tent, {-4.4f, 0.0f, 6.8f}, 25.0f);
    piece(s, node, Backdrop::Tent, {4.2f, 0.0f, 8.0f}, -28.0f);
    piece(s, node, Backdrop::LogSeat, {-2.0f, 0.0f, 2.3f}, 72.0f);
    piece(s, node, Backdrop::LogSeat, {2.1f, 0.0f, 2.9f}, -62.0f);
    piece(s, node, Backdrop::Rock, {3.4f, 0.0f, 0.6f}, 10.0f);
    piece(s, node, Backdrop::Rock, {-3.8f, 0.0f, 1.2f}, 70.0f, 0.7f);
    mesh(s, node, art::crateMesh(art::CrateLook::Wooden), {-3.3f, 0.0f, 4.2f}, 15.0f);
    mesh(s, node, art::crateMesh(art::CrateLook::SupplyBox), {-2.3f, 0.0f, 4.9f}, -20.0f);
    mesh(s, node, art::explosiveBarrelMesh(), {3.2f, 0.0f, 5.0f}, 0.0f, 0.8f);
    // Same x and z as the wooden crate, raised by 1.05 to stand on top of it.
    piece(s, node, Backdrop::Lantern, {-3.3f, 1.05f, 4.2f});
    // The two people share the exact spots of the two log seats above, so a seat and its person
    // have to be moved together.
    person(s, node, 0, {-2.0f, 0.0f, 2.3f}, 110.0f)->setInteger("pState", 3);
    person(s, node, 1, {2.1f, 0.0f, 2.9f}, -120.0f)->setInteger("pState", 3);
    // Looks 0 and 1 are already by the fire, so the stranger is picked from the others and nobody
    // appears twice.
    script->randomCharacter = strangers(s, node, {1.3f, 0.0f, 5.6f}, {2, 3, 4});
    // Chosen and posed during the build, so the camp is complete even if no screen asks for its
    // character.
    script->randomCharacter->ActivateRandomChar();
    script->randomCharacter->PlayCrossArmsAnimation();
    trees(s, node, 6.0f);
    return node;
}

// Both halves are built and left active; one of the script's two Randomize calls has to follow to
// hide the other half.
engine::Node* help(engine::Scene& s) {
    const auto [node, script] = openSet<clBackgroundHelp>(s, "BackgroundHelp",
        {{0.0f, 2.6f, -7.0f}, {0.0f, 1.3f, 3.0f}, 50.0f, 0.45f});
    // Danger: the stranger by a barricade on the dark road, the dead coming out of the trees.
    engine::Node* danger = place(s, node, "Danger", {});
    // Lifted by 0.02 so that the road surface doesn't flicker against the ground at height 0.
    mesh(s, danger, art::roadPieceMesh(art::RoadPiece::Surface), {0.0f, 0.02f, 4.0f}, 0.0f, 1.0f);
    piece(s, danger, Backdrop::Barricade, {-2.6f, 0.0f, 3.4f}, 15.0f);
    zombie(s, danger, art::ZombieKind::Walker, {-3.6f, 0.0f, 11.0f}, 160.0f);
    zombie(s, danger, art::ZombieKind::Big, {3.9f, 0.0f, 13.0f}, 200.0f);
    zombie(s, danger, art::ZombieKind::Weak, {1.2f, 0.0f, 16.0f}, 185.0f);
    // These trees cover z 8 to 20, which puts the zombies at 11, 13 and 16 in among them.
    trees(s, danger, 5.0f);
    // Safe: at the camp's fire.
    engine::Node* safe = place(s, node, "Safe", {});
    fire(s, safe, {-2.2f, 0.0f, 3.2f});
    piece(s, safe, Backdrop::Tent, {2.8f, 0.0f, 6.5f}, -20.0f);
    piece(s, safe, Backdrop::LogSeat, {-3.4f, 0.0f, 4.4f}, 40.0f);
    // The safe half needs trees of its own, because the others disappear with the danger half.
    trees(s, safe, 6.0f);
    script->pivotDangerPlace = danger->ref();
    script->pivotSafePlace = safe->ref();
    // Hung from the root and not from either half, so the same stranger stays in view when the
    // halves are switched.
    script->randomCharacter = strangers(s, node, {0.3f, 0.0f, 2.0f}, {0, 1, 2, 3, 4});
    return node;
}

engine::Node* map(engine::Scene& s) {
    // Seen from above, the sheet turned to fill the portrait frame; indoors, on no ground.
    const auto [node, script] = openSet<clBackgroundBase>(s, "BackgroundMap",
        {{0.0f, 13.0f, -3.0f}, {0.0f, 0.0f, 0.8f}, 46.0f, 0.35f}, false);
    piece(s, node, Backdrop::Table, {0.0f, 0.0f, 0.5f}, 90.0f, 1.3f);
    piece(s, node, Backdrop::MapSheet, {0.0f, 0.0f, 0.8f}, -90.0f, 1.45f);
    piece(s, node, Backdrop::Lantern, {3.6f, 0.0f, 5.2f}, 0.0f, 1.6f);
    mesh(s, node, art::ammoBoxMesh(art::AmmoKind::Pistol), {-3.7f, 0.0f, 5.0f}, 25.0f, 1.4f);
    mesh(s, node, art::heldGunMesh(art::Gun::Pistol), {3.6f, 0.15f, -3.0f}, 110.0f, 2.6f);
    // Nobody stands at the map, so mShowRandomCharacter logs its error and returns null while this
    // set is up.
    script->randomCharacter = nullptr;
    return node;
}

engine::Node* trade(engine::Scene& s) {
    const auto [node, script] = openSet<clBackgroundBase>(s, "BackgroundTrade",
        {{0.0f, 2.8f, -8.0f}, {0.0f, 1.2f, 3.0f}, 50.0f, 0.7f});
    piece(s, node, Backdrop::Cart, {-1.8f, 0.0f, 3.6f}, 20.0f, 1.3f);
    piece(s, node, Backdrop::Lantern, {-1.5f, 1.6f, 3.6f});
    script->randomCharacter = strangers(s, node, {0.9f, 0.0f, 3.0f}, {1, 3});
    // Picks who is shown but sets no pose; the crossed arms come when a screen calls
    // mShowRandomCharacter.
    script->randomCharacter->ActivateRandomChar();
    trees(s, node, 3.0f);
    return node;
}

engine::Node* robbed(engine::Scene& s) {
    const auto [node, script] = openSet<clBackgroundRobbed>(s, "BackgroundRobbed",
        {{0.0f, 2.5f, -7.0f}, {0.0f, 1.3f, 3.0f}, 50.0f, 0.4f});
    mesh(s, node, art::roadPieceMesh(art::RoadPiece::Surface), {0.0f, 0.02f, 4.0f});
    const Vec3 spots[] = {{-1.8f, 0.0f, 3.2f}, {0.2f, 0.0f, 2.4f}, {2.1f, 0.0f, 3.6f}};
    const float yaws[] = {15.0f, 0.0f, -20.0f};
    // All three wear look 5 and get the robber clips. Adding them here, during the build, has them
    // in the list before the script sizes its timers on the first frame.
    for (int i = 0; i < 3; ++i) script->robberAnimators.emplace_back(person(s, node, 5, spots[i], yaws[i], true));
    piece(s, node, Backdrop::Barricade, {3.6f, 0.0f, 6.0f}, -30.0f);
    trees(s, node, 5.0f);
    return node;
}

engine::Node* market(engine::Scene& s) {
    const auto [node, script] = openSet<clBackgroundMarket>(s, "BackgroundMarket",
        {{0.0f, 3.0f, -8.0f}, {0.0f, 1.3f, 3.0f}, 50.0f, 0.8f});
    piece(s, node, Backdrop::Stall, {-2.6f, 0.0f, 4.4f}, 12.0f);
    piece(s, node, Backdrop::Stall, {2.8f, 0.0f, 5.0f}, -15.0f);
    // Each keeper has the x and yaw of a stall and stands 0.9 behind it: 4.4 to 5.3 here, 5.0 to
    // 5.9 for the other.
    script->characterAnimators.emplace_back(person(s, node, 2, {-2.6f, 0.0f, 5.3f}, 12.0f));
    script->characterAnimators.emplace_back(person(s, node, 4, {2.8f, 0.0f, 5.9f}, -15.0f));
    piece(s, node, Backdrop::Cart, {0.3f, 0.0f, 8.0f}, 80.0f);
    // The one who deals with the player, between the stalls.
    script->randomCharacter = strangers(s, node, {0.2f, 0.0f, 3.4f}, {1, 3});
    // The trees begin at z 11, behind the cart at 8.
    trees(s, node, 8.0f);
    return node;
}

}  // namespace

// Only the recipes are stored here; a set is built anew each time its name is instantiated. The
// names after the prefix have to match the entries of the manager's backgroundPrefabs, whose order
// decides the ids.
void registerBackgroundTemplates(engine::TemplateRegistry& aRegistry) {
    const std::string prefix(clBackgroundManager::cTEMPLATE_PREFIX);
    aRegistry.add(prefix + "Camp", [](engine::Scene& s) { return camp(s); });
    aRegistry.add(prefix + "Trade", [](engine::Scene& s) { return trade(s); });
    aRegistry.add(prefix + "Robbed", [](engine::Scene& s) { return robbed(s); });
    aRegistry.add(prefix + "Help", [](engine::Scene& s) { return help(s); });
    aRegistry.add(prefix + "Map", [](engine::Scene& s) { return map(s); });
    aRegistry.add(prefix + "Market", [](engine::Scene& s) { return market(s); });
}
