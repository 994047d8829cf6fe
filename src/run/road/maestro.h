// The ladder: 9 steps of 7 placement nodes far ahead of the runner, where patterns are placed.
// It also shows the distance counter, halts the dispenser when the runner is about to die,
// reports the end of the run to the engine and gates pattern loads on recycled road blocks.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"

class clStep;
class clNode;
class clEnemyFactory;
class clEnemyDispenser;
class clJumper;
class clMenuPositionComponent;

class clMaestro final : public engine::Component {
public:
    static constexpr int STEPS_COUNT = 9;
    static constexpr int NODES_PER_STEP = 7;
    static constexpr int NODES_COUNT = STEPS_COUNT * NODES_PER_STEP;
    static constexpr int STATE_INIT = -1;
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_WAIT_PLAYER_GONE = 1;
    static constexpr int STATE_GAME_OVER = 333;
    // Patterns stop this close to the end of the trip.
    static constexpr int cLOAD_GATE_METERS = 20;

    void Init();
    void Process();
    static engine::Vec3 GetStepPositionForIndex(int idx);
    // Lane centres: 4 units apart, the outer ones 2 units inside the runner's range, so a row
    // of hazards closes the road and a missing one is a gap.
    static constexpr float cLANE_SPACING = 4.0f;
    static constexpr float cLANE_CENTRE_X = 5.0f;
    static constexpr float GetLaneX(int lane) { return cLANE_CENTRE_X + cLANE_SPACING * static_cast<float>(lane - 3); }
    // The lane whose centre is nearest to x; a point past an outer lane is that lane's.
    static int GetLaneOfX(float x);
    static int GetNodeIndex(int stepID, int nodeLocalId) { return NODES_PER_STEP * stepID + nodeLocalId; }
    // False when the node index or the pooled object is out of range (pattern data is outside input).
    bool PlaceEnemyAtNode(int enemyID, int targetNode, int param);
    void DecrementEmptyRoad() {
        if (emptyRoadTarget > 1) --emptyRoadTarget;
    }
    static void RequestLoadNextEnemyBatch();
    void HideMetersCounter();
    void NotifyEnemyHasBeenKilled(int /*enemyID*/) {}
    bool SetupAirStrike();
    clNode* GetNode(int index) const;

    int currentState = STATE_INIT;
    std::array<clStep*, STEPS_COUNT> stepsArray{};
    std::array<clNode*, NODES_COUNT> nodesArray{};
    static std::array<engine::Vec3, STEPS_COUNT> stepPositions;
    engine::ComponentRef<clEnemyFactory> enemyFactory;
    engine::ComponentRef<clJumper> jumper;
    engine::ComponentRef<clEnemyDispenser> enemyDispenser;
    int emptyRoadCounter = 0;
    int emptyRoadTarget = 1;
    engine::ComponentRef<engine::Component> txtMeters;  // the counter's text, set in the scene
    engine::ComponentRef<clMenuPositionComponent> metersPivot;  // slides it in and out, set in the scene
    bool metersShown = true;
    int lastMetersCount = -1;
    static bool roadBlockSpawnFlag;
    int stepsBuilt = 0;

    static void mResetStatics() { roadBlockSpawnFlag = false; }

private:
    void GenerateLadder();
    void SetupLadderNodes();
};
