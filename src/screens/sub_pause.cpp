#include "screens/sub_pause.h"

#include "core/game_flow.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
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
constexpr std::string_view kObserved[] = {"NTF_GO_MENU_BTN", "NTF_RETRY_BTN", "NTF_CONTINUE_BTN"};

constexpr stWidgetLayout kLayout[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.2f}, {7.4f, 8.2f}},
    {"Title", {0.5f, 0.5f, 0.0f, 3.2f}, {6.6f, 1.4f}},
    {"Continue", {0.5f, 0.5f, 0.0f, 1.0f}, {5.4f, 1.5f}},
    {"Retry", {0.5f, 0.5f, 0.0f, -0.9f}, {5.4f, 1.3f}},
    {"Menu", {0.5f, 0.5f, 0.0f, -2.6f}, {5.4f, 1.3f}},
};

clGameFlow* flow() { return clGameRefs::pGameManager.get(); }
void clearMenus() {
    if (clMenuManager* menus = clMenuManager::GetInstance()) menus->RequestClearMenu();
}
}  // namespace

bool clSubPause::receiveMessage(std::string_view aName, const engine::Message*) {
    using Table = engine::MessageTable<clSubPause>;
    static const engine::MessageTable table{
        Table::on("NTF_GO_MENU_BTN", &clSubPause::NTF_GO_MENU_BTN),
        Table::on("NTF_RETRY_BTN", &clSubPause::NTF_RETRY_BTN),
        Table::on("NTF_CONTINUE_BTN", &clSubPause::NTF_CONTINUE_BTN),
    };
    return table.dispatch(*this, aName, nullptr);
}

void clSubPause::RegisterObservers() {
    if (pObserving) return;
    for (std::string_view name : kObserved) clNotificationCenter::AddObserver(this, name);
    pObserving = true;
}

void clSubPause::UnRegisterObservers() {
    if (!pObserving) return;
    for (std::string_view name : kObserved) clNotificationCenter::RemoveObserver(this, name);
    pObserving = false;
}

void clSubPause::SpringInComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SpringToShowingPosition(0.0f);
    AttachShadow();
}

void clSubPause::SpringOutComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SpringToHiddenPosition(0.0f);
    RemoveShadow();
}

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
    auto at = [&](std::string_view name, float z = 0.0f) { return f.mPoint(clMenuLayout::mFind(kLayout, name).at, z); };
    auto size = [&](std::string_view name) { return f.mSize(clMenuLayout::mFind(kLayout, name).size); };
    engine::Node* root = K::mNode(aScene, "SubPause", nullptr, {});
    auto* screen = root->addComponent<clSubPause>();
    screen->pMenuName = "Pause";
    const engine::Vec3 origin{};
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, 1.0f}));
    engine::Node* main = &screen->pMainPivot->node();
    K::mPanel(aScene, "Panel", main, at("Panel", 0.1f), size("Panel"), K::cPANEL, K::cLAYER_SCREEN);
    K::mText(aScene, "Title", main, at("Title"), L::mGet(L::cLST_SUB_PAUSE_TITLE), f.mLength(1.2f), K::mAccentColor(),
             K::cLAYER_SCREEN + 3, size("Title"));
    screen->pDefaultButton = K::mButton(aScene, "Continue", main, at("Continue", -0.02f), size("Continue"),
                                        L::mGet(L::cLST_SUB_PAUSE_BTN_CONTINUE), K::cMOSS, "NTF_CONTINUE_BTN",
                                        K::cLAYER_SCREEN + 2);
    K::mButton(aScene, "Retry", main, at("Retry", -0.02f), size("Retry"), L::mGet(L::cLST_SUB_PAUSE_BTN_RETRY),
               K::mButtonColor(), "NTF_RETRY_BTN", K::cLAYER_SCREEN + 2);
    K::mButton(aScene, "Menu", main, at("Menu", -0.02f), size("Menu"), L::mGet(L::cLST_SUB_PAUSE_BTN_MENU), K::cSLATE,
               "NTF_GO_MENU_BTN", K::cLAYER_SCREEN + 2);
    return root;
}
