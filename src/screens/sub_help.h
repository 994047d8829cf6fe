// A stranger on the road (screen 8): asks to be taken to a safe place (YES starts a help
// mission on the last trip's length), or, after one, thanks the player and hands out a reward:
// a loot item, or ammunition up to a weapon's capacity.
#pragma once

#include <string>
#include <string_view>

#include "progression/trip_state.h"
#include "screens/sub_roadside.h"

namespace engine {
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;
class clRandomCharacter;

class clSubHelp final : public clSubRoadside, public clHelpState {
public:
    clSubHelp();

    static constexpr int cAMMO_PICKS = 10;

    // The reward of a finished help mission: counts the help, lets the map unlock trade, then
    // with even chance a loot item or ammunition. Shows its popup; false when nothing was given.
    static bool mGiveReward();
    // Fills the first of up to ten random ammunition stocks found below its weapon's
    // capacity; the ammunition meta id and how many were added (-1, 0 when all were full).
    static std::pair<int, int> mRefillRandomAmmo();
    // "you got\n+N shells" and the like.
    static std::string mAmmoMessage(int aAmmoMeta, int aAdded);

    void NTF_BTN_DECISION_YES() override;
    void NTF_BTN_DECISION_NO() override;

    // Set on the template.
    engine::ComponentRef<clRandomCharacter> pStranger;  // the current background's
    bool pAnswered = false;  // YES or NO was taken

    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    void onFirstFrame() override;
};
