// The missions screen (screen 6): every mission on a swipe list with its stored progress, and
// over it how many are done. Reached from the camp while the missions are on.
#pragma once

#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/node_ref.h"
#include "ui/sub_menu.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuGauge;
class clMenuPositionComponent;
class clMenuTouchComponent;
class clSwipeControl;
class clSWBMission;

class clSubMissions final : public clSubMenu {
public:
    static int jumpToLastUnlockedMission;  // the mission to open at; -1: the top

    void SpringInComponents() override;
    void SpringOutComponents() override;
    bool mOnBackKey() override;
    void NTF_BACK_BTN_PRESSED();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;

    // The first row showing that mission; -1 (logged) when none does.
    int mFindMission(int aMissionID) const;
    clSWBMission* mRow(int aIndex) const;

    // Set on the template.
    engine::ComponentRef<clMenuPositionComponent> pPivotL, pPivotR;
    engine::ComponentRef<clSwipeControl> swipeControl;
    std::string pBlockTemplate;
    engine::NodeRef bottomCover;
    engine::ComponentRef<engine::WorldText> txtMissionProgress, txtBack;
    engine::ComponentRef<clMenuGauge> gaugeMissionsProgress;
    engine::ComponentRef<engine::SpriteRenderer> spritePercentageGauge;
    std::vector<engine::ComponentRef<engine::SpriteRenderer>> themedSprites;
    std::vector<engine::ComponentRef<engine::WorldText>> themedTexts;
    engine::Color colorLess0p{0.46f, 0.46f, 0.48f, 1.0f};
    engine::Color colorLess50p{0.86f, 0.44f, 0.18f, 1.0f};
    engine::Color colorMore50p{0.95f, 0.76f, 0.22f, 1.0f};
    engine::Color color100p{0.42f, 0.72f, 0.30f, 1.0f};

    float pProgress = 0.0f;  // missions done over all of them

    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    void onFirstFrame() override;

private:
    void mAddBlock(int aMissionID, bool aLast);
};
