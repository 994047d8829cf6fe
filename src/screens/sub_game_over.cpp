/*
 * Builds the game-over screen, fills it with the finished run's figures and handles its two
 * buttons. mBuildTemplate creates the nodes with empty values and stores references to them in the
 * screen; onFirstFrame later writes the figures and puts the buttons to sleep. onUpdate then waits
 * until the screen is at rest and wakes them once. Button presses arrive as named messages, go
 * through the message table and end in the NTF_ handlers, which check hasEnabledButton and a flag
 * of their own so that each acts once per showing.
 */
#include "screens/sub_game_over.h"

#include "engine/message_table.h"
#include "art/icons.h"
#include "core/game_data.h"
#include "core/game_flow.h"
#include "core/game_refs.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/world_text.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "progression/trip_loot.h"
#include "screens/popups/popup_social_share.h"
#include "services/android_tools.h"
#include "run/engine.h"
#include "run/enemies/slot_table.h"
#include "services/sound_manager.h"
#include "ui/layout_binding.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {
using K = clMenuKit;
using L = clLocStrings;

// Names here are the keys that mBuildTemplate looks up, so a renamed row must be renamed there
// too. The panel, centred at 1.1 and 8.6 high, ends at -3.2; the share button, centred at -3.9 and
// 0.95 high, starts at about -3.43, just below it.
constexpr stWidgetLayout kLayout[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 1.1f}, {8.0f, 8.6f}},
    {"Title", {0.5f, 0.5f, 0.0f, 4.4f}, {7.2f, 1.2f}},
    {"CaughtBy", {0.5f, 0.5f, 0.0f, 3.35f}, {7.2f, 0.75f}},
    {"Stat", {0.5f, 0.5f, 0.0f, 2.25f}, {7.0f, 1.05f}},  // four rows, 1.25 apart
    {"NewBest", {0.5f, 0.5f, 0.0f, -2.6f}, {6.0f, 0.7f}},
    {"Menu", {0.5f, 0.0f, 0.0f, 2.6f}, {5.0f, 1.6f}},
    // Between the panel and the camp button, clear of both and of the new best's line.
    {"Share", {0.5f, 0.5f, 0.0f, -3.9f}, {4.0f, 0.95f}},
};
// Rows are 1.05 high, so a step of 1.25 leaves a gap of 0.2 between them.
constexpr float kStatStep = 1.25f;

// A finger on the screen, or the mouse's button held; one lifting this frame still counts:
// its release would land on the button woken under it.
bool touching() { return engine::input().touchCount() > 0; }

// The screen's one button: what it hears while shown.
const auto& messages() {
    using Table = engine::MessageTable<clSubGameOver>;
    // Static, so the table is built on the first call and outlives it: mHeardNames hands out a
    // span of its names.
    static const engine::MessageTable table{
        Table::on("NTF_GO_MENU_BTN", &clSubGameOver::NTF_GO_MENU_BTN),
        Table::on("NTF_GO_SHARE_BTN", &clSubGameOver::NTF_GO_SHARE_BTN),
    };
    return table;
}
}  // namespace

// Returns early when the menu track is already playing, so it isn't started again from the top.
// The check uses the track's name and the start uses a separate constant; both must mean the same
// track.
void clSubGameOver::PlayMusic() {
    clSoundManager* sound = clGameRefs::pSoundManager.get();
    if (!sound || sound->mIsMusicPlaying(clGameDefs::cMUSIC_NAME_MENU)) return;
    sound->mPlayMusic(clGameDefs::cMUSIC_MENU, true, 0);
}

// The message itself is dropped and nullptr passed on, since both handlers work without arguments.
bool clSubGameOver::receiveMessage(std::string_view aName, const engine::Message*) {
    return messages().dispatch(*this, aName, nullptr);
}

std::span<const std::string_view> clSubGameOver::mHeardNames() const { return messages().names(); }

// The bottom pivot is a member of this class, so it is sprung here beside the base's own work. The
// shadow attached here is taken off in SpringOutComponents; keep the two in step.
void clSubGameOver::SpringInComponents() {
    clSubMenu::SpringInComponents();
    if (clMenuPositionComponent* p = pBottomPivot.get()) p->SpringToShowingPosition(0.3f);
    AttachShadow();
}

void clSubGameOver::SpringOutComponents() {
    clSubMenu::SpringOutComponents();
    if (clMenuPositionComponent* p = pBottomPivot.get()) p->SpringToHiddenPosition(0.0f);
    RemoveShadow();
}

// Resets the screen's state before showing figures: clearing hasEnabledButton lets onUpdate run
// its wait again, and clearing pPressed and pShared lets each button act once more.
void clSubGameOver::onFirstFrame() {
    for (const auto& ref : buttonsToActivateArray) {
        if (clMenuTouchComponent* button = ref.get()) button->SetInputEnabled(false);
    }
    hasEnabledButton = false;
    pPressed = false;
    // The run's figures: the profile keeps the run's metres as its score, and its best.
    int previous = 0, current = 0, best = 0;
    bool newBest = false;
    // Fills the four variables by reference. Without a profile they keep their zeros, so the texts
    // read "0 m" and no new best is shown.
    if (const clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mGetScore(previous, current, best, newBest);
    K::mSetText(txtDistance.get(), std::to_string(current) + " m");
    K::mSetText(txtKills.get(), std::to_string(clEngine::runTally.kills));
    K::mSetText(txtLoot.get(), clTripLoot::mText());
    K::mSetText(txtCaughtBy.get(), mCaughtByText(clEngine::runTally.killedBy));
    K::mSetText(txtBest.get(), std::to_string(best) + " m");
    // The distance test keeps a run of 0 m from being announced as a best, even if the profile
    // flags it.
    if (engine::WorldText* mark = txtNewBest.get()) mark->node().setActive(newBest && current > 0);
    // A new best is worth telling: the share button comes with it.
    pShared = false;
    if (clMenuTouchComponent* share = pShareButton.get()) share->node().setActive(newBest && current > 0);
    PlayMusic();
}

// Turns the slot into its template path and searches the rows for it. Going by path instead of
// slot number lets several slots share a text and keeps the table independent of the slots' order.
std::string clSubGameOver::mCaughtByText(int aSlot) {
    // By the slot's template: each walker kind, each hazard, each boss.
    struct Row {
        std::string_view templatePath;
        const clLocText* text;
    };
    static constexpr Row kRows[] = {
        {"Enemies/Enemy_A", &L::cLST_CAUGHT_WALKER},     {"Enemies/Enemy_K", &L::cLST_CAUGHT_WALKER},
        {"Enemies/Enemy_L", &L::cLST_CAUGHT_WALKER},     {"Enemies/Enemy_E", &L::cLST_CAUGHT_BIG_WALKER},
        {"Enemies/Enemy_B", &L::cLST_CAUGHT_BARREL},     {"Enemies/Enemy_C", &L::cLST_CAUGHT_RED_BARREL},
        {"Enemies/Enemy_D", &L::cLST_CAUGHT_MINE},       {"Enemies/Enemy_F", &L::cLST_CAUGHT_SPOOL},
        {"Enemies/Enemy_I", &L::cLST_CAUGHT_DEBRIS},     {"Enemies/Enemy_J", &L::cLST_CAUGHT_TANK},
        {"Enemies/Enemy_M", &L::cLST_CAUGHT_TRUCK},      {"Enemies/Enemy_N", &L::cLST_CAUGHT_TRUCK},
        {"Enemies/Enemy_H", &L::cLST_CAUGHT_GIANT},
    };
    // Checked before the cast: -1, for a run no enemy ended, must not become an index.
    if (enemies::isSlot(aSlot)) {
        const std::string_view path = enemies::kSlotTemplates[static_cast<std::size_t>(aSlot)];
        for (const Row& row : kRows) {
            if (row.templatePath == path) return L::mGet(*row.text);
        }
    }
    // Reached by an invalid slot and also by a valid one whose template has no row, so a new enemy
    // kind shows the road's text until it gets a row above.
    return L::mGet(L::cLST_CAUGHT_ROAD);
}

// Polls each frame until all conditions hold in the same frame, then wakes the buttons and sets
// the flag that ends the polling.
void clSubGameOver::onUpdate() {
    if (hasEnabledButton) return;
    const clMenuPositionComponent* bottom = pBottomPivot.get();
    const clMenuManager* menus = clMenuManager::GetInstance();
    // A missing pivot or menu manager doesn't count as a reason to wait; otherwise the buttons
    // would never wake and the player would be stuck here.
    if ((bottom && !bottom->IsNearEnough()) || (menus && !menus->IsMenuIdle()) || touching()) return;
    for (const auto& ref : buttonsToActivateArray) {
        if (clMenuTouchComponent* button = ref.get()) button->SetInputEnabled(true);
    }
    hasEnabledButton = true;
}

// Taps the default button, which is the one to the camp, so the back key obeys the same wait as a
// finger. While the buttons sleep it returns false and does nothing.
bool clSubGameOver::mOnBackKey() {
    clMenuTouchComponent* button = pDefaultButton.get();
    if (!hasEnabledButton || !button) return false;
    button->mTap();
    return true;
}

// The flag is set before anything else happens, so a second message can't ask for the camp twice.
// The menu is asked to clear first, then the game flow is told; either is skipped if absent.
void clSubGameOver::NTF_GO_MENU_BTN() {
    if (pPressed || !hasEnabledButton) return;
    pPressed = true;
    if (clMenuManager* menus = clMenuManager::GetInstance()) menus->RequestClearMenu();
    if (clGameFlow* game = clGameRefs::pGameManager.get()) game->mEventBtMenu();
}

void clSubGameOver::NTF_GO_SHARE_BTN() {
    clMenuTouchComponent* share = pShareButton.get();
    // onUpdate enables input on the share button even when it is hidden, so the handler itself
    // checks that its node is active, which means a new best.
    if (pShared || !hasEnabledButton || !share || !share->node().activeSelf()) return;
    pShared = true;
    // The screen with the new best on it, and the score's message (a desktop keeps both in the
    // save folder's "shared/").
    clAndroidTools::ShareScreenshot(clPopupSocialShare::mShareMessage(), L::mGet(L::cLST_SHARE_SUBJECT));
    // Counts one share as soon as it has been requested; no result of the sharing is looked at.
    clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_SHARE_SCORE, 1, nullptr);
}

// Labels and the title take the language and layout current at build time, while the value texts
// start empty and wait for onFirstFrame. Returns the root, with the screen component on it.
engine::Node* clSubGameOver::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    engine::Node* root = K::mNode(aScene, "SubGameOver", nullptr, {});
    auto* screen = root->addComponent<clSubGameOver>();
    screen->pMenuName = "GameOver";
    const engine::Vec3 origin{};
    // The main part's hidden place lies off the top and the bottom part's off the lower edge, so
    // the two come in from opposite sides.
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, 1.0f}));
    engine::Node* main = &screen->pMainPivot->node();
    K::mPanel(aScene, "Panel", main, layout.mAt("Panel", 0.1f), layout.mSize("Panel"), K::cPANEL, K::cLAYER_SCREEN);
    K::mText(aScene, "Title", main, layout.mAt("Title"), L::mGet(L::cLST_SUB_GAME_OVER_TITLE), f.mLength(1.25f), K::cRUST,
             K::cLAYER_SCREEN + 3, layout.mSize("Title"));
    screen->txtCaughtBy = K::mText(aScene, "CaughtBy", main, layout.mAt("CaughtBy", -0.02f), "", f.mLength(0.6f), K::cPAPER,
                                   K::cLAYER_SCREEN + 3, layout.mSize("CaughtBy"));
    // Label, icon, value and the value's width: the loot's list needs most of the row.
    const std::array<std::tuple<const clLocText*, art::Icon, engine::ComponentRef<engine::WorldText>*, float>, 4> rows = {
        std::tuple{&L::cLST_SUB_GAME_OVER_DESC_DISTANCE, art::Icon::Boot, &screen->txtDistance, 2.6f},
        std::tuple{&L::cLST_SUB_GAME_OVER_DESC_KILLS, art::Icon::Skull, &screen->txtKills, 2.6f},
        std::tuple{&L::cLST_TRIP_LOOT, art::Icon::Gold, &screen->txtLoot, 4.2f},
        std::tuple{&L::cLST_SUB_GAME_OVER_DESC_BEST, art::Icon::Star, &screen->txtBest, 2.6f}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The value entry points at the screen's own reference, which is assigned below; that is
        // how onFirstFrame later finds each row's text.
        const auto& [label, icon, value, valueWidth] = rows[i];
        // Row 0 sits at 2.25, then 1.0, -0.25 and -1.5. The children are placed relative to this
        // middle, so their heights are 0.
        const engine::Vec3 middle = layout.mAtOffset("Stat", {0.0f, -kStatStep * static_cast<float>(i)});
        engine::Node* row = K::mNode(aScene, "Row" + std::to_string(i), main, middle);
        K::mPanel(aScene, "Back", row, {0.0f, 0.0f, 0.05f}, layout.mSize("Stat"), K::cPANEL_LIGHT,
                  K::cLAYER_SCREEN + 1);
        K::mIcon(aScene, "Icon", row, {f.mLength(-2.9f), 0.0f, -0.02f}, {f.mLength(0.95f), f.mLength(0.95f)},
                 art::iconTexture(icon), K::cLAYER_SCREEN + 3);
        // The label gets what the value leaves: 3.0 beside a value 2.6 wide, but only 1.4 beside
        // the loot's 4.2.
        K::mText(aScene, "Label", row, {f.mLength(-2.2f), 0.0f, -0.02f}, L::mGet(*label), f.mLength(0.6f), K::cPAPER,
                 K::cLAYER_SCREEN + 3, f.mSize({6.0f - valueWidth - 0.4f, 0.8f}), engine::TextAlign::Left);
        *value = K::mText(aScene, "Value", row, {f.mLength(3.2f), 0.0f, -0.02f}, "", f.mLength(0.7f), K::mAccentColor(),
                          K::cLAYER_SCREEN + 3, f.mSize({valueWidth, 0.9f}), engine::TextAlign::Right);
    }
    screen->txtNewBest =
        K::mText(aScene, "NewBest", main, layout.mAt("NewBest", -0.02f), L::mGet(L::cLST_SUB_GAME_OVER_NEW_BEST),
                 f.mLength(0.7f), K::cGOLD, K::cLAYER_SCREEN + 3, layout.mSize("NewBest"));
    screen->pBottomPivot = K::mPivot(aScene, "Bottom", root, origin, f.mOffscreen(origin, {0.0f, -1.0f}));
    clMenuTouchComponent* menu =
        K::mButton(aScene, "Menu", &screen->pBottomPivot->node(), layout.mAt("Menu", -0.02f), layout.mSize("Menu"),
                   L::mGet(L::cLST_BTN_CAMP), K::mButtonColor(), "NTF_GO_MENU_BTN", K::cLAYER_SCREEN + 2);
    // Both buttons must be in this array: onFirstFrame and onUpdate switch input only for those
    // listed.
    screen->buttonsToActivateArray.emplace_back(menu);
    screen->pDefaultButton = menu;
    clMenuTouchComponent* share = K::mButton(aScene, "Share", main, layout.mAt("Share", -0.02f), layout.mSize("Share"),
                                             L::mGet(L::cLST_BTN_SHARE), K::mButtonColor(), "NTF_GO_SHARE_BTN",
                                             K::cLAYER_SCREEN + 2);
    screen->buttonsToActivateArray.emplace_back(share);
    screen->pShareButton = share;
    return root;
}
