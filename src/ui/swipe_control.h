// A one-dimensional list of equally sized blocks (store cards, missions) that the player drags
// with a finger. It follows the finger while held, keeps a momentum from the last movements,
// and when let go travels smoothly to a block chosen from the nearest one and the fling; blocks
// far from the middle shrink and disappear. While a list is held no menu button reacts (the
// input lock the touch components read).
//
// The list's node carries a 2D collider over the draggable area; its blocks hang under a child
// named "Cursor", and moving the cursor scrolls the list. Block i is centred when the cursor
// sits at minus the block's layout position; later blocks lie towards +x (horizontal lists) or
// -y (vertical ones).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/node_ref.h"

class clSwipeControlBlock;
namespace engine {
class BoxCollider;
class Camera;
class Node;
}

class clSwipeControl final : public engine::Component {
public:
    enum SCALE_MODE { SCALE_DEFAULT = 0, SCALE_BORDER = 1, SCALE_NONE = 2 };

    // The collider layer of the lists: while one is held only this layer is hit-tested, so a
    // button inside a block cannot take the finger away.
    static constexpr int cSWIPE_CONTROL_LAYER = 10;
    static constexpr float cREFERENCE_SCREEN_HEIGHT = 768.0f;  // the drag ratio is set for this many pixels
    static constexpr float cMIN_FRAME_TIME = 0.0001f;          // a frame time of 0 counts as this
    static constexpr float cZERO_DIVISOR = 0.0001f;            // a zero divisor of the scaling counts as this
    static constexpr float cFLING_SCALE = 10.0f;
    static constexpr float cHORIZONTAL_FLING_DIVISOR = 5.0f;
    static constexpr float cACTIVE_INDEX_PERIOD = 0.05f;       // seconds between refreshes of activeIndex

    // True while a list is being held; false once the last created list is gone.
    static bool SwipeControlHasInputLock();
    // Makes an entry from `aTemplate` and appends it to `aList` as its next block. With no list,
    // no template or no swipe block in what it makes: nothing is added, the error names the
    // entry ("a store entry") and its template ("card"), and the answer is null.
    static clSwipeControlBlock* mAppendFromTemplate(clSwipeControl* aList, const std::string& aTemplate,
                                                    std::string_view aEntry, std::string_view aTemplateKind);
    // A screen's vertical list on `aNode`, which stands where the top block goes: the blocks read
    // down from it, the finger is taken over `aArea` centred `aDown` below it, and the blocks
    // shrink about that centre; the blocks up to `aHintMaxIndex` stop at the top.
    static clSwipeControl* mAddVerticalList(engine::Node& aNode, engine::Vec2 aArea, float aDown, engine::Vec2 aBlock,
                                            engine::Vec2 aGap, int aHintMaxIndex);

    // Takes the block component of `vGo`, gives it the list's block size and the next index,
    // hangs it under the cursor and lays the list out again; none (logged) on failure.
    clSwipeControlBlock* AppendCustomBlock(engine::Node* vGo);
    // The same with a new empty block named "SwipeBlock" and its index.
    clSwipeControlBlock* AppendBlock();
    // Block idx at the middle at once; any travel stops. Nothing for an index outside the list.
    void SnapToBlockIndex(int idx);
    // Travels to block idx. Nothing for an index outside the list.
    void TravelToBlockIndex(int idx);
    // The block nearest the list's middle; -1 for an empty list.
    int GetNearestIndex() const;
    int GetActiveIndex() const { return activeIndex; }

    // Set on the template.
    bool verticalControl = false;
    bool isInputEnabled = true;
    bool touchEventsEnabled = false;
    std::string touchDownNotification;
    std::string touchUpNotification;
    engine::Vec2 blockSize{1.0f, 1.0f};
    engine::Vec2 blockSpacing{0.0f, 0.0f};
    float overSwipeTolerance = 1.0f;
    float screenToSwipeRatio = 0.01f;  // times 768 / the screen's height in pixels, at creation
    float momentumDecay = 0.85f;
    float momentumAcc = 0.0001f;
    float momentumIndexFlingMultiplier = 0.005f;
    float autoControlMaxSpeed = 7.0f;
    float autoControlAccelFactor = 0.5f;
    float autoControlSnapDistance = 0.008f;
    SCALE_MODE scaleMode = SCALE_DEFAULT;
    engine::Vec2 scalePivotOffset{0.0f, 0.0f};
    float scaleDownDistance = 4.0f;
    float scaleInvisibleDistance = 5.0f;
    int hintMinIndex = 0;
    int hintMaxIndex = 0;
    std::vector<engine::ComponentRef<clSwipeControlBlock>> blocks;
    int activeIndex = 0;
    bool poolActiveIndex = false;
    bool isIdle = true;

    // Run-time state.
    engine::NodeRef cursor;
    float limitFirst = 0.0f;  // the cursor's place along the axis with the first block in the middle
    float limitLast = 0.0f;   // ... with the last one
    float momentum = 0.0f;
    float cursorTarget = 0.0f;
    float travelSpeed = 0.0f;
    bool travelling = false;
    engine::Vec2 lastTouchPoint;
    bool rolloverState = false;  // held
    float activeIndexElapsed = 0.0f;

    static engine::ComponentRef<clSwipeControl> lastKnownInstance;
    static bool grip;
    static engine::ComponentRef<clSwipeControl> gripOwner;
    static void mResetStatics();

    // The cursor's place along the list's axis.
    float mCursorAxis() const;
    void mSetCursorAxis(float aValue);
    // The distance from one block to the next along the axis.
    float mStep() const;
    // The block's scale for a distance from the middle (1 at the middle), or a negative value
    // when it is hidden.
    float mScaleAt(float aDistance) const;
    // Lays out every block, works out the travel limits and rescales.
    void mLayout();
    void mRescale();
    // One frame's travel towards the target (step 4 of a frame).
    void mTravel(float aDt);

protected:
    void onCreate() override;
    void onFirstFrame() override { mSetUp(); }
    void onUpdate() override;
    void onDestroy() override;

private:
    void mSetUp();
    void mLimits();
    void mKeepWithinLimits();
    bool mBeyondFirst(float aPos) const;
    bool mBeyondLast(float aPos) const;
    int mChooseTarget() const;
    bool mHitTest(engine::Vec2& aDragPoint, bool& aEnded);
    // The desktop's mouse wheel over the list: a block a notch, up towards the first.
    void mWheel();
    void mRelease();
    void mPost(const std::string& aName);
    clSwipeControlBlock* mAdopt(clSwipeControlBlock* aBlock);
    engine::ComponentRef<engine::Camera> pCamera;
    engine::ComponentRef<engine::BoxCollider> pCollider;
    bool pSetUp = false;
};
