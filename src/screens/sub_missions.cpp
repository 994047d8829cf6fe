/*
 * Builds and runs a scrolling list of the playable missions between two opaque covers, with a
 * gauge and a count above it. mBuildTemplate lays out the node tree with empty texts and an empty
 * list; the first frame then adds the rows, fills in the progress and, if the static jump field
 * holds a mission id, snaps the list to that row. The rows must exist before the jump, since the
 * id is looked up among them. Leaving by the button or by the back key takes the same path to the
 * main menu.
 */
#include "screens/sub_missions.h"

#include "core/game_data.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/mission_defs.h"
#include "progression/mission_system.h"
#include "screens/swb_mission.h"
#include "ui/layout_binding.h"
#include "ui/loc_strings.h"
#include "ui/menu_gauge.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/swipe_control.h"
#include "ui/swipe_control_block.h"
#include "ui/theme_manager.h"

// Static, so it can be set before an instance of the screen exists. The first frame uses it once
// and puts it back to -1, so a later opening isn't sent to the same row again.
int clSubMissions::jumpToLastUnlockedMission = -1;

namespace {

using K = clMenuKit;
using L = clLocStrings;
using Defs = clMissionDefs;

constexpr int kCover = K::cLAYER_SCREEN + 6;
constexpr int kCoverFace = K::cLAYER_SCREEN + 7;
constexpr int kCoverText = K::cLAYER_SCREEN + 8;
constexpr engine::Color kCoverColor{0.11f, 0.10f, 0.09f, 1.0f};

// Each entry gives a screen anchor, an offset from it and a size. The bands are made to meet: the
// list is centred 7.75 above the bottom and is 10.1 tall, so it starts at 7.75 - 5.05 = 2.7, which
// is also the bottom cover's upper side (0.35 + 2.35) and the place of BottomEdge. TopCover ends
// the same way at -0.6 - 2.6 = -3.2, where TopEdge lies. Change one of these and its neighbours
// must follow.
constexpr stWidgetLayout kLayout[] = {
    {"TopCover", {0.5f, 1.0f, 0.0f, -0.6f}, {30.0f, 5.2f}},
    {"Progress", {0.5f, 1.0f, 0.0f, -1.15f}, {7.6f, 1.0f}},
    {"Gauge", {0.5f, 1.0f, 0.0f, -2.35f}, {6.8f, 0.6f}},
    {"TopEdge", {0.5f, 1.0f, 0.0f, -3.2f}, {30.0f, 0.08f}},
    {"BottomCover", {0.5f, 0.0f, 0.0f, 0.35f}, {30.0f, 4.7f}},
    {"BottomEdge", {0.5f, 0.0f, 0.0f, 2.7f}, {30.0f, 0.08f}},
    {"Back", {0.5f, 0.0f, 0.0f, 1.35f}, {4.6f, 1.45f}},
    {"List", {0.5f, 0.0f, 0.0f, 7.75f}, {9.0f, 10.1f}},
    {"ListTop", {0.5f, 0.0f, 0.0f, 11.87f}, {0.0f, 0.0f}},  // the first row's place
    {"Row", {0.5f, 0.5f, 0.0f, 0.0f}, {8.4f, 1.55f}},
    {"RowGap", {0.5f, 0.5f, 0.0f, 0.0f}, {0.0f, 0.18f}},
    {"RailL", {0.5f, 0.0f, -4.42f, 7.75f}, {0.22f, 10.1f}},
    {"RailR", {0.5f, 0.0f, 4.42f, 7.75f}, {0.22f, 10.1f}},
};

// On the way in the rails wait 0.3 longer than the main part; on the way out they start at once
// and the main part follows 0.2 later.
constexpr float kMainDelayIn = 0.3f;
constexpr float kSidesDelayIn = 0.6f;
constexpr float kMainDelayOut = 0.2f;

// The missions screen's one button: what it hears while shown.
const auto& messages() {
    using Table = engine::MessageTable<clSubMissions>;
    // Built once, on the first call. The name must match the one given to the Back button in
    // mBuildTemplate, or the press finds no handler.
    static const engine::MessageTable table{
        Table::on("NTF_BACK_BTN_PRESSED", &clSubMissions::NTF_BACK_BTN_PRESSED),
    };
    return table;
}
}  // namespace

bool clSubMissions::receiveMessage(std::string_view aName, const engine::Message*) {
    return messages().dispatch(*this, aName, nullptr);
}

std::span<const std::string_view> clSubMissions::mHeardNames() const { return messages().names(); }

void clSubMissions::SpringInComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SpringToShowingPosition(kMainDelayIn);
    if (clMenuPositionComponent* p = pPivotL.get()) p->SpringToShowingPosition(kSidesDelayIn);
    if (clMenuPositionComponent* p = pPivotR.get()) p->SpringToShowingPosition(kSidesDelayIn);
}

void clSubMissions::SpringOutComponents() {
    if (clMenuPositionComponent* p = pMainPivot.get()) p->SpringToHiddenPosition(kMainDelayOut);
    if (clMenuPositionComponent* p = pPivotL.get()) p->SpringToHiddenPosition(0.0f);
    if (clMenuPositionComponent* p = pPivotR.get()) p->SpringToHiddenPosition(0.0f);
}

void clSubMissions::NTF_BACK_BTN_PRESSED() { mLeaveTo(clMenuManager::SUB_IDX_MAIN_MENU, false); }

bool clSubMissions::mOnBackKey() {
    NTF_BACK_BTN_PRESSED();
    return true;
}

// A row gets two numbers that can differ: its place in the list and its mission id, since missions
// that can't be played have no row. If mission 2 were such a one, mission 3 would stand at index
// 2.
void clSubMissions::mAddBlock(int aMissionID, bool aLast) {
    clSwipeControlBlock* block = clSwipeControl::mAppendFromTemplate(swipeControl.get(), pBlockTemplate, "a mission row", "row");
    if (!block) return;
    auto* row = dynamic_cast<clSWBMission*>(block);
    if (!row) {
        engine::log().error("unable to typecast swipe control block to mission block");
        return;
    }
    row->SetParameters(block->index, aMissionID, aMissionID, aLast);
}

// Null for a missing list, for an index outside it and for a block that is not a mission row, so
// callers must check the result.
clSWBMission* clSubMissions::mRow(int aIndex) const {
    const clSwipeControl* list = swipeControl.get();
    if (!list || aIndex < 0 || aIndex >= static_cast<int>(list->blocks.size())) return nullptr;
    return dynamic_cast<clSWBMission*>(list->blocks[static_cast<std::size_t>(aIndex)].get());
}

int clSubMissions::mFindMission(int aMissionID) const {
    const clSwipeControl* list = swipeControl.get();
    const int count = list ? static_cast<int>(list->blocks.size()) : 0;
    for (int i = 0; i < count; ++i) {
        if (const clSWBMission* row = mRow(i); row && row->missionID == aMissionID) return i;
    }
    engine::log().error("Requested block with mission ID:" + std::to_string(aMissionID) +
                        " was not found in the swipe control!");
    return -1;
}

void clSubMissions::onFirstFrame() {
    for (const auto& ref : themedSprites) {
        if (engine::SpriteRenderer* sprite = ref.get()) sprite->color = clThemeManager::themeMenuButtonColor;
    }
    for (const auto& ref : themedTexts) {
        if (engine::WorldText* text = ref.get()) text->color = clThemeManager::themeMenuTextColor;
    }
    K::mSetText(txtBack.get(), L::mGet(L::cLST_BTN_BACK));
    // 1. A row per mission a player can finish, in order.
    int last = -1;
    // The last playable id is found first, because mAddBlock has to be told which row ends the
    // list while it adds it.
    for (int i = 0; i < Defs::MISSION_COUNT; ++i) {
        if (Defs::mIsPlayable(i)) last = i;
    }
    for (int i = 0; i < Defs::MISSION_COUNT; ++i) {
        if (Defs::mIsPlayable(i)) mAddBlock(i, i == last);
    }
    // 2. How far along, as a share of those missions.
    const int done = clMissionSystem::GetMissionsAcomplishedCount();
    // Both counts are cast before the division; as integers, 3 of 10 would give 0 instead of 0.3.
    pProgress = static_cast<float>(done) / static_cast<float>(Defs::PLAYABLE_MISSION_COUNT);
    if (clMenuGauge* gauge = gaugeMissionsProgress.get()) gauge->SetValue(pProgress);
    if (engine::SpriteRenderer* sprite = spritePercentageGauge.get()) {
        // Full is decided on the whole counts, not on the fraction. Exactly half is not below
        // 0.5f, so it already takes colorMore50p.
        sprite->color = done >= Defs::PLAYABLE_MISSION_COUNT ? color100p : pProgress < 0.5f ? colorLess50p : colorMore50p;
    }
    // 3.
    K::mSetText(txtMissionProgress.get(),
                std::to_string(done) + "/" + std::to_string(Defs::PLAYABLE_MISSION_COUNT) + " " +
                    std::string(clMissionLocStrings::mAt(clMissionLocStrings::cMSTR_UPPERCASE_MISSIONS,
                                                         clGameData::pLocalization.pLanguageIdx)));
    // 4. The mission the reward popup showed last.
    if (jumpToLastUnlockedMission != -1) {
        // An id without a row gives -1, which leaves the list where it is; the request is cleared
        // either way, so it isn't tried again.
        const int idx = mFindMission(jumpToLastUnlockedMission);
        if (clSwipeControl* list = swipeControl.get(); list && idx >= 0) list->SnapToBlockIndex(idx);
        jumpToLastUnlockedMission = -1;
    }
}

engine::Node* clSubMissions::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    engine::Node* root = K::mNode(aScene, "SubMissions", nullptr, {});
    auto* screen = root->addComponent<clSubMissions>();
    screen->pMenuName = "Missions";
    screen->pBlockTemplate = std::string(clSWBMission::cTEMPLATE);
    const engine::Vec3 origin{};
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, -1.0f}));
    engine::Node* main = &screen->pMainPivot->node();

    // The list, between the covers.
    // The list's place is the top row's, so the rows read down from the top; the last five stop
    // there (the hint), and the rows shrink about the middle of the space between the covers.
    const engine::Vec3 top = layout.mAt("ListTop");
    // How far the first row sits above the list's centre. Both places share the bottom anchor, so
    // in the table's units it is 11.87 - 7.75 = 4.12.
    const float down = top.y - layout.mAt("List").y;
    engine::Node* listNode = K::mNode(aScene, "List", main, top);
    screen->swipeControl = clSwipeControl::mAddVerticalList(*listNode, layout.mSize("List"), down, layout.mSize("Row"),
                                                            layout.mSize("RowGap"), 4);

    // The covers hide the rows that scroll under them and stop a finger there.
    auto cover = [&](const char* name) {
        return K::mCover(aScene, name, main, layout.mAt(name, -0.4f), layout.mSize(name), kCoverColor, kCover);
    };
    cover("TopCover");
    screen->bottomCover = cover("BottomCover")->node().ref();
    K::mRect(aScene, "TopEdge", main, layout.mAt("TopEdge", -0.41f), layout.mSize("TopEdge"), K::cGOLD, kCoverFace);
    K::mRect(aScene, "BottomEdge", main, layout.mAt("BottomEdge", -0.41f), layout.mSize("BottomEdge"), K::cGOLD,
             kCoverFace);
    screen->txtMissionProgress = K::mText(aScene, "Progress", main, layout.mAt("Progress", -0.42f), "", f.mLength(0.9f),
                                          K::mAccentColor(), kCoverText, layout.mSize("Progress"));
    // mBuildGauge hands back three parts: the frame gets its colour here, while the gauge's value
    // and the fill's colour wait for the first frame.
    const clSWBMission::stGaugeParts gauge =
        clSWBMission::mBuildGauge(aScene, main, layout.mAt("Gauge", -0.42f), layout.mSize("Gauge"), kCoverFace);
    gauge.frame->color = K::cSLATE;
    screen->gaugeMissionsProgress = gauge.gauge;
    screen->spritePercentageGauge = gauge.fill;
    clMenuTouchComponent* back = K::mButton(aScene, "Back", main, layout.mAt("Back", -0.45f), layout.mSize("Back"), "",
                                            K::cSLATE, "NTF_BACK_BTN_PRESSED", kCoverFace);
    screen->txtBack = K::mLabelOf(back);
    screen->pDefaultButton = back;

    // Rails along the list's sides, sliding in from the edges.
    const float sideways = f.width * 0.8f;
    screen->pPivotL = K::mPivot(aScene, "RailL", root, origin, {-sideways, 0.0f, 0.0f});
    screen->pPivotR = K::mPivot(aScene, "RailR", root, origin, {sideways, 0.0f, 0.0f});
    // Registered as themed, so the first frame replaces the colour given here with the theme's
    // button colour.
    screen->themedSprites.emplace_back(K::mPanel(aScene, "Rail", &screen->pPivotL->node(), layout.mAt("RailL", -0.3f),
                                                 layout.mSize("RailL"), K::mButtonColor(), kCoverFace));
    screen->themedSprites.emplace_back(K::mPanel(aScene, "Rail", &screen->pPivotR->node(), layout.mAt("RailR", -0.3f),
                                                 layout.mSize("RailR"), K::mButtonColor(), kCoverFace));
    return root;
}
