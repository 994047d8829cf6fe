/*
 * Builds and runs a panel with a title, a message and one button, with an animation playing on it.
 * The button's message comes in through receiveMessage and the table to NTF_GO_GAME_BTN, which
 * stops the animation, clears the tutorial flag and asks the game flow for a run. isDone guards
 * that path and is cleared on the first frame.
 */
#include "screens/sub_tutorial.h"

#include "art/tutorial_clips.h"
#include "core/game_flow.h"
#include "core/game_refs.h"
#include "engine/anim.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "run/engine.h"
#include "ui/layout_binding.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {
using K = clMenuKit;
using L = clLocStrings;

constexpr stWidgetLayout kLayout[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.3f}, {7.4f, 6.4f}},
    {"Title", {0.5f, 0.5f, 0.0f, 2.5f}, {6.6f, 1.4f}},
    {"Message", {0.5f, 0.5f, 0.0f, 0.9f}, {6.6f, 1.2f}},
    {"Go", {0.5f, 0.5f, 0.0f, -1.2f}, {5.0f, 1.5f}},
};

// The tutorial screen's one button: what it hears while shown.
const auto& messages() {
    using Table = engine::MessageTable<clSubTutorial>;
    // Built on first use and then shared by receiveMessage and mHeardNames, so a handler added
    // here is both announced and dispatched.
    static const engine::MessageTable table{
        Table::on("NTF_GO_GAME_BTN", &clSubTutorial::NTF_GO_GAME_BTN),
    };
    return table;
}
}  // namespace

bool clSubTutorial::receiveMessage(std::string_view aName, const engine::Message*) {
    // The message body is dropped and nullptr passed on, so a handler added to the table cannot
    // count on one.
    return messages().dispatch(*this, aName, nullptr);
}

std::span<const std::string_view> clSubTutorial::mHeardNames() const { return messages().names(); }

void clSubTutorial::SpringOutComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SnapToHiddenPosition();
}

void clSubTutorial::NTF_GO_GAME_BTN() {
    if (isDone) return;
    // Set before the run is requested, so a second press arriving meanwhile does not ask for
    // another.
    isDone = true;
    // A speed of zero holds the animation at its current pose.
    if (engine::Animator* animator = tutorialAnimator.get()) animator->speed = 0.0f;
    // Cleared before the game flow is called, so that the run it starts does not still find
    // tutorial mode on.
    clEngine::tutorialModeActive = false;
    if (clGameFlow* game = clGameRefs::pGameManager.get()) game->mEventBtPlayAgain();
}

engine::Node* clSubTutorial::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    engine::Node* root = K::mNode(aScene, "SubTutorial", nullptr, {});
    auto* screen = root->addComponent<clSubTutorial>();
    screen->pMenuName = "Tutorial";
    const engine::Vec3 origin{};
    // The pivot rests at the origin and hides beyond the upper edge, where SpringOutComponents
    // puts it in one step.
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, 1.0f}));
    engine::Node* main = &screen->pMainPivot->node();
    K::mPanel(aScene, "Panel", main, layout.mAt("Panel", 0.1f), layout.mSize("Panel"), K::cPANEL, K::cLAYER_SCREEN);
    K::mText(aScene, "Title", main, layout.mAt("Title"), L::mGet(L::cLST_SUB_TUTORIAL_TITLE), f.mLength(1.2f),
             K::mAccentColor(), K::cLAYER_SCREEN + 3, layout.mSize("Title"));
    K::mText(aScene, "Message", main, layout.mAt("Message"), L::mGet(L::cLST_SUB_TUTORIAL_MSG), f.mLength(0.6f),
             K::mTextColor(), K::cLAYER_SCREEN + 3, layout.mSize("Message"));
    screen->pDefaultButton =
        K::mButton(aScene, "Go", main, layout.mAt("Go", -0.02f), layout.mSize("Go"),
                   L::mGet(L::cLST_SUB_TUTORIAL_BTN_GO), K::cMOSS, "NTF_GO_GAME_BTN", K::cLAYER_SCREEN + 2);
    auto* animator = root->addComponent<engine::Animator>();
    // The clips must be added before play, which looks its clip up by name.
    art::addTutorialScreenClips(*animator);
    animator->play("TutScreen_Pulse");
    screen->tutorialAnimator = animator;
    return root;
}
