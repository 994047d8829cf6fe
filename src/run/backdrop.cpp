#include "run/backdrop.h"

#include <string>

#include "art/backdrop.h"
#include "core/follow_transform.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "ui/quality_manager.h"

namespace {

// Depth of the scenery in front of the eye: inside the fog's start, so it keeps its colours.
constexpr float kDepth = 40.0f;

engine::Node* layer(engine::Scene& scene, engine::Node* parent, const std::string& name, art::BackdropLayer picture,
                    engine::Vec3 at, engine::Vec2 size, int order) {
    engine::Node* node = scene.createNode(name, parent);
    node->setLayer(kBACKDROP_LAYER);
    node->transform().setLocalPosition(at);
    auto* sprite = node->addComponent<engine::SpriteRenderer>();
    sprite->texture = art::backdropTexture(picture);
    sprite->size = size;
    sprite->sortingLayer = order;
    return node;
}

}  // namespace

engine::Node* buildBackdrop(engine::Scene& scene, engine::Node& mainCamera, clQualityManager* quality) {
    auto* main = mainCamera.getComponent<engine::Camera>();
    // The world's camera draws over the backdrop instead of clearing it away.
    main->clearColor = false;
    main->cullingMask &= ~(1u << kBACKDROP_LAYER);

    engine::Node* eye = scene.createNode("BackdropCamera", &mainCamera);
    auto* camera = eye->addComponent<engine::Camera>();
    camera->fieldOfView = main->fieldOfView;
    camera->lensShift = main->lensShift;
    camera->nearPlane = 1.0f;
    camera->farPlane = 100.0f;
    camera->order = main->order - 10;
    camera->cullingMask = 1u << kBACKDROP_LAYER;
    camera->background = art::horizonHaze(art::duskRoad());

    // At the eye's place, not turned with it: distant things do not slide past as the runner moves.
    engine::Node* root = scene.createNode("Backdrop");
    root->setLayer(kBACKDROP_LAYER);
    auto* follow = root->addComponent<clFollowTransform>();
    follow->targetTransform = mainCamera.ref();
    layer(scene, root, "Sky", art::BackdropLayer::Sky, {0.0f, 9.0f, kDepth}, {90.0f, 36.0f}, 0);
    engine::Node* sun = layer(scene, root, "Sun", art::BackdropLayer::Sun, {-9.0f, 3.2f, kDepth - 0.5f}, {7.0f, 7.0f}, 1);
    layer(scene, root, "FarHills", art::BackdropLayer::FarHills, {4.0f, 0.6f, kDepth - 1.0f}, {110.0f, 5.0f}, 2);
    engine::Node* town = layer(scene, root, "Town", art::BackdropLayer::Town, {-6.0f, 0.1f, kDepth - 1.5f}, {90.0f, 4.0f}, 3);
    layer(scene, root, "NearHills", art::BackdropLayer::NearHills, {10.0f, -0.9f, kDepth - 2.0f}, {120.0f, 4.5f}, 4);
    if (quality) {
        quality->qualityObjects.push_back(sun->ref());
        quality->qualityObjects.push_back(town->ref());
    }
    return root;
}
