/*
 * Keeps one menu button framed for the keyboard. mUpdate walks the nodes under the root, gathers
 * the buttons that can be pressed and sorts them into reading order; the focus stays put while its
 * button is still among them. mMove gathers the list afresh, steps through it and brings a swipe
 * list to the chosen entry, and mPress taps what is framed. Nothing but the root, the focused
 * button and the frame is kept between calls.
 */
#include "ui/menu_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "ui/menu_kit.h"
#include "ui/menu_touch_component.h"
#include "ui/swipe_control.h"
#include "ui/swipe_control_block.h"

namespace {
// Buttons this close in height read as one row.
constexpr float kROW_TOLERANCE = 0.25f;

// Buttons of one list share the same `at`, so they sort as one block by `entry`; `own` then orders
// the buttons inside an entry.
struct stCandidate {
    clMenuTouchComponent* button;
    engine::Vec3 at;  // where it reads: the list's place for a list's entry
    int entry;        // its block's index in the list, -1 outside a list
    engine::Vec3 own;
};

// A button with no notification for touch down or up would do nothing, so it gets no focus.
// Whether its node is showing is left to collect, which judges entries of a list differently.
bool live(const clMenuTouchComponent& aButton) {
    if (!aButton.enabled() || !aButton.isInputEnabled || !aButton.touchEventsEnabled || aButton.useGameCamera) {
        return false;
    }
    if (aButton.touchUpNotification.empty() && aButton.touchDownNotification.empty()) return false;
    const engine::BoxCollider* collider = aButton.node().getComponent<engine::BoxCollider>();
    return collider != nullptr;
}

// `aList`/`aBlock`: the list entry the walk is inside (its blocks hide far from the middle,
// and are still reached).
void collect(engine::Node& aNode, const clSwipeControl* aList, const clSwipeControlBlock* aBlock,
             std::vector<stCandidate>& aOut) {
    if (aNode.isDestroying()) return;
    if (const auto* list = aNode.getComponent<clSwipeControl>()) {
        // A hidden or locked list takes its whole subtree out, buttons and entries alike.
        if (!aNode.activeInHierarchy() || !list->isInputEnabled) return;
        aList = list;
    }
    if (const auto* block = aNode.getComponent<clSwipeControlBlock>(); block && aList) aBlock = block;
    // Outside a list a hidden part hides its buttons; inside one, only the list's own state counts.
    if (!aBlock && !aNode.activeInHierarchy()) return;
    // Under a hidden entry activeInHierarchy is false for everything, so each node's own switch is
    // asked instead. The entry's own node is excused, as the list turns that one off when it
    // scrolls away.
    if (aBlock && &aNode != &aBlock->node() && !aNode.activeSelf()) return;
    if (auto* button = aNode.getComponent<clMenuTouchComponent>(); button && live(*button)) {
        // An inactive entry's button is not enabled as a component: read its own flags above.
        stCandidate c{button, aNode.transform().position(), aBlock ? aBlock->index : -1, aNode.transform().position()};
        if (aList) c.at = aList->node().transform().position();
        aOut.push_back(c);
    }
    for (engine::Node* child : aNode.children()) collect(*child, aList, aBlock, aOut);
}

// Starts from 0, so the frame, one above the result, lies at layer 1 or higher.
int topLayerUnder(engine::Node& aNode) {
    int top = 0;
    if (auto* s = aNode.getComponent<engine::SpriteRenderer>()) top = std::max(top, s->sortingLayer);
    if (auto* t = aNode.getComponent<engine::WorldText>()) top = std::max(top, t->sortingLayer);
    for (engine::Node* child : aNode.children()) top = std::max(top, topLayerUnder(*child));
    return top;
}

// Climbs from the button, remembering the nearest block, and stops at the first list. A button
// outside a list, or in a list but not in a block, moves nothing.
void travelTo(clMenuTouchComponent& aButton) {
    const clSwipeControlBlock* block = nullptr;
    for (engine::Node* n = &aButton.node(); n; n = n->parent()) {
        if (!block) block = n->getComponent<clSwipeControlBlock>();
        if (auto* list = n->getComponent<clSwipeControl>()) {
            if (block) list->TravelToBlockIndex(block->index);
            return;
        }
    }
}
}  // namespace

std::vector<clMenuTouchComponent*> clMenuFocus::mLiveButtons(engine::Node& aRoot) {
    std::vector<stCandidate> found;
    collect(aRoot, nullptr, nullptr, found);
    // Row first, then column, then the entry's number, then the place inside the entry. Buttons at
    // heights 2.0 and 1.8 differ by less than 0.25, so the left one comes first.
    std::stable_sort(found.begin(), found.end(), [](const stCandidate& a, const stCandidate& b) {
        if (std::fabs(a.at.y - b.at.y) > kROW_TOLERANCE) return a.at.y > b.at.y;
        if (std::fabs(a.at.x - b.at.x) > kROW_TOLERANCE) return a.at.x < b.at.x;
        if (a.entry != b.entry) return a.entry < b.entry;
        if (std::fabs(a.own.y - b.own.y) > kROW_TOLERANCE) return a.own.y > b.own.y;
        return a.own.x < b.own.x;
    });
    std::vector<clMenuTouchComponent*> buttons;
    buttons.reserve(found.size());
    for (const stCandidate& c : found) buttons.push_back(c.button);
    return buttons;
}

namespace {
// Depth first, and the first usable list wins; a list with its input off is passed over but its
// children are still searched.
clSwipeControl* findList(engine::Node& aNode) {
    if (aNode.isDestroying() || !aNode.activeInHierarchy()) return nullptr;
    if (auto* list = aNode.getComponent<clSwipeControl>(); list && list->isInputEnabled) return list;
    for (engine::Node* child : aNode.children()) {
        if (clSwipeControl* list = findList(*child)) return list;
    }
    return nullptr;
}
}  // namespace

clSwipeControl* clMenuFocus::mButtonlessList(engine::Node& aRoot) {
    clSwipeControl* list = findList(aRoot);
    if (!list || list->blocks.empty()) return nullptr;
    std::vector<stCandidate> inside;
    // The walk starts at the list's own node, which makes it the current list, so buttons in
    // entries scrolled out of sight count too.
    collect(list->node(), nullptr, nullptr, inside);
    return inside.empty() ? list : nullptr;
}

void clMenuFocus::mUpdate(engine::Node* aRoot, clMenuTouchComponent* aStart) {
    if (!aRoot) {
        pRoot.reset();
        mFocus(nullptr);
        return;
    }
    // Compared before pRoot is overwritten on the next line; afterwards the two would always match
    // and a new screen would keep the old focus.
    const bool newRoot = pRoot.get() != aRoot;
    pRoot = aRoot->ref();
    const std::vector<clMenuTouchComponent*> buttons = mLiveButtons(*aRoot);
    clMenuTouchComponent* focused = pFocused.get();
    if (!newRoot && focused && std::find(buttons.begin(), buttons.end(), focused) != buttons.end()) {
        // Returns at once while the frame stands, and draws it again if it has gone.
        mDrawFrame();
        return;
    }
    if (aStart && std::find(buttons.begin(), buttons.end(), aStart) != buttons.end()) {
        mFocus(aStart);
    } else {
        mFocus(buttons.empty() ? nullptr : buttons.front());
    }
}

void clMenuFocus::mMove(int aStep) {
    engine::Node* root = pRoot.get();
    if (!root) return;
    const std::vector<clMenuTouchComponent*> buttons = mLiveButtons(*root);
    if (buttons.empty()) return;
    const auto at = std::find(buttons.begin(), buttons.end(), pFocused.get());
    const int count = static_cast<int>(buttons.size());
    // With nothing focused, a step forward starts from -1 and lands on the first button, and a
    // step of -1 starts from 0 and lands on the last.
    int index = at == buttons.end() ? (aStep > 0 ? -1 : 0) : static_cast<int>(at - buttons.begin());
    // The remainder of a negative number is negative in C++, hence the second round: with 4
    // buttons, 0 - 1 gives -1, then 3.
    index = ((index + aStep) % count + count) % count;
    clMenuTouchComponent* next = buttons[static_cast<std::size_t>(index)];
    mFocus(next);
    travelTo(*next);
}

bool clMenuFocus::mPress() {
    clMenuTouchComponent* button = pFocused.get();
    // Asked again here, as the button may have been switched off since the last mUpdate.
    if (!button || !live(*button)) return false;
    button->mTap();
    return true;
}

void clMenuFocus::mFocus(clMenuTouchComponent* aButton) {
    // The same button passes through when its frame is missing, so that it gets a new one.
    if (aButton == pFocused.get() && (pFrame || !aButton)) return;
    if (engine::Node* frame = pFrame.get(); frame && !frame->isDestroying()) frame->destroy();
    pFrame.reset();
    pFocused = aButton;
    if (aButton) mDrawFrame();
}

void clMenuFocus::mDrawFrame() {
    clMenuTouchComponent* button = pFocused.get();
    if (!button || pFrame) return;
    const engine::BoxCollider* collider = button->node().getComponent<engine::BoxCollider>();
    if (!collider) return;
    // In the button's own units (its node's scale applies to both), just outside its face.
    const engine::Vec2 half{collider->size.x * 0.5f + cFRAME_MARGIN, collider->size.y * 0.5f + cFRAME_MARGIN};
    const engine::Vec3 mid{collider->center.x, collider->center.y, -0.03f};
    engine::Scene& scene = button->node().scene();
    // One above the button's highest sprite or text, so its own parts can't cover the frame.
    const int layer = topLayerUnder(button->node()) + 1;
    const engine::Color color = clMenuKit::cGOLD;
    engine::Node* frame = clMenuKit::mNode(scene, "FocusFrame", &button->node(), mid);
    const float t = cFRAME_THICKNESS;
    // The bars are centred on the edge, so one extra thickness closes the corners: a face 2 wide
    // gives half.x 1.05 and bars 2.16 long, reaching the side bars' outer edges at 1.08.
    const float w = half.x * 2.0f + t, h = half.y * 2.0f + t;
    clMenuKit::mRect(scene, "Top", frame, {0.0f, half.y, 0.0f}, {w, t}, color, layer);
    clMenuKit::mRect(scene, "Bottom", frame, {0.0f, -half.y, 0.0f}, {w, t}, color, layer);
    clMenuKit::mRect(scene, "Left", frame, {-half.x, 0.0f, 0.0f}, {t, h}, color, layer);
    clMenuKit::mRect(scene, "Right", frame, {half.x, 0.0f, 0.0f}, {t, h}, color, layer);
    pFrame = frame->ref();
}
