// The desktop's keyboard focus over the menus: the live buttons of what takes the keys now
// (the newest popup, else the screen on show) in reading order, one of them framed. The arrows
// (or Tab) move the frame, Enter presses the framed button. The focus starts on the main
// button a screen or popup names, else on the first button.
#pragma once

#include <vector>

#include "engine/scene.h"
#include "ui/menu_touch_component.h"

class clSwipeControl;

class clMenuFocus {
public:
    // Once a frame: `aRoot` takes the keys now (null: nothing does, the frame goes), `aStart`
    // is its main button. A new root, or a focused button that is no longer live, starts the
    // focus again.
    void mUpdate(engine::Node* aRoot, clMenuTouchComponent* aStart);
    // `aStep` buttons on in reading order (negative: back), wrapping round.
    void mMove(int aStep);
    // Taps the framed button; false when there is none.
    bool mPress();
    clMenuTouchComponent* mFocused() const { return pFocused.get(); }
    engine::Node* mRoot() const { return pRoot.get(); }
    // The frame's node (null while nothing is framed).
    engine::Node* mFrame() const { return pFrame.get(); }

    // The buttons under `aRoot` a finger could press now, in reading order: rows from the top,
    // each from the left; a list's entries together, in the list's order, where the list
    // stands (an entry scrolled out of sight still counts: focusing it brings it back).
    static std::vector<clMenuTouchComponent*> mLiveButtons(engine::Node& aRoot);

    // A list under `aRoot` whose entries have no button (the missions): the up and down arrows
    // scroll it, as its entries cannot take the focus. Null when there is none.
    static clSwipeControl* mButtonlessList(engine::Node& aRoot);

    static constexpr float cFRAME_THICKNESS = 0.06f;
    static constexpr float cFRAME_MARGIN = 0.05f;

private:
    void mFocus(clMenuTouchComponent* aButton);
    void mDrawFrame();
    engine::NodeRef pRoot;
    engine::ComponentRef<clMenuTouchComponent> pFocused;
    engine::NodeRef pFrame;  // under the focused button, so it slides and grows with it
};
