#include "ui/menu_touch_component.h"

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/node.h"
#include "services/sound_manager.h"
#include "ui/swipe_control.h"

const std::string clMenuTouchComponent::HASHTABLE_STR = "dataStr";
const std::string clMenuTouchComponent::HASHTABLE_STR2 = "dataStr2";

namespace {
engine::Camera* cameraOf(const engine::NodeRef& aNode) {
    engine::Node* node = aNode.get();
    return node ? node->getComponent<engine::Camera>() : nullptr;
}
}  // namespace

void clMenuTouchComponent::mSetUp() {
    if (pSetUp) return;
    pSetUp = true;
    pCamera = cameraOf(useGameCamera ? clGameRefs::pMainCamera.pObject : clGameRefs::pMenuCamera.pObject);
    if (!pCamera) engine::log().error("No Menu Camera Found!");
    pCollider = node().getComponent<engine::BoxCollider>();
    // The resting scale is read once, here, so a scale given to the node later is overwritten by
    // the next hover or press that scales it. A base of 2 gives a pressed size of 2.2.
    baseScale = transform().localScale();
    rollOverScale = baseScale * 1.1f;
    lastTouchPosition = {-5000.0f, 5000.0f};
    previousInputEnableState = isInputEnabled;
    mApplyCollider();
    // Made now, while the screen or run is built, not on the first press.
    if (!touchDownNotification.empty()) mPostingFor(pDownPosting, touchDownNotification);
    if (!touchUpNotification.empty()) mPostingFor(pUpPosting, touchUpNotification);
}

void clMenuTouchComponent::mApplyCollider() {
    if (engine::BoxCollider* collider = pCollider.get()) collider->setEnabled(isInputEnabled);
}

// Only the state before the latest call is remembered: starting enabled, two calls with false
// leave false as the state to restore.
void clMenuTouchComponent::SetInputEnabled(bool state) {
    mSetUp();
    previousInputEnableState = isInputEnabled;
    isInputEnabled = state;
    mApplyCollider();
    // Disabled under a finger: the press is dropped without a release, so nothing stale posts
    // a touch-up once input comes back.
    if (!state && isRollOverStateOn) mLeaveRollOver();
}

// Restoring swaps the two states, so a second call in a row undoes the first.
void clMenuTouchComponent::RestorePreviousInputState() { SetInputEnabled(previousInputEnableState); }

bool clMenuTouchComponent::mHitTest(const engine::Camera& aCamera, const engine::BoxCollider& aCollider,
                                    engine::Vec2 aScreen, engine::Vec2& aWorld, engine::Vec2 aMoved) {
    // Depth of the element in front of the camera: a perspective camera needs it, an
    // orthographic one ignores it.
    const float depth = aCamera.worldToScreen(aCollider.node().transform().position()).z;
    const engine::Vec3 world = aCamera.screenToWorld(aScreen, depth);
    aWorld = {world.x + aMoved.x, world.y + aMoved.y};
    return engine::physics().overlapPoint2D(aWorld, aCollider.layer) == &aCollider;
}

// Fills the cached notification again only when the name or the texts differ from what it was
// built with; otherwise a press reuses it as it is. The first text decides whether data is sent at
// all: with it empty, the second is left out too.
const clNotification& clMenuTouchComponent::mPostingFor(stPosting& aPosting, const std::string& aName) {
    const bool withData = !touchNotificationHash.empty();
    clNotification& n = aPosting.notification;
    if (n.pName != aName || aPosting.withData != withData || aPosting.hash != touchNotificationHash ||
        aPosting.hash2 != touchNotificationHash2) {
        n.pSender = this;
        n.pName = aName;
        n.pData.clear();
        if (withData) {
            n.pData[HASHTABLE_STR] = touchNotificationHash;
            n.pData[HASHTABLE_STR2] = touchNotificationHash2;
        }
        aPosting.withData = withData;
        aPosting.hash = touchNotificationHash;
        aPosting.hash2 = touchNotificationHash2;
    }
    return n;
}

// The posting is chosen by the address of the string, not its content, so callers must pass the
// member itself; a copy of the touch-down name would land in the touch-up posting.
void clMenuTouchComponent::mPost(const std::string& aName) {
    if (aName.empty()) return;
    // Down and up keep a posting each, so the two never make each other's again.
    stPosting& posting = &aName == &touchDownNotification ? pDownPosting : pUpPosting;
    clNotificationCenter::PostNotification(mPostingFor(posting, aName));
}

// Ends a press without posting anything. While the pointer still hovers, the larger scale is kept,
// as hover asks for the same size.
void clMenuTouchComponent::mLeaveRollOver() {
    isRollOverStateOn = false;
    requestWasByMouseClick = false;
    if (rolloverEnabled && rollOverType == SCALE && !isHoverOn) transform().setLocalScale(baseScale);
}

// Hover exists only while no finger is down. When a touch lands on a hovered element, this first
// sets the resting scale, and `onUpdate` then sets the pressed one in the same frame. During a
// press the scale is left alone.
void clMenuTouchComponent::mUpdateHover(const engine::Camera& aCamera, const engine::BoxCollider& aCollider) {
    const engine::Input& in = engine::input();
    engine::Vec2 world;
    const bool over = in.touchCount() == 0 && in.hasPointer() && mHitTest(aCamera, aCollider, in.pointer(), world);
    if (over == isHoverOn) return;
    isHoverOn = over;
    if (rolloverEnabled && rollOverType == SCALE && !isRollOverStateOn) {
        transform().setLocalScale(over ? rollOverScale : baseScale);
    }
}

// A whole tap from code: touch-down, sound and touch-up in one call, with no hit test, no scaling
// and no press state. It obeys the same input and event switches as a finger.
void clMenuTouchComponent::mTap() {
    mSetUp();
    if (!isInputEnabled || !touchEventsEnabled) return;
    mPost(touchDownNotification);
    if (soundOnTouchDown) {
        if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mPlaySound(touchDownSoundID);
    }
    mPost(touchUpNotification);
}

void clMenuTouchComponent::onUpdate() {
    mSetUp();
    if (!isInputEnabled) {
        if (isRollOverStateOn) mLeaveRollOver();
        if (isHoverOn) {
            isHoverOn = false;
            if (rolloverEnabled && rollOverType == SCALE) transform().setLocalScale(baseScale);
        }
        return;
    }
    // A swipe list holds the finger: no button answers until it lets go.
    if (clSwipeControl::SwipeControlHasInputLock()) {
        if (isRollOverStateOn) mLeaveRollOver();
        return;
    }
    const engine::Camera* camera = pCamera.get();
    const engine::BoxCollider* collider = pCollider.get();
    if (!camera || !collider) return;  // nothing to test with: the element stays inert
    mUpdateHover(*camera, *collider);

    engine::Input& in = engine::input();
    bool hit = false;
    bool released = false;
    // A finger lands on what the player saw: the element as drawn last frame, though its
    // pivot has moved it since (a screen springing in moves it a long way a frame).
    const engine::Vec3 now = transform().position();
    const engine::Vec2 moved = pDrawn ? engine::Vec2{now.x - pDrawnPosition.x, now.y - pDrawnPosition.y}
                                      : engine::Vec2{0.0f, 0.0f};
    if (in.touchCount() > 0) {
        const engine::Touch& touch = in.touch(0);
        engine::Vec2 world;
        // A touch another element answered this frame is not this one's, even where that
        // answer uncovered it.
        if (touch.phase != engine::TouchPhase::Canceled && !in.taken(touch.fingerId) &&
            mHitTest(*camera, *collider, touch.position, world, moved)) {
            released = touch.phase == engine::TouchPhase::Ended;
            // A lift first seen here, of a finger that was already down: it began elsewhere
            // (on a popup that has just gone from above), so it presses nothing here.
            hit = !released || isRollOverStateOn || in.isNew(touch);
            if (hit) {
                lastTouchPosition = world;
                in.take(touch.fingerId);
                if (!isRollOverStateOn) pPressScreen = touch.position;
            }
        }
    }
    // The element slid from under a finger that stayed still and lifts now: that is a tap on it
    // all the same (a button of a screen still springing in).
    bool liftedWhereItPressed = false;
    if (!hit && isRollOverStateOn && !requestWasByMouseClick && in.touchCount() > 0) {
        const engine::Touch& touch = in.touch(0);
        const float dx = touch.position.x - pPressScreen.x, dy = touch.position.y - pPressScreen.y;
        liftedWhereItPressed = touch.phase == engine::TouchPhase::Ended && !in.taken(touch.fingerId) &&
                               dx * dx + dy * dy <= cSTILL_FINGER_PIXELS * cSTILL_FINGER_PIXELS;
        if (liftedWhereItPressed) in.take(touch.fingerId);
    }

    if (hit && !isRollOverStateOn) {
        isRollOverStateOn = true;
        if (rolloverEnabled && rollOverType == SCALE) transform().setLocalScale(rollOverScale);
        if (touchEventsEnabled) {
            mPost(touchDownNotification);
            if (soundOnTouchDown) {
                if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mPlaySound(touchDownSoundID);
            }
            // A tap that began and ended within one frame: its release belongs right after
            // its press, not to a later frame that no longer sees the finger.
            if (released && isInputEnabled && touchEventsEnabled) mPost(touchUpNotification);
        }
    } else if (hit) {
        if (released && touchEventsEnabled) mPost(touchUpNotification);
    } else if (isRollOverStateOn) {
        const bool byMouse = requestWasByMouseClick;
        mLeaveRollOver();
        if (liftedWhereItPressed && touchEventsEnabled) mPost(touchUpNotification);
        if (byMouse && touchEventsEnabled) {
            engine::Vec2 world = lastTouchPosition;
            if (engine::physics().overlapPoint2D(world, collider->layer) == collider) mPost(touchUpNotification);
        }
    }
}

void clMenuTouchComponent::onLateUpdate() {
    pDrawnPosition = transform().position();
    pDrawn = true;
}
