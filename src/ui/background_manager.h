// The full-screen scene behind the menu screens (camp, trade, robbery, help, map, market): at
// most one at a time, made from "Backgrounds/" by id. While one is shown the game camera is
// off; it comes back on the frame after the background goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"

class clBackgroundBase;
class clRandomCharacter;

class clBackgroundManager final : public engine::Component {
public:
    static constexpr std::string_view cTEMPLATE_PREFIX = "Backgrounds/";
    static constexpr int BG_ID_NONE = -1;
    static constexpr int BG_ID_CAMP = 0;
    static constexpr int BG_ID_TRADE = 1;
    static constexpr int BG_ID_ROB = 2;
    static constexpr int BG_ID_HELP = 3;
    static constexpr int BG_ID_MAP = 4;
    static constexpr int BG_ID_MARKET = 5;
    // Node layer of the background scenes: only their own camera shows it.
    static constexpr int cBACKGROUND_LAYER = 9;

    static clBackgroundManager* GetInstance() { return instance.get(); }
    // Replaces the background at once (its script is there for the screen's first frame); the
    // game camera follows on the next frame. An id without a template is logged and ignored.
    static void RequestBackground(int bgID);
    static clBackgroundBase* mCurrentScript();
    // The current background's character (the trader, the stall-keeper), shown with arms
    // crossed; without one, an error logged and null.
    static clRandomCharacter* mShowRandomCharacter();

    std::vector<std::string> backgroundPrefabs;  // template names by id; set in the scene
    engine::NodeRef currentBackgroundObject;
    engine::ComponentRef<clBackgroundBase> currentBackgroundScript;
    bool pChangeRequested = false;

    static engine::ComponentRef<clBackgroundManager> instance;
    static int currentBgID;
    static void mResetStatics();

protected:
    void onCreate() override { instance = this; }
    void onUpdate() override;

private:
    void mRequest(int bgID);
};
