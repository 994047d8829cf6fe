/*
 * Runs the map screen, where the player picks a trip, spends power-ups on it or goes on to the
 * camp or the market. mBuildTemplate lays out the widgets and stores references to them in the
 * component; onFirstFrame later fills in the texts and swaps locked choices for their padlocked
 * versions. Button presses come in by name through one message table. A press that leaves the
 * screen must first get a yes from mLeave, so one exit wins even if several arrive in a frame. A
 * trip then sets its length, distance and power-ups before ExecuteGoGame hands control to the game
 * flow.
 */
#include "screens/sub_map.h"

#include "art/icons.h"
#include "core/game_data.h"
#include "core/game_flow.h"
#include "core/game_refs.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "core/notification_center.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/profile_manager.h"
#include "progression/run_power_ups.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/engine.h"
#include "run/road/road_manager.h"
#include "services/sound_manager.h"
#include "ui/background_manager.h"
#include "ui/layout_binding.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"

namespace {
using K = clMenuKit;
using L = clLocStrings;
// mBuildTemplate finds these rows by name, so a row renamed here must be renamed there too. The
// three trip rows sit 2.0 apart and are 1.75 high, which leaves 0.25 between buttons. The packs
// are 2.35 wide and 2.5 apart, which leaves 0.15.
constexpr stWidgetLayout kLayout[] = {
    {"Title", {0.5f, 1.0f, 0.0f, -1.55f}, {8.2f, 1.3f}},
    {"Short", {0.5f, 0.5f, 0.0f, 4.3f}, {7.4f, 1.75f}},
    {"Medium", {0.5f, 0.5f, 0.0f, 2.3f}, {7.4f, 1.75f}},
    {"Long", {0.5f, 0.5f, 0.0f, 0.3f}, {7.4f, 1.75f}},
    // The power-ups for the next trip: a caption and three packs side by side.
    {"PowerUpTitle", {0.5f, 0.5f, 0.0f, -0.9f}, {7.4f, 0.5f}},
    {"PowerUp", {0.5f, 0.5f, -2.5f, -1.75f}, {2.35f, 0.95f}},  // the first; the others 2.5 apart
    {"TipPanel", {0.5f, 0.0f, 0.0f, 4.5f}, {8.6f, 2.4f}},
    {"Camp", {0.5f, 0.0f, -2.2f, 1.6f}, {4.0f, 1.45f}},
    {"Market", {0.5f, 0.0f, 2.2f, 1.6f}, {4.0f, 1.45f}},
};

// The map's buttons: what it hears while shown.
const auto& messages() {
    using Table = engine::MessageTable<clSubMap>;
    // Both receiveMessage and mHeardNames read this table, so a new button needs one row here and
    // the same string in mBuildTemplate. The table is static and is built on the first call.
    static const engine::MessageTable table{
        Table::on("NTF_BTN_CAMP", &clSubMap::NTF_BTN_CAMP),
        Table::on("NTF_BTN_SHORT", &clSubMap::NTF_BTN_SHORT),
        Table::on("NTF_BTN_MEDIUM", &clSubMap::NTF_BTN_MEDIUM),
        Table::on("NTF_BTN_LONG", &clSubMap::NTF_BTN_LONG),
        Table::on("NTF_BTN_TRADE", &clSubMap::NTF_BTN_TRADE),
        Table::on("NTF_BTN_LOCKED_MEDIUM", &clSubMap::NTF_BTN_LOCKED_MEDIUM),
        Table::on("NTF_BTN_LOCKED_LONG", &clSubMap::NTF_BTN_LOCKED_LONG),
        Table::on("NTF_BTN_LOCKED_TRADE", &clSubMap::NTF_BTN_LOCKED_TRADE),
        Table::on("NTF_BTN_POWER_UP", &clSubMap::NTF_BTN_POWER_UP),
    };
    return table;
}

// Without a menu manager the request is dropped.
void requestScreen(int aIndex) {
    if (clMenuManager* menus = clMenuManager::GetInstance()) menus->RequestMenuIndex(aIndex);
}
}  // namespace

// Each entry points to one tip's five texts, and L::mGet picks the one to show. onFirstFrame takes
// its random range from this array's size, so a new tip needs only its entry here and the larger
// count in the type.
const std::array<const std::array<std::string_view, 5>*, 8> clSubMap::cTIPS_ARRAY = {
    &L::cLST_TIP_A, &L::cLST_TIP_B, &L::cLST_TIP_C, &L::cLST_TIP_D,
    &L::cLST_TIP_E, &L::cLST_TIP_F, &L::cLST_TIP_G, &L::cLST_TIP_H};

bool clSubMap::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    return messages().dispatch(*this, aName, aMessage);
}

// The three packs share this handler, and "dataStr" says which one was pressed, with -1 when it
// carries no number. All packs are redrawn afterwards from clRunPowerUps, which holds the choice;
// the screen keeps no copy of it.
void clSubMap::NTF_BTN_POWER_UP(const clNotification& aNote) {
    if (pLeaving) return;
    clRunPowerUps::mToggle(aNote.mGetInt("dataStr", -1));
    mRefreshPowerUps();
}

// Redraws each pack from the stock and the current choice. The names below must stand in the index
// order of clRunPowerUps, because i selects the name, the button and the stock alike.
void clSubMap::mRefreshPowerUps() {
    static const std::array<const clLocText*, clRunPowerUps::cCOUNT> kNames = {
        &L::cLST_POWER_UP_AIR_STRIKE, &L::cLST_POWER_UP_DOUBLE_DAMAGE, &L::cLST_POWER_UP_AMMO_CRATE};
    for (int i = 0; i < clRunPowerUps::cCOUNT; ++i) {
        clMenuTouchComponent* button = tcBtnPowerUps[static_cast<std::size_t>(i)].get();
        if (!button) continue;
        const int owned = clRunPowerUps::mOwned(i);
        const bool chosen = clRunPowerUps::mIsChosen(i);
        // Picked: gold with a tick; owned: ready to pick; none owned: greyed, no press.
        if (engine::SpriteRenderer* face = K::mFaceOf(button)) face->color = chosen ? K::cGOLD : owned > 0 ? K::cSLATE : K::cPANEL;
        if (engine::WorldText* label = K::mLabelOf(button)) {
            // Two lines: the name, marked when picked, then the number owned. A picked air strike
            // with 2 in stock reads "+ ", its name, and "2" below.
            label->text = std::string(chosen ? "+ " : "") + L::mGet(*kNames[static_cast<std::size_t>(i)]) + "\n" +
                          std::to_string(owned);
            label->color = chosen ? K::cINK : K::cPAPER;
        }
        // pLeaving is part of the test so that a refresh during the exit does not turn back on a
        // button that mLeave has just disabled.
        button->SetInputEnabled(owned > 0 && !pLeaving);
    }
}

std::span<const std::string_view> clSubMap::mHeardNames() const { return messages().names(); }

// Sets the map's backdrop and puts the road away; both ways of starting a run undo this pair
// before play begins.
void clSubMap::onCreate() {
    clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_MAP);
    clRoadManager::Hide();
}

// Fills in what the template left empty and what depends on the player's progress, which is why it
// happens here and not in mBuildTemplate.
void clSubMap::onFirstFrame() {
    CalculateRiskForCurrentRun();
    // The index must stay between 0 and 7 for the eight tips, so this relies on range leaving out
    // its upper bound.
    const auto& tip = *cTIPS_ARRAY[static_cast<std::size_t>(engine::random().range(0, static_cast<int>(cTIPS_ARRAY.size())))];
    K::mSetText(txtTip.get(), L::mGet(tip));
    K::mSetText(txtShortDistance.get(), std::to_string(cDISTANCE_SHORT) + " m");
    K::mSetText(txtMediumDistance.get(), std::to_string(cDISTANCE_MEDIUM) + " m");
    K::mSetText(txtLockedMedium.get(), std::to_string(cDISTANCE_MEDIUM) + " m");
    K::mSetText(txtLongDistance.get(), std::to_string(cDISTANCE_LONG) + " m");
    K::mSetText(txtLockedLong.get(), std::to_string(cDISTANCE_LONG) + " m");
    // With no profile, all three options count as locked.
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    const std::array<std::tuple<bool, clMenuTouchComponent*, engine::Node*>, 3> options = {
        std::tuple{!profile || profile->mGetIsLockedMediumDistance(), tcBtnMedium.get(), unlockMedium.get()},
        std::tuple{!profile || profile->mGetIsLockedLongDistance(), tcBtnLong.get(), unlockLong.get()},
        std::tuple{!profile || profile->mGetIsLockedTrade(), tcBtnTrade.get(), unlockTrade.get()}};
    // The open button and its padlocked twin share one place, so exactly one of the two is made
    // active. The short trip is missing from the list because it has no locked version.
    for (const auto& [locked, button, padlock] : options) {
        if (button) button->node().setActive(!locked);
        if (padlock) padlock->setActive(locked);
    }
    mRefreshPowerUps();
}

// The one gate for leaving the map: the first caller gets true and every later one false. A caller
// that gets false must return without doing anything, or two exits could both go through, such as
// a trip and the camp.
bool clSubMap::mLeave() {
    if (pLeaving) return false;
    pLeaving = true;
    // Nothing else of the map may answer now, whatever arrives in the same frame.
    mDisableTouches();
    return true;
}

void clSubMap::NTF_BTN_CAMP() {
    if (!mLeave()) return;
    requestScreen(clMenuManager::SUB_IDX_MAIN_MENU);
}

// Picks the longest trip whose distance is not above aDistance, so kTrips must stay ordered from
// long to short. A distance between medium and long gets the medium length and loot rhythm, while
// targetDistance keeps the exact value. It does not check pLeaving itself; mTripButton does that
// first.
void clSubMap::mStartTrip(int aDistance) {
    struct stTrip {
        int distance, length, lootFrequency;
    };
    static constexpr stTrip kTrips[] = {{cDISTANCE_LONG, cMETA_RUN_LENGTH_LONG, cLOOT_FIND_FREQUENCY_LONG},
                                        {cDISTANCE_MEDIUM, cMETA_RUN_LENGTH_MEDIUM, cLOOT_FIND_FREQUENCY_MEDIUM},
                                        {cDISTANCE_SHORT, cMETA_RUN_LENGTH_SHORT, cLOOT_FIND_FREQUENCY_SHORT}};
    // The short trip is the fallback for a distance below all three.
    const stTrip* trip = &kTrips[2];
    for (const stTrip& longer : kTrips) {
        if (aDistance >= longer.distance) {
            trip = &longer;
            break;
        }
    }
    metaRunLength = trip->length;
    targetDistance = aDistance;
    // The picked power-ups leave the stock now (the trip's start saves) and go to this run.
    const clRunPowerUps::stTaken taken = clRunPowerUps::mTakeForRun();
    clEngine::mArmPowerUps(taken.airStrike, taken.doubleDamage, taken.ammoCrate);
    // The length's crate rhythm; the run's dispenser sets its own as its road starts
    // (cCOIN_PATTERN_TARGET), so this one does not reach the run's crates.
    clEnemyDispenser::coinPatternTarget = trip->lootFrequency;
    // Comes last because it starts play, and the length, distance and power-ups must be in place
    // by then.
    ExecuteGoGame();
}

// The guard comes before mStartTrip because that call takes power-ups out of the stock; a second
// press in the same frame must not take them twice.
void clSubMap::mTripButton(int aDistance) {
    if (!mLeave()) return;
    mStartTrip(aDistance);
}

void clSubMap::NTF_BTN_SHORT() { mTripButton(cDISTANCE_SHORT); }
void clSubMap::NTF_BTN_MEDIUM() { mTripButton(cDISTANCE_MEDIUM); }
void clSubMap::NTF_BTN_LONG() { mTripButton(cDISTANCE_LONG); }

void clSubMap::ExecuteGoGame() {
    clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_NONE);
    clRoadManager::Show();
    mPlayRunMusic();
    // The trip counts as played from its start, and the count is on disk at once: a trip quit
    // from the pause screen saves nothing else, and a game closed then must not lose it.
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) {
        profile->mIncStatTimesPlayed();
        profile->mSaveData();
    }
    // Play begins only after the count has been raised and saved.
    if (clGameFlow* game = clGameRefs::pGameManager.get()) game->mMenuPlay();
}

// Starts a help mission without going through mStartTrip: no power-ups are taken, the played count
// stays as it is, nothing is saved, and metaRunLength and targetDistance keep their values. The
// mission fields and the road mode are set before the game flow is told to play.
void clSubMap::StartRunForMissionHelp() {
    onMission = true;
    missionType = cMISSION_TYPE_HELP;
    if (clRoadManager* road = clRoadManager::GetInstance()) road->SetDefaultRoadMode();
    clRoadManager::Show();
    clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_NONE);
    mPlayRunMusic();
    if (clGameFlow* game = clGameRefs::pGameManager.get()) game->mMenuPlay();
}

// Leaves the track alone if it is already playing, so it does not start again from the top.
void clSubMap::mPlayRunMusic() {
    clSoundManager* sound = clGameRefs::pSoundManager.get();
    if (sound && !sound->mIsMusicPlaying(clGameDefs::cMUSIC_NAME_GAME)) sound->mPlayMusic(clGameDefs::cMUSIC_GAME, true, 0);
}

void clSubMap::NTF_BTN_TRADE() {
    const clMenuManager* menus = clMenuManager::GetInstance();
    // Asked before mLeave, since leaving disables the map's touches. This way the popup closes
    // onto a map that still works.
    if (menus && !menus->mHasScreen(clMenuManager::SUB_IDX_MARKET)) {
        // The market's screen is not in this build yet: say so rather than leave for nothing.
        engine::log().warning("The market has no screen yet");
        if (clPopupManager* popups = clPopupManager::GetInstance()) {
            popups->RequestPopupOK(clPopupManager::POPUP_ID_OK_A, L::mGet(L::cLST_POPUP_TITLE_OOPS),
                                   L::mGet(L::cLST_POPUP_MSG_PLEASE_TRY_AGAIN_LATER), L::mGet(L::cLST_POPUP_BTN_OK), "", true);
        }
        return;
    }
    if (!mLeave()) return;
    requestScreen(clMenuManager::SUB_IDX_MARKET);
}

// Explains a lock without leaving, so it does not call mLeave; it only stays silent once an exit
// is under way.
void clSubMap::mLockedPopup(const std::string& aMessage) {
    if (pLeaving) return;
    if (clPopupManager* popups = clPopupManager::GetInstance()) {
        popups->RequestPopupOK(clPopupManager::POPUP_ID_OK_A, "", aMessage, L::mGet(L::cLST_POPUP_BTN_OK), "", true);
    }
}

// The message names the trip one step shorter: the medium lock shows the short distance, and the
// long lock shows the medium one.
void clSubMap::NTF_BTN_LOCKED_MEDIUM() { mLockedPopup(L::mFormat(L::cLST_SUB_MAP_LOCKED_DISTANCE, cDISTANCE_SHORT)); }
void clSubMap::NTF_BTN_LOCKED_LONG() { mLockedPopup(L::mFormat(L::cLST_SUB_MAP_LOCKED_DISTANCE, cDISTANCE_MEDIUM)); }
void clSubMap::NTF_BTN_LOCKED_TRADE() { mLockedPopup(L::mGet(L::cLST_SUB_MAP_LOCKED_TRADE)); }

// Acts as the camp button, mLeave included, and reports the key as handled even when an exit has
// already begun.
bool clSubMap::mOnBackKey() {
    NTF_BTN_CAMP();
    return true;
}

// Builds the node tree and wires the component's references to it. Distances, the tip and the pack
// labels start empty, and onFirstFrame fills them.
engine::Node* clSubMap::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    engine::Node* root = K::mNode(aScene, "SubMap", nullptr, {});
    auto* screen = root->addComponent<clSubMap>();
    screen->pMenuName = "Map";
    const engine::Vec3 origin{};
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, -1.0f}));
    engine::Node* main = &screen->pMainPivot->node();
    // Button faces and the marks on them use separate layers above the back panels, so that names,
    // distances and padlocks show over their button.
    const int face = K::cLAYER_SCREEN + 2, mark = K::cLAYER_SCREEN + 4;
    engine::SpriteRenderer* titleBack = K::mPanel(aScene, "TitleBack", main, layout.mAt("Title", 0.05f),
                                                  layout.mSize("Title"), K::cPANEL, K::cLAYER_SCREEN);
    (void)titleBack;
    K::mText(aScene, "Title", main, layout.mAt("Title"), L::mGet(L::cLST_SUB_MAP_TITLE), f.mLength(0.95f),
             K::mAccentColor(), K::cLAYER_SCREEN + 3, layout.mSize("Title"));

    // One trip: its button (name and distance) and the padlocked version over the same place.
    struct Trip {
        const char* row;
        const clLocText* name;
        const char* notification;
        // Null for a trip that cannot be locked. Its lockedDistance and padlock are then null too
        // and must not be followed.
        const char* lockedNotification;
        engine::ComponentRef<clMenuTouchComponent>* button;
        engine::ComponentRef<engine::WorldText>* distance;
        engine::ComponentRef<engine::WorldText>* lockedDistance;
        engine::NodeRef* padlock;
    };
    const Trip trips[] = {
        {"Short", &L::cLST_SUB_MAP_SHORT, "NTF_BTN_SHORT", nullptr, &screen->tcBtnShort, &screen->txtShortDistance, nullptr,
         nullptr},
        {"Medium", &L::cLST_SUB_MAP_MEDIUM, "NTF_BTN_MEDIUM", "NTF_BTN_LOCKED_MEDIUM", &screen->tcBtnMedium,
         &screen->txtMediumDistance, &screen->txtLockedMedium, &screen->unlockMedium},
        {"Long", &L::cLST_SUB_MAP_LONG, "NTF_BTN_LONG", "NTF_BTN_LOCKED_LONG", &screen->tcBtnLong, &screen->txtLongDistance,
         &screen->txtLockedLong, &screen->unlockLong},
    };
    // One colour per trip, in the order of the trips array; index walks both together.
    const engine::Color tripColors[] = {K::cMOSS, K::mButtonColor(), K::cRUST};
    int index = 0;
    for (const Trip& trip : trips) {
        const engine::Vec2 s = layout.mSize(trip.row);
        clMenuTouchComponent* button = K::mButton(aScene, trip.row, main, layout.mAt(trip.row, -0.02f), s, "",
                                                  tripColors[index++], trip.notification, face);
        *trip.button = button;
        // The button's own label is hidden because a trip shows two texts instead, the name on the
        // left and the distance on the right.
        if (engine::WorldText* label = K::mLabelOf(button)) label->node().setActive(false);
        K::mText(aScene, "Name", &button->node(), {-s.x * 0.42f, 0.0f, -0.03f}, L::mGet(*trip.name), f.mLength(0.75f),
                 K::cPAPER, mark, {s.x * 0.55f, s.y * 0.7f}, engine::TextAlign::Left);
        *trip.distance = K::mText(aScene, "Distance", &button->node(), {s.x * 0.42f, 0.0f, -0.03f}, "", f.mLength(0.9f),
                                  K::cPAPER, mark, {s.x * 0.35f, s.y * 0.7f}, engine::TextAlign::Right);
        // Must stay ahead of the code below, which writes through pointers that are null for the
        // short trip.
        if (!trip.lockedNotification) continue;
        clMenuTouchComponent* locked =
            K::mButton(aScene, std::string(trip.row) + "Locked", main, layout.mAt(trip.row, -0.03f), s, "", K::cSLATE,
                       trip.lockedNotification, face);
        if (engine::WorldText* label = K::mLabelOf(locked)) label->node().setActive(false);
        *trip.padlock = locked->node().ref();
        // On a 7.4 by 1.75 button the icon is 1.26 wide and centred at -2.66, so it ends near
        // -2.03, clear of the name that starts at -1.63.
        K::mIcon(aScene, "Padlock", &locked->node(), {-s.x * 0.36f, 0.0f, -0.03f}, {s.y * 0.72f, s.y * 0.72f},
                 art::iconTexture(art::Icon::Padlock), mark);
        K::mText(aScene, "Name", &locked->node(), {-s.x * 0.22f, 0.0f, -0.03f}, L::mGet(*trip.name), f.mLength(0.7f),
                 {0.75f, 0.74f, 0.70f, 1.0f}, mark, {s.x * 0.42f, s.y * 0.7f}, engine::TextAlign::Left);
        *trip.lockedDistance = K::mText(aScene, "Distance", &locked->node(), {s.x * 0.42f, 0.0f, -0.03f}, "",
                                        f.mLength(0.9f), {0.75f, 0.74f, 0.70f, 1.0f}, mark, {s.x * 0.3f, s.y * 0.7f},
                                        engine::TextAlign::Right);
    }
    K::mPanel(aScene, "TipBack", main, layout.mAt("TipPanel", 0.05f), layout.mSize("TipPanel"), K::cPANEL,
              K::cLAYER_SCREEN);
    const engine::Vec2 tipBox = layout.mSize("TipPanel");
    screen->txtTip = K::mText(aScene, "Tip", main, layout.mAt("TipPanel"), "", f.mLength(0.5f), K::cPAPER,
                              K::cLAYER_SCREEN + 3, {tipBox.x * 0.94f, tipBox.y * 0.86f});
    screen->tcBtnCamp = K::mButton(aScene, "Camp", main, layout.mAt("Camp", -0.02f), layout.mSize("Camp"),
                                   L::mGet(L::cLST_BTN_CAMP), K::cSLATE, "NTF_BTN_CAMP", face);
    screen->tcBtnTrade = K::mButton(aScene, "Market", main, layout.mAt("Market", -0.02f), layout.mSize("Market"),
                                    L::mGet(L::cLST_SUB_MAP_BTN_MARKET), K::cGOLD, "NTF_BTN_TRADE", face);
    if (engine::WorldText* label = K::mLabelOf(screen->tcBtnTrade.get())) label->color = K::cINK;
    clMenuTouchComponent* lockedTrade =
        K::mButton(aScene, "MarketLocked", main, layout.mAt("Market", -0.03f), layout.mSize("Market"),
                   L::mGet(L::cLST_SUB_MAP_BTN_MARKET), K::cSLATE, "NTF_BTN_LOCKED_TRADE", face);
    // Despite its name, unlockTrade refers to the padlocked button, which onFirstFrame shows while
    // trading is locked. The same goes for unlockMedium and unlockLong.
    screen->unlockTrade = lockedTrade->node().ref();
    const engine::Vec2 m = layout.mSize("Market");
    K::mIcon(aScene, "Padlock", &lockedTrade->node(), {-m.x * 0.36f, 0.0f, -0.03f}, {m.y * 0.6f, m.y * 0.6f},
             art::iconTexture(art::Icon::Padlock), mark);
    K::mPanel(aScene, "PowerUpTitleBack", main, layout.mAt("PowerUpTitle", 0.05f), layout.mSize("PowerUpTitle"), K::cPANEL,
              K::cLAYER_SCREEN);
    K::mText(aScene, "PowerUpTitle", main, layout.mAt("PowerUpTitle", -0.02f), L::mGet(L::cLST_SUB_MAP_USE_POWER_UP),
             f.mLength(0.4f), K::cPAPER, K::cLAYER_SCREEN + 3, layout.mSize("PowerUpTitle"));
    for (int i = 0; i < clRunPowerUps::cCOUNT; ++i) {
        // Places the packs from the first one's row: x offsets of -2.5, 0 and 2.5.
        clMenuTouchComponent* pack =
            K::mButton(aScene, "PowerUp" + std::to_string(i), main,
                       layout.mAtOffset("PowerUp", {2.5f * static_cast<float>(i), 0.0f}) + engine::Vec3{0.0f, 0.0f, -0.02f},
                       layout.mSize("PowerUp"), "", K::cSLATE, "NTF_BTN_POWER_UP", face);
        // The packs send the same notification, so each carries its index as text to tell them
        // apart.
        pack->touchNotificationHash = std::to_string(i);
        if (engine::WorldText* label = K::mLabelOf(pack)) label->height = f.mLength(0.36f);
        screen->tcBtnPowerUps[static_cast<std::size_t>(i)] = pack;
    }
    // The short trip suits as the default because no lock ever hides its button.
    screen->pDefaultButton = screen->tcBtnShort;
    return root;
}
