/*
 * Scrolls a row or column of blocks by moving one "Cursor" node that is their parent; the blocks
 * keep fixed places under it. Each update tests the finger, takes or drops the hold, travels,
 * follows the finger, and then picks a resting block from the position and the fling. The hold is
 * static state shared by all lists, so other code can ask whether a list has the finger. Setup is
 * lazy and runs once, from the first update or an earlier append, snap or travel call.
 * rolloverState means held, travelling means a target has been chosen, and isIdle means that
 * target was reached.
 */
#include "ui/swipe_control.h"

#include <algorithm>
#include <cmath>

#include "core/aux_functions.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "ui/menu_touch_component.h"
#include "ui/swipe_control_block.h"

engine::ComponentRef<clSwipeControl> clSwipeControl::lastKnownInstance;
// The flag and its owner form a pair: they are set and cleared together, so that a list can tell
// its own grip from another's.
bool clSwipeControl::grip = false;
engine::ComponentRef<clSwipeControl> clSwipeControl::gripOwner;

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Stands in for a zero distance, so that mScaleAt does not divide by zero when two of its
// distances are equal.
float divisor(float v) { return v == 0.0f ? clSwipeControl::cZERO_DIVISOR : v; }
float along(bool aVertical, const engine::Vec3& v) { return aVertical ? v.y : v.x; }
float along(bool aVertical, const engine::Vec2& v) { return aVertical ? v.y : v.x; }

// The depth of a collider's middle: the smaller, the nearer the camera.
float depthOf(const engine::BoxCollider& aCollider) {
    engine::Vec3 lo, hi;
    aCollider.worldBounds(lo, hi);
    return 0.5f * (lo.z + hi.z);
}
}  // namespace

void clSwipeControl::mResetStatics() {
    lastKnownInstance.reset();
    grip = false;
    gripOwner.reset();
}

// The template is instantiated before the checks, so a failure has to destroy the node again;
// otherwise it would stay in the scene without a list. On success the node ends up under the
// list's cursor.
clSwipeControlBlock* clSwipeControl::mAppendFromTemplate(clSwipeControl* aList, const std::string& aTemplate,
                                                         std::string_view aEntry, std::string_view aTemplateKind) {
    engine::Node* node = aTemplate.empty() ? nullptr : engine::templates().instantiate(aTemplate);
    if (!aList || !node || !node->getComponent<clSwipeControlBlock>()) {
        engine::log().error("Unable to add " + std::string(aEntry) + ": no list, no " + std::string(aTemplateKind) +
                            " template or no swipe block in it");
        if (node) node->destroy();
        return nullptr;
    }
    return aList->AppendCustomBlock(node);
}

// The settings go in before the first append, because a block copies blockSize when it is adopted.
// aDown moves both the touch area and the scaling pivot, so blocks are at full size around the
// middle of the area.
clSwipeControl* clSwipeControl::mAddVerticalList(engine::Node& aNode, engine::Vec2 aArea, float aDown, engine::Vec2 aBlock,
                                                 engine::Vec2 aGap, int aHintMaxIndex) {
    auto* area = aNode.addComponent<engine::BoxCollider>();
    area->size = {aArea.x, aArea.y, 0.1f};
    area->center = {0.0f, -aDown, 0.0f};
    auto* list = aNode.addComponent<clSwipeControl>();
    list->verticalControl = true;
    list->blockSize = aBlock;
    list->blockSpacing = aGap;
    list->scaleMode = SCALE_BORDER;
    list->scalePivotOffset = {0.0f, -aDown};
    list->hintMaxIndex = aHintMaxIndex;
    return list;
}

// Besides answering, this drops a stale grip: without that, a list destroyed or disabled in
// mid-drag could leave the lock on.
bool clSwipeControl::SwipeControlHasInputLock() {
    if (!lastKnownInstance.get()) {
        grip = false;
        gripOwner.reset();
        return false;
    }
    // A list that went away, or stopped listening, while held lets go.
    const clSwipeControl* owner = gripOwner.get();
    if (grip && (!owner || !owner->isActiveAndEnabled() || !owner->isInputEnabled)) {
        grip = false;
        gripOwner.reset();
    }
    return grip;
}

void clSwipeControl::onCreate() { lastKnownInstance = this; }

void clSwipeControl::onDestroy() {
    if (gripOwner.get() == this) {
        grip = false;
        gripOwner.reset();
    }
}

void clSwipeControl::mSetUp() {
    // The guard matters beyond saving work: a second pass would create another cursor and multiply
    // screenToSwipeRatio again.
    if (pSetUp) return;
    pSetUp = true;
    engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
    pCamera = eye ? eye->getComponent<engine::Camera>() : nullptr;
    if (!pCamera) engine::log().error("No Menu Camera Found!");
    rolloverState = false;
    isIdle = true;
    engine::Node* c = node().scene().createNode("Cursor", &node());
    c->setLayer(node().layer());
    c->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    cursor = c->ref();
    // A screen that reports no height counts as the reference one.
    const int height = engine::input().screenHeight();
    // Makes a drag over the same share of the screen move the list equally far: on a screen twice
    // the reference height, each pixel counts half.
    screenToSwipeRatio *= cREFERENCE_SCREEN_HEIGHT / static_cast<float>(height > 0 ? height : cREFERENCE_SCREEN_HEIGHT);
    // Works from a copy, because mAdopt appends to the very list being rebuilt. Dead references
    // drop out here, which leaves the indices without gaps.
    const std::vector<engine::ComponentRef<clSwipeControlBlock>> authored = blocks;
    blocks.clear();
    for (const auto& ref : authored) {
        if (clSwipeControlBlock* block = ref.get()) mAdopt(block);
    }
    mLayout();
    activeIndex = 0;
    pCollider = node().getComponent<engine::BoxCollider>();
    if (engine::BoxCollider* collider = pCollider.get()) collider->layer = cSWIPE_CONTROL_LAYER;
}

clSwipeControlBlock* clSwipeControl::mAdopt(clSwipeControlBlock* aBlock) {
    // Taken before the append, so a block's index equals its place in the list; snapping and
    // travelling look blocks up by it.
    aBlock->index = static_cast<int>(blocks.size());
    aBlock->blockSize = blockSize;
    if (engine::Node* c = cursor.get()) aBlock->node().setParent(c);
    blocks.emplace_back(aBlock);
    return aBlock;
}

clSwipeControlBlock* clSwipeControl::AppendCustomBlock(engine::Node* vGo) {
    mSetUp();
    if (!vGo) {
        engine::log().error("Cannot add a null object to the swipe control!");
        return nullptr;
    }
    clSwipeControlBlock* block = vGo->getComponent<clSwipeControlBlock>();
    if (!block) {
        engine::log().error("Unable to get swipe control block script from object: " + vGo->name());
        return nullptr;
    }
    mAdopt(block);
    mLayout();
    return block;
}

clSwipeControlBlock* clSwipeControl::AppendBlock() {
    mSetUp();
    engine::Node* n = node().scene().createNode("SwipeBlock" + std::to_string(blocks.size()), cursor.get());
    n->setLayer(node().layer());
    n->addComponent<clSwipeControlBlock>();
    return AppendCustomBlock(n);
}

float clSwipeControl::mStep() const {
    return verticalControl ? blockSize.y + blockSpacing.y : blockSize.x + blockSpacing.x;
}

// Places blocks by index along the axis, downwards or to the right, and keeps their depth. With a
// block height of 2 and a gap of 0.5 the step is 2.5, so block 3 sits at y = -7.5.
// originalPosition records that place for later snaps and travels.
void clSwipeControl::mLayout() {
    const float step = mStep();
    for (const auto& ref : blocks) {
        clSwipeControlBlock* block = ref.get();
        if (!block) continue;
        engine::Transform& t = block->transform();
        const float z = t.localPosition().z;
        const float offset = static_cast<float>(block->index) * step;
        const engine::Vec3 at = verticalControl ? engine::Vec3{0.0f, -offset, z} : engine::Vec3{offset, 0.0f, z};
        t.setLocalPosition(at);
        block->originalPosition = at;
    }
    mLimits();
    // Blocks added while the list rests show at the size their place gives them.
    if (scaleMode != SCALE_NONE) mRescale();
}

// Works out the cursor range in horizontal terms and flips the sign for a vertical list.
// hintMinIndex counts from the front, hintMaxIndex from the end. With 5 blocks, a step of 2 and
// hintMaxIndex 1, d is 2 and last is -(5 - 2) * 2 = -6, which brings block 3 and not block 4 to
// the middle. A hintMaxIndex of count - 1 or more makes d equal to count, so last is 0.
void clSwipeControl::mLimits() {
    const int count = static_cast<int>(blocks.size());
    if (count == 0) {
        limitFirst = limitLast = 0.0f;
        return;
    }
    const float step = mStep();
    float first = 0.0f;
    if (hintMinIndex > 0) first = -step * static_cast<float>(std::min(hintMinIndex, count - 1));
    float last = -static_cast<float>(count - 1) * step;
    if (hintMaxIndex > 0) {
        const int d = hintMaxIndex < count - 1 ? hintMaxIndex + 1 : count;
        last = -static_cast<float>(count - d) * step;
    }
    limitFirst = verticalControl ? -first : first;
    limitLast = verticalControl ? -last : last;
}

float clSwipeControl::mCursorAxis() const {
    const engine::Node* c = cursor.get();
    return c ? along(verticalControl, c->transform().localPosition()) : 0.0f;
}

void clSwipeControl::mSetCursorAxis(float aValue) {
    engine::Node* c = cursor.get();
    if (!c) return;
    engine::Vec3 p = c->transform().localPosition();
    (verticalControl ? p.y : p.x) = aValue;
    c->transform().setLocalPosition(p);
}

// Horizontal lists run towards negative cursor positions, vertical ones towards positive.
bool clSwipeControl::mBeyondFirst(float aPos) const { return verticalControl ? aPos < limitFirst : aPos > limitFirst; }
bool clSwipeControl::mBeyondLast(float aPos) const { return verticalControl ? aPos > limitLast : aPos < limitLast; }

// The finger may pull the list past its ends by overSwipeTolerance. At that point the momentum is
// dropped too, so that a drag against the stop does not build up a fling.
void clSwipeControl::mKeepWithinLimits() {
    const float lo = std::min(limitFirst, limitLast), hi = std::max(limitFirst, limitLast);
    const float pos = mCursorAxis();
    if (pos > hi + overSwipeTolerance) {
        mSetCursorAxis(hi + overSwipeTolerance);
        momentum = 0.0f;
    } else if (pos < lo - overSwipeTolerance) {
        mSetCursorAxis(lo - overSwipeTolerance);
        momentum = 0.0f;
    }
}

// Measures in world space from the list's own node, so the answer follows the cursor. Blocks
// hidden by scaling still count, a tie goes to the earlier block, and -1 means there is no live
// block.
int clSwipeControl::GetNearestIndex() const {
    const float middle = along(verticalControl, node().transform().position());
    int best = -1;
    float bestDistance = 0.0f;
    for (const auto& ref : blocks) {
        const clSwipeControlBlock* block = ref.get();
        if (!block) continue;
        const float d = std::fabs(along(verticalControl, block->transform().position()) - middle);
        if (best < 0 || d < bestDistance) {
            best = block->index;
            bestDistance = d;
        }
    }
    return best;
}

void clSwipeControl::SnapToBlockIndex(int idx) {
    mSetUp();
    if (idx < 0 || idx >= static_cast<int>(blocks.size())) return;
    const clSwipeControlBlock* block = blocks[static_cast<std::size_t>(idx)].get();
    if (!block) return;
    // The cursor goes to the opposite of the block's place, which cancels it out: a block at x =
    // 7.5 is centred by a cursor at -7.5.
    mSetCursorAxis(-along(verticalControl, block->originalPosition));
    // With no travel under way, the next enabled update without a finger chooses a target afresh
    // from the new position.
    travelling = false;
    // A fling from before the snap must not carry the list away from where it was put.
    momentum = 0.0f;
}

// Only sets the goal; mTravel does the moving in later steps. An index out of range or a dead
// block leaves the state as it was.
void clSwipeControl::TravelToBlockIndex(int idx) {
    mSetUp();
    if (idx < 0 || idx >= static_cast<int>(blocks.size())) return;
    const clSwipeControlBlock* block = blocks[static_cast<std::size_t>(idx)].get();
    if (!block) return;
    float target = -along(verticalControl, block->originalPosition);
    // With hints, the end blocks may lie outside the range, so the target is cut back to the
    // nearest limit and the fling is dropped.
    if (hintMinIndex > 0 || hintMaxIndex > 0) {
        const float lo = std::min(limitFirst, limitLast), hi = std::max(limitFirst, limitLast);
        const float clamped = std::clamp(target, lo, hi);
        if (clamped != target) momentum = 0.0f;
        target = clamped;
    }
    cursorTarget = target;
    travelling = true;
    isIdle = false;
    travelSpeed = autoControlMaxSpeed;
}

int clSwipeControl::mChooseTarget() const {
    const int count = static_cast<int>(blocks.size());
    if (count == 0) return -1;
    const float pos = mCursorAxis();
    // Past an end the fling is ignored and the list returns to the end block; TravelToBlockIndex
    // then applies the hints.
    if (mBeyondFirst(pos)) return 0;
    if (mBeyondLast(pos)) return count - 1;
    const int nearest = std::max(0, GetNearestIndex());
    const float fling = std::fabs(momentum) * cFLING_SCALE;
    int n = 0;
    int direction = 0;
    if (verticalControl) {
        n = clAuxFunctions::mRoundHalfToEven(fling * momentumIndexFlingMultiplier);
        direction = momentum > 0.0f ? 1 : -1;
    } else {
        n = clAuxFunctions::mRoundHalfToEven(fling / cHORIZONTAL_FLING_DIVISOR);
        direction = momentum < 0.0f ? 1 : -1;
    }
    // The fling skips n blocks on from the nearest one. In a vertical list of 10, nearest 4, n = 2
    // and upward momentum give 6; from nearest 9 the clamp keeps 9. Without momentum n is 0, so
    // the direction does not matter.
    return std::clamp(nearest + direction * n, 0, count - 1);
}

// Turns the distance from the pivot into a scale; -1 tells mRescale to hide the block. With
// scaleDownDistance 1 and scaleInvisibleDistance 3, a distance of 2 gives 0.5 in SCALE_BORDER and
// 0.25 in the other scaling mode. That other mode shrinks from the centre outwards: 1 at distance
// 0, 0.75 at 0.5 and 0.5 at 1.
float clSwipeControl::mScaleAt(float d) const {
    if (d >= scaleInvisibleDistance) return -1.0f;
    const float beyond = clamp01(1.0f - (d - scaleDownDistance) / divisor(scaleInvisibleDistance - scaleDownDistance));
    if (scaleMode == SCALE_BORDER) return d <= scaleDownDistance ? 1.0f : engine::lerp(0.0f, 1.0f, beyond);
    if (d <= scaleDownDistance) return engine::lerp(0.5f, 1.0f, clamp01(1.0f - d / divisor(scaleDownDistance)));
    return engine::lerp(0.0f, 0.5f, beyond);
}

void clSwipeControl::mRescale() {
    const engine::Vec3 here = node().transform().position();
    const float middle = along(verticalControl, here) + along(verticalControl, scalePivotOffset);
    for (const auto& ref : blocks) {
        clSwipeControlBlock* block = ref.get();
        if (!block) continue;
        const float d = std::fabs(middle - along(verticalControl, block->transform().position()));
        const float s = mScaleAt(d);
        // A hidden block is measured again on the next pass, so it returns once it comes back
        // within range.
        if (s < 0.0f) {
            block->node().setActive(false);
            continue;
        }
        block->node().setActive(true);
        block->transform().setLocalScale({s, s, s});
    }
}

bool clSwipeControl::mHitTest(engine::Vec2& aDragPoint, bool& aEnded) {
    aEnded = false;
    const engine::Camera* camera = pCamera.get();
    const engine::BoxCollider* own = pCollider.get();
    const engine::Input& in = engine::input();
    if (!camera || !own || in.touchCount() == 0) return false;
    const engine::Touch& touch = in.touch(0);
    if (touch.phase == engine::TouchPhase::Canceled) return false;
    // The finger is projected at the depth of the list itself, so that the world point lies in the
    // collider's plane under a perspective camera as well.
    const float depth = camera->worldToScreen(own->node().transform().position()).z;
    const engine::Vec3 world3 = camera->screenToWorld(touch.position, depth);
    const engine::Vec2 world{world3.x, world3.y};
    // Comparing with this list's own collider means that where lists overlap, just the one the
    // physics query returns reacts.
    if (engine::physics().overlapPoint2D(world, cSWIPE_CONTROL_LAYER) != own) return false;
    // Once held, the test is skipped, so dragging across a button does not break the hold.
    if (!rolloverState) {
        // Not held yet: a button or a popup in front of the list takes the finger first.
        if (const engine::BoxCollider* front = engine::physics().overlapPoint2D(world, clMenuTouchComponent::cMENU_LAYER)) {
            if (depthOf(*front) < depthOf(*own)) return false;
        }
    }
    // The finger's screen point, read in the cursor's space.
    const engine::Node* c = cursor.get();
    const engine::Vec3 origin = c ? c->transform().position() : engine::Vec3{};
    aDragPoint = {touch.position.x - origin.x, touch.position.y - origin.y};
    aEnded = touch.phase == engine::TouchPhase::Ended;
    return true;
}

void clSwipeControl::mWheel() {
    const engine::Input& in = engine::input();
    const float notches = in.wheel();
    const engine::Camera* camera = pCamera.get();
    const engine::BoxCollider* own = pCollider.get();
    if (notches == 0.0f || !in.hasPointer() || !camera || !own || blocks.empty()) return;
    const float depth = camera->worldToScreen(own->node().transform().position()).z;
    const engine::Vec3 world3 = camera->screenToWorld(in.pointer(), depth);
    if (engine::physics().overlapPoint2D({world3.x, world3.y}, cSWIPE_CONTROL_LAYER) != own) return;
    const int steps = static_cast<int>(std::lround(notches));
    const int last = static_cast<int>(blocks.size()) - 1;
    // A positive notch goes towards the first block: from block 3, one notch gives 2. A fraction
    // that rounds to 0 still counts as one block in its direction, so a fine-grained wheel is not
    // ignored.
    const int target = std::clamp(GetNearestIndex() - (steps == 0 ? (notches > 0.0f ? 1 : -1) : steps), 0, last);
    momentum = 0.0f;
    TravelToBlockIndex(target);
}

void clSwipeControl::mPost(const std::string& aName) {
    if (!touchEventsEnabled || aName.empty()) return;
    clNotificationCenter::PostNotification(this, aName);
}

void clSwipeControl::mRelease() {
    rolloverState = false;
    // Only the grip this list set: another list may be holding the finger now.
    if (gripOwner.get() == this) {
        grip = false;
        gripOwner.reset();
    }
}

// Eases towards the target by a share of the remaining way: speed 5 and a step of 0.02 seconds
// cover 10 percent of it. The speed grows with each step, so the tail does not drag on.
void clSwipeControl::mTravel(float aDt) {
    if (!travelling || isIdle) return;
    float pos = mCursorAxis();
    // Never past the target, however long the frame.
    const float factor = std::min(1.0f, travelSpeed * aDt);
    pos += (cursorTarget - pos) * factor;
    const bool arrived = std::fabs(cursorTarget - pos) <= autoControlSnapDistance;
    if (arrived) pos = cursorTarget;
    mSetCursorAxis(pos);
    if (arrived) {
        // travelling stays true on arrival. That is what keeps the update from choosing a new
        // target each frame while the list rests.
        isIdle = true;
        activeIndex = GetNearestIndex();
    }
    mKeepWithinLimits();
    travelSpeed += autoControlAccelFactor * aDt;
}

void clSwipeControl::onUpdate() {
    mSetUp();
    // With input off, travel and rescaling stop as well, and a finger still held is released first
    // so the lock does not stay on.
    if (!isInputEnabled) {
        if (rolloverState) mRelease();
        return;
    }
    const float dt = engine::time().menuStep();
    // 1. Where the finger is.
    engine::Vec2 drag;
    bool ended = false;
    const bool hit = mHitTest(drag, ended);
    // 2. and 3. Held or not.
    if (hit) {
        grip = true;
        gripOwner = this;
        if (!rolloverState) {
            rolloverState = true;
            travelling = false;
            isIdle = false;
            lastTouchPoint = drag;
            momentum = 0.0f;  // a new grip starts from rest, whatever the last fling left
            mPost(touchDownNotification);
            // A touch that begins and ends within one frame still posts both events, down before
            // up. rolloverState stays set for this frame, and the next one without a touch
            // releases it.
            if (ended) mPost(touchUpNotification);
        } else if (ended) {
            mPost(touchUpNotification);
        }
    } else {
        // Sliding off the touch area counts as letting go, just like lifting the finger.
        mRelease();
    }
    if (!rolloverState) mWheel();
    // 4. Travel.
    mTravel(dt);
    // 5. Follow the finger.
    if (rolloverState) {
        // On the frame of a new grip lastTouchPoint equals drag, so the difference is 0 and the
        // list does not jump under the finger.
        const float delta = along(verticalControl, drag) - along(verticalControl, lastTouchPoint);
        mSetCursorAxis(mCursorAxis() + delta * screenToSwipeRatio);
        // A frame without time would divide by zero, so a minimum step takes its place.
        const float step = dt > 0.0f ? dt : cMIN_FRAME_TIME;
        // Blends the finger's speed into a decaying sum, so recent movement weighs most. With
        // momentumAcc 0.1 and momentumDecay 0.9, moving 10 in 0.02 seconds turns 0 into (0 + 500 *
        // 0.1) * 0.9 = 45.
        momentum = (momentum + delta / step * momentumAcc) * momentumDecay;
        mKeepWithinLimits();
        lastTouchPoint = drag;
    }
    // 6. Let go (or never moved): travel to the block the position and the fling choose.
    if (!rolloverState && !travelling) {
        // Chosen before the momentum is cleared, since the fling is part of the choice. An empty
        // list gives -1, which TravelToBlockIndex ignores.
        const int target = mChooseTarget();
        momentum = 0.0f;  // used once
        TravelToBlockIndex(target);
    }
    // 7.
    if (poolActiveIndex && !isIdle) {
        activeIndexElapsed += dt;
        // Carries the remainder over, so the average rate does not depend on frame length; a long
        // frame may run the loop more than once.
        while (activeIndexElapsed >= cACTIVE_INDEX_PERIOD) {
            activeIndexElapsed -= cACTIVE_INDEX_PERIOD;
            activeIndex = GetNearestIndex();
        }
    }
    // 8.
    if (scaleMode != SCALE_NONE && !isIdle) mRescale();
}
