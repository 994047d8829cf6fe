/*
 * Slides an element between two local places by letting a 2D spring work out the motion and
 * writing the spring's point to the transform. Setup picks the camera, works out both targets and
 * snaps the element to its starting place. The spring and snap methods hand a target to the spring
 * and raise processingSpring, without which onUpdate moves nothing. They and the change methods
 * run setup first, so they can be called before the first frame.
 */
#include "ui/menu_position_component.h"

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/node_ref.h"
#include "engine/time.h"
#include "ui/spring_2d.h"

namespace {
engine::Camera* cameraOf(const engine::NodeRef& aNode) {
    engine::Node* node = aNode.get();
    return node ? node->getComponent<engine::Camera>() : nullptr;
}
}  // namespace

void clMenuPositionComponent::mSetUp() {
    if (pSetUp) return;
    // Raised before the work below, because the snap at the end calls mSetUp again and must find
    // it done.
    pSetUp = true;
    pCamera = cameraOf(useGameCamera ? clGameRefs::pMainCamera.pObject : clGameRefs::pMenuCamera.pObject);
    if (!pCamera) engine::log().error("No menu Camera Found!");
    baseShowingX = showingPosition.x;
    baseHiddenX = hiddenPosition.x;
    RecalculateOriginalPositions();
    pSpring = node().getComponent<clSpring2D>();
    if (!pSpring) {
        engine::log().error("No spring component attached!" + node().name());
        return;
    }
    if (isHidding) {
        SnapToHiddenPosition();
    } else {
        SnapToShowingPosition();
    }
}

void clMenuPositionComponent::RecalculateOriginalPositions() {
    // Scaled from the kept base values, so repeated calls do not compound. At a camera aspect of
    // 0.5625 the factor is about 0.75 and a base x of 4 becomes about 3; with no camera it stays
    // 1.
    float factor = 1.0f;
    if (useWorldPosition) {
        if (engine::Camera* camera = pCamera.get()) factor = camera->aspect() / cDESIGN_ASPECT;
    }
    workingShowingPosition = {baseShowingX * factor, showingPosition.y};
    workingHiddenPosition = {baseHiddenX * factor, hiddenPosition.y};
}

// Once set up, this changes only what later calls aim for: nothing goes to the spring here, so
// moving there takes a new spring or snap call.
void clMenuPositionComponent::ChangeShowingPosition(const engine::Vec3& position) {
    mSetUp();
    showingPosition = position;
    baseShowingX = showingPosition.x;
    baseHiddenX = hiddenPosition.x;
    RecalculateOriginalPositions();
}

void clMenuPositionComponent::ChangeHiddenPosition(const engine::Vec3& position) {
    mSetUp();
    hiddenPosition = position;
    baseShowingX = showingPosition.x;
    baseHiddenX = hiddenPosition.x;
    RecalculateOriginalPositions();
}

void clMenuPositionComponent::mSpringTo(engine::Vec2 target, float delay) {
    mSetUp();
    clSpring2D* spring = pSpring.get();
    if (!spring) return;  // nothing to slide with: stays where it is
    springDelay = delay;
    spring->SetP0(target);
    processingSpring = true;
}

void clMenuPositionComponent::mSnapTo(engine::Vec2 target) {
    mSetUp();
    clSpring2D* spring = pSpring.get();
    if (!spring) return;
    spring->SetP0(target);
    // P1 is the point that moves and P0 its goal; setting both leaves no distance to travel.
    spring->SetP1(target);
    transform().setLocalPosition({target.x, target.y, showingPosition.z});
    processingSpring = true;
}

// Set up first: asked before its own first frame, the working positions are not worked out yet.
void clMenuPositionComponent::SpringToShowingPosition(float springDelay_) {
    mSetUp();
    mSpringTo(workingShowingPosition, springDelay_);
}
void clMenuPositionComponent::SpringToHiddenPosition(float springDelay_) {
    mSetUp();
    mSpringTo(workingHiddenPosition, springDelay_);
}
void clMenuPositionComponent::SnapToShowingPosition() {
    mSetUp();
    mSnapTo(workingShowingPosition);
}
void clMenuPositionComponent::SnapToHiddenPosition() {
    mSetUp();
    mSnapTo(workingHiddenPosition);
}

bool clMenuPositionComponent::IsIdle() const {
    const clSpring2D* spring = pSpring.get();
    return !spring || spring->IsIdle();
}

bool clMenuPositionComponent::IsNearEnough() const {
    const clSpring2D* spring = pSpring.get();
    return !spring || spring->IsInsideNearRadius();
}

void clMenuPositionComponent::onUpdate() {
    mSetUp();
    clSpring2D* spring = pSpring.get();
    if (!processingSpring || !spring) return;
    if (springDelay > 0.0f) {
        // Menu time: a slide asked for on the pause screen starts while the game is paused.
        springDelay -= engine::time().menuStep();
        // With a delay of 0.1 and steps of 0.04 the rest goes 0.06, 0.02, -0.02, so the third
        // update is the first to move.
        if (springDelay >= 0.0f) return;
    }
    spring->Process();
    transform().setLocalPosition({spring->p1.x, spring->p1.y, showingPosition.z});
    if (spring->IsIdle()) processingSpring = false;
}
