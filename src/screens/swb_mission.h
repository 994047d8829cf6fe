// One row of the missions screen: the mission's text, a gauge of its stored progress and the
// percentage, coloured by how far along it is.
#pragma once

#include <cstdint>

#include "ui/swipe_control_block.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuGauge;

class clSWBMission final : public clSwipeControlBlock {
public:
    static constexpr int cWRAP_ABOVE = 30;  // characters a single line may hold
    static constexpr int cWRAP_WIDTH = 28;

    // Fills the row from the mission's definition and its stored status.
    void SetParameters(int aSwipeBlockIndex, int aMissionID, int aMissionSlotID, bool aIsLastBlock);

    // A whole percentage of the way to a target (a target of 0 counts as 1), 0 to 100, worked
    // out in integers so 53 of 100 reads 53%.
    static int mPercent(std::int64_t aExecuted, std::int64_t aTarget);

    int swipeBlockIndex = 0;
    int missionID = -1;
    int missionSlotID = -1;
    bool isLastBlock = false;
    float pValue = 0.0f;  // what the gauge shows
    int pPercent = 0;     // what the text shows

    // Set on the template.
    engine::ComponentRef<engine::SpriteRenderer> spriteBase, spritePercentageBase, spritePercentageGauge;
    engine::ComponentRef<engine::WorldText> txtMissionDesc, txtPercentage;
    engine::ComponentRef<clMenuGauge> gaugePercent;
    engine::Color colorLess0p{0.46f, 0.46f, 0.48f, 1.0f};
    engine::Color colorLess50p{0.86f, 0.44f, 0.18f, 1.0f};
    engine::Color colorMore50p{0.95f, 0.76f, 0.22f, 1.0f};
    engine::Color color100p{0.42f, 0.72f, 0.30f, 1.0f};

    static constexpr std::string_view cTEMPLATE = "Menus/Blocks/Mission";
    static engine::Node* mBuildTemplate(engine::Scene& aScene);
    // A gauge of `aSize`: its frame (coloured), a dark track and the fill (coloured), filling
    // from the left. Shared with the missions screen's own progress gauge.
    struct stGaugeParts {
        engine::SpriteRenderer* frame = nullptr;
        engine::SpriteRenderer* fill = nullptr;
        clMenuGauge* gauge = nullptr;
    };
    static stGaugeParts mBuildGauge(engine::Scene& aScene, engine::Node* aParent, engine::Vec3 aAt, engine::Vec2 aSize,
                                    int aLayer);

private:
    void mColour(const engine::Color& aColor);
};
