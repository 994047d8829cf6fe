// A touchable element: while the first finger rests on its 2D box it is "rolled over" (drawn
// a tenth larger) and it posts its named notifications on press and on release. The camera
// turns the finger's screen point into the world point that is tested.
#pragma once

#include <string>

#include "core/notification_center.h"
#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/physics.h"

namespace engine {
class Camera;
}

class clMenuTouchComponent final : public engine::Component {
public:
    enum RollOverType { SCALE = 0, TEXTURE = 1 };
    static const std::string HASHTABLE_STR;
    static const std::string HASHTABLE_STR2;
    // Collider layer and node layer of everything the menu camera shows and hit-tests.
    static constexpr int cMENU_LAYER = 8;

    void SetInputEnabled(bool state);
    // What a tap on the element does (Enter on a screen's default button): the press and the
    // release, with the press sound; nothing while input is off.
    void mTap();
    void RestorePreviousInputState();

    // The world point under a finger for a collider seen by `aCamera`, and whether the
    // collider there is `aCollider`. Shared by the other touch controls.
    // `aMoved`: how far the element has moved since it was drawn; the finger is tested
    // against the element where the player saw it.
    static bool mHitTest(const engine::Camera& aCamera, const engine::BoxCollider& aCollider, engine::Vec2 aScreen,
                         engine::Vec2& aWorld, engine::Vec2 aMoved = {0.0f, 0.0f});

    bool useGameCamera = false;
    bool isInputEnabled = true;
    bool previousInputEnableState = true;
    bool rolloverEnabled = true;
    RollOverType rollOverType = SCALE;
    bool isRollOverStateOn = false;
    // The desktop's resting mouse is over the element: drawn as rolled over, posts nothing.
    bool isHoverOn = false;
    bool touchEventsEnabled = true;
    std::string touchDownNotification;
    std::string touchUpNotification;
    std::string touchNotificationHash;
    std::string touchNotificationHash2;
    bool soundOnTouchDown = true;
    int touchDownSoundID = 0;
    bool requestWasByMouseClick = false;
    engine::Vec2 lastTouchPosition{-5000.0f, 5000.0f};
    // How far (pixels) a finger may be from where it pressed and still release the element
    // that slid away from under it.
    static constexpr float cSTILL_FINGER_PIXELS = 6.0f;
    engine::Vec3 baseScale{1.0f, 1.0f, 1.0f};
    engine::Vec3 rollOverScale{1.1f, 1.1f, 1.1f};

protected:
    void onFirstFrame() override { mSetUp(); }
    void onUpdate() override;
    // Where the element is drawn this frame.
    void onLateUpdate() override;

private:
    void mSetUp();
    void mApplyCollider();
    void mPost(const std::string& aName);
    // The posting of one name, kept and made again only when its name or data change: a
    // press during a run allocates nothing.
    struct stPosting {
        clNotification notification;
        std::string hash, hash2;
        bool withData = false;
    };
    const clNotification& mPostingFor(stPosting& aPosting, const std::string& aName);
    stPosting pDownPosting, pUpPosting;
    void mLeaveRollOver();
    void mUpdateHover(const engine::Camera& aCamera, const engine::BoxCollider& aCollider);
    // Where on the screen the press began: a finger lifted there released the element even
    // when the element slid from under it meanwhile (a screen still springing in).
    engine::Vec2 pPressScreen{-5000.0f, -5000.0f};
    engine::Vec3 pDrawnPosition;
    bool pDrawn = false;
    engine::ComponentRef<engine::Camera> pCamera;
    engine::ComponentRef<engine::BoxCollider> pCollider;
    bool pSetUp = false;
};
