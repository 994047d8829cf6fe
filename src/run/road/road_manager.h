// The road: a ring of five blocks that scroll towards the runner and are recycled to the far
// end. Long-lived, shared by every run; the menus hide it and a run shows it again.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"

class clRoadBlock;

class clRoadManager final : public engine::Component {
public:
    enum class eRoadState { IDLE = 0, SCROLLING = 1 };
    static constexpr int ROAD_BLOCK_COUNT = 5;
    static constexpr float cDEFAULT_ROAD_SCROLL_SPEED = -14.0f;

    static float roadBlockLength;
    static float roadBirthZ;
    static float roadDeathZ;
    static float scrollSpeed;
    static int spawningRoadBlockIndex;
    static int roadIndexAheadOfPlayer;
    static bool noPropsMode;
    static bool noFencesMode;

    static clRoadManager* GetInstance() { return instance.get(); }
    void StartScrolling();
    void StopScrolling();
    void GameOverEvent();
    void SetDefaultRoadMode();
    static void Hide();
    static void Show();
    static engine::Vec3 GetRoadBlockPositionForIndex(int idx) { return {0.0f, 0.0f, roadBlockLength * static_cast<float>(idx)}; }
    clRoadBlock* GetBlock(int id) const;

    std::array<clRoadBlock*, ROAD_BLOCK_COUNT> roadBlocks{};
    std::array<engine::Vec3, ROAD_BLOCK_COUNT> roadBlockPositions{};
    eRoadState currentState = eRoadState::IDLE;

    static void mResetStatics();

protected:
    void onCreate() override;
    void onFirstFrame() override { StartScrolling(); }
    void onUpdate() override;
    void onDestroy() override;

private:
    static engine::ComponentRef<clRoadManager> instance;
};
