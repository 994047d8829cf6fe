/*
 * Offers three ways on from a paused run and passes the choice to the game flow. Whichever handler
 * runs first claims the screen through mTake, clears the menus and then calls the matching event
 * on the flow; later presses do nothing. Showing the screen also attaches a shadow and hides a
 * tutorial hand that is on show, and hiding the screen undoes both.
 */
#include "screens/sub_pause.h"

#include "core/game_flow.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "run/tutorial.h"
#include "ui/layout_binding.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {
using K = clMenuKit;
using L = clLocStrings;

constexpr stWidgetLayout kLayout[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.2f}, {7.4f, 8.2f}},
    {"Title", {0.5f, 0.5f, 0.0f, 3.2f}, {6.6f, 1.4f}},
    {"Continue", {0.5f, 0.5f, 0.0f, 1.0f}, {5.4f, 1.5f}},
    {"Retry", {0.5f, 0.5f, 0.0f, -0.9f}, {5.4f, 1.3f}},
    {"Menu", {0.5f, 0.5f, 0.0f, -2.6f}, {5.4f, 1.3f}},
};

// The pause screen's buttons: what it hears while shown.
const auto& messages() {
    using Table = engine::MessageTable<clSubPause>;
    static const engine::MessageTable table{
        Table::on("NTF_GO_MENU_BTN", &clSubPause::NTF_GO_MENU_BTN),
        Table::on("NTF_RETRY_BTN", &clSubPause::NTF_RETRY_BTN),
        Table::on("NTF_CONTINUE_BTN", &clSubPause::NTF_CONTINUE_BTN),
    };
    return table;
}

// Null when there is no game manager; the handlers then still clear the menus, but no event is
// sent.
clGameFlow* flow() { return clGameRefs::pGameManager.get(); }
void clearMenus() {
    if (clMenuManager* menus = clMenuManager::GetInstance()) menus->RequestClearMenu();
}
}  // namespace

bool clSubPause::receiveMessage(std::string_view aName, const engine::Message*) {
    return messages().dispatch(*this, aName, nullptr);
}

std::span<const std::string_view> clSubPause::mHeardNames() const { return messages().names(); }

void clSubPause::SpringInComponents() {
    clSubMenu::SpringInComponents();
    AttachShadow();
    // A lesson's hand would point over the buttons: it waits out the pause.
    clTutorial* lesson = clTutorial::instance;
    // Remembers whether this screen hid the hand, so that a hand that wasn't showing before the
    // pause isn't brought up after it.
    pHandPutAway = lesson && lesson->mHandShown();
    if (pHandPutAway) lesson->HideHand();
}

void clSubPause::SpringOutComponents() {
    clSubMenu::SpringOutComponents();
    RemoveShadow();
    // The lesson is looked up again rather than kept from the way in, so one that has gone in the
    // meantime is simply skipped.
    if (pHandPutAway && clTutorial::instance) {
        if (engine::Node* hand = clTutorial::instance->hand.get()) hand->setActive(true);
    }
    pHandPutAway = false;
}

// Lets one choice through. A second press, or the back key after a button, finds pActed set and
// gets false, so the flow isn't sent two events.
bool clSubPause::mTake() {
    if (pActed) return false;
    pActed = true;
    return true;
}

void clSubPause::NTF_GO_MENU_BTN() {
    if (!mTake()) return;
    clearMenus();
    if (clGameFlow* game = flow()) game->mEventBtMenu();
}

void clSubPause::NTF_RETRY_BTN() {
    if (!mTake()) return;
    clearMenus();
    if (clGameFlow* game = flow()) game->mEventBtRetry();
}

void clSubPause::NTF_CONTINUE_BTN() {
    if (!mTake()) return;
    clearMenus();
    if (clGameFlow* game = flow()) game->mEventBtContinue();
}

bool clSubPause::mOnBackKey() {
    // Back on the pause screen goes back to the road.
    NTF_CONTINUE_BTN();
    return true;
}

engine::Node* clSubPause::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    engine::Node* root = K::mNode(aScene, "SubPause", nullptr, {});
    auto* screen = root->addComponent<clSubPause>();
    screen->pMenuName = "Pause";
    const engine::Vec3 origin{};
    // The hidden place is above the screen, so the panel drops in and leaves upwards, where the
    // options and missions screens use the lower side.
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, 1.0f}));
    engine::Node* main = &screen->pMainPivot->node();
    K::mPanel(aScene, "Panel", main, layout.mAt("Panel", 0.1f), layout.mSize("Panel"), K::cPANEL, K::cLAYER_SCREEN);
    K::mText(aScene, "Title", main, layout.mAt("Title"), L::mGet(L::cLST_SUB_PAUSE_TITLE), f.mLength(1.2f),
             K::mAccentColor(), K::cLAYER_SCREEN + 3, layout.mSize("Title"));
    screen->pDefaultButton =
        K::mButton(aScene, "Continue", main, layout.mAt("Continue", -0.02f), layout.mSize("Continue"),
                   L::mGet(L::cLST_SUB_PAUSE_BTN_CONTINUE), K::cMOSS, "NTF_CONTINUE_BTN", K::cLAYER_SCREEN + 2);
    K::mButton(aScene, "Retry", main, layout.mAt("Retry", -0.02f), layout.mSize("Retry"),
               L::mGet(L::cLST_SUB_PAUSE_BTN_RETRY), K::mButtonColor(), "NTF_RETRY_BTN", K::cLAYER_SCREEN + 2);
    K::mButton(aScene, "Menu", main, layout.mAt("Menu", -0.02f), layout.mSize("Menu"),
               L::mGet(L::cLST_SUB_PAUSE_BTN_MENU), K::cSLATE, "NTF_GO_MENU_BTN", K::cLAYER_SCREEN + 2);
    return root;
}
