// The map (screen 7), where the player picks the next trip: short (50 m), medium (75 m) or long
// (100 m), the market, or back to the camp. Medium, long and the market start locked and show a
// padlock that says how to open them. The trip's lasting state is the map's, through
// clTripState: `clSubMap::targetDistance` is the value the run counts down.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/node_ref.h"
#include "progression/trip_state.h"
#include "ui/sub_menu.h"

namespace engine {
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;
class clNotification;

class clSubMap final : public clSubMenu, public clTripState {
public:
    static constexpr int cMETA_RUN_LENGTH_SHORT = 0;
    static constexpr int cMETA_RUN_LENGTH_MEDIUM = 1;
    static constexpr int cMETA_RUN_LENGTH_LONG = 2;
    static constexpr int cDISTANCE_SHORT = 50;
    static constexpr int cDISTANCE_MEDIUM = 75;
    static constexpr int cDISTANCE_LONG = 100;
    static constexpr int cLOOT_FIND_FREQUENCY_SHORT = 3;
    static constexpr int cLOOT_FIND_FREQUENCY_MEDIUM = 5;
    static constexpr int cLOOT_FIND_FREQUENCY_LONG = 6;
    static constexpr std::string_view cTIP_A = "tip: long distance trips improve the\nchances of finding more loot, but\nthey are also more dangerous";
    static constexpr std::string_view cTIP_B = "tip: find or trade parts\nto improve your weapons and\ntravel longer";
    static constexpr std::string_view cTIP_C = "tip: some zombies are stronger and\nneed multiple shots to die";
    static constexpr std::string_view cTIP_D = "tip: use grenades to wipe out\na large number of zombies";
    static constexpr std::string_view cTIP_E = "tip: open crates to find\nuseful items inside";
    static constexpr std::string_view cTIP_F = "tip: conserve your ammo.\ndodge zombies to survive !";
    static constexpr std::string_view cTIP_G = "tip: you'll get the best deals\ntrading in the forest";
    static constexpr std::string_view cTIP_H = "tip: weapon parts are rare.\nget them through forest deals";
    // The tips in order, in the player's language (English: the texts above).
    static const std::array<const std::array<std::string_view, 5>*, 8> cTIPS_ARRAY;

    // Sets out on a trip of `aDistance` metres (50, 75 or 100; a length between them counts as
    // the shorter), as the trip buttons do and the command line's --trip: the trip's length and
    // distance, its crate rhythm, the road, the music, the game flow's play and the play count.
    static void mStartTrip(int aDistance);
    // The help screen's YES: a help mission on the last trip's length.
    static void StartRunForMissionHelp();
    // The road's music, as a trip starts.
    static void mPlayRunMusic();

    bool mOnBackKey() override;

    void NTF_BTN_CAMP();
    void NTF_BTN_SHORT();
    void NTF_BTN_MEDIUM();
    void NTF_BTN_LONG();
    void NTF_BTN_TRADE();
    void NTF_BTN_LOCKED_MEDIUM();
    void NTF_BTN_LOCKED_LONG();
    void NTF_BTN_LOCKED_TRADE();
    // A power-up pack picked or dropped for the next trip (its index in the notification).
    void NTF_BTN_POWER_UP(const clNotification& aNote);
    // Each pack's button: what is owned, what is picked.
    void mRefreshPowerUps();
    static void ExecuteGoGame();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;

    // Set on the template.
    engine::ComponentRef<engine::WorldText> txtTip, txtShortDistance, txtMediumDistance, txtLongDistance, txtLockedMedium,
        txtLockedLong;
    engine::ComponentRef<clMenuTouchComponent> tcBtnShort, tcBtnMedium, tcBtnLong, tcBtnTrade, tcBtnCamp;
    engine::NodeRef unlockMedium, unlockLong, unlockTrade;
    std::array<engine::ComponentRef<clMenuTouchComponent>, 3> tcBtnPowerUps{};
    // A trip, the market or the camp was chosen: every other press is late.

    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    void onCreate() override;
    void onFirstFrame() override;

private:
    // A trip button: the screen's leave, then the trip.
    void mTripButton(int aDistance);
    // Takes the screen's one leave; false when one was taken already.
    bool mLeave();
    void mLockedPopup(const std::string& aMessage);
};
