#include "screens/sub_tutorial.h"

#include "art/tutorial_clips.h"
#include "core/game_flow.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "engine/anim.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "run/engine.h"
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
}  // namespace

bool clSubTutorial::receiveMessage(std::string_view aName, const engine::Message*) {
    using Table = engine::MessageTable<clSubTutorial>;
    static const engine::MessageTable table{Table::on("NTF_GO_GAME_BTN", &clSubTutorial::NTF_GO_GAME_BTN)};
    return table.dispatch(*this, aName, nullptr);
}

void clSubTutorial::RegisterObservers() {
    if (pObserving) return;
    clNotificationCenter::AddObserver(this, "NTF_GO_GAME_BTN");
    pObserving = true;
}

void clSubTutorial::UnRegisterObservers() {
    if (!pObserving) return;
    clNotificationCenter::RemoveObserver(this, "NTF_GO_GAME_BTN");
    pObserving = false;
}

void clSubTutorial::SpringInComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SpringToShowingPosition(0.0f);
}

void clSubTutorial::SpringOutComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SnapToHiddenPosition();
}

void clSubTutorial::NTF_GO_GAME_BTN() {
    if (isDone) return;
    isDone = true;
    if (engine::Animator* animator = tutorialAnimator.get()) animator->speed = 0.0f;
    clEngine::tutorialModeActive = false;
    if (clGameFlow* game = clGameRefs::pGameManager.get()) game->mEventBtPlayAgain();
}

engine::Node* clSubTutorial::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    auto at = [&](std::string_view name, float z = 0.0f) { return f.mPoint(clMenuLayout::mFind(kLayout, name).at, z); };
    auto size = [&](std::string_view name) { return f.mSize(clMenuLayout::mFind(kLayout, name).size); };
    engine::Node* root = K::mNode(aScene, "SubTutorial", nullptr, {});
    auto* screen = root->addComponent<clSubTutorial>();
    screen->pMenuName = "Tutorial";
    const engine::Vec3 origin{};
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, 1.0f}));
    engine::Node* main = &screen->pMainPivot->node();
    K::mPanel(aScene, "Panel", main, at("Panel", 0.1f), size("Panel"), K::cPANEL, K::cLAYER_SCREEN);
    K::mText(aScene, "Title", main, at("Title"), L::mGet(L::cLST_SUB_TUTORIAL_TITLE), f.mLength(1.2f), K::mAccentColor(),
             K::cLAYER_SCREEN + 3, size("Title"));
    K::mText(aScene, "Message", main, at("Message"), L::mGet(L::cLST_SUB_TUTORIAL_MSG), f.mLength(0.6f), K::mTextColor(),
             K::cLAYER_SCREEN + 3, size("Message"));
    screen->pDefaultButton = K::mButton(aScene, "Go", main, at("Go", -0.02f), size("Go"), L::mGet(L::cLST_SUB_TUTORIAL_BTN_GO),
                                        K::cMOSS, "NTF_GO_GAME_BTN", K::cLAYER_SCREEN + 2);
    auto* animator = root->addComponent<engine::Animator>();
    art::addTutorialScreenClips(*animator);
    animator->play("TutScreen_Pulse");
    screen->tutorialAnimator = animator;
    return root;
}
