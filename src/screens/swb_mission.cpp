/*
 * Fills one row of a mission list with a description, a percentage and a gauge. SetParameters
 * reads the mission's definition and its stored status, derives pValue for the gauge and pPercent
 * for the text, and colours the gauge by progress. mBuildTemplate creates the widgets and keeps
 * the references that SetParameters writes to; mBuildGauge makes the gauge from nested rectangles.
 */
#include "screens/swb_mission.h"

#include <algorithm>

#include "core/aux_functions.h"
#include "core/game_data.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/mission_defs.h"
#include "progression/mission_system.h"
#include "ui/layout_binding.h"
#include "ui/menu_gauge.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"

namespace {

using K = clMenuKit;
using Defs = clMissionDefs;

constexpr int kBase = K::cLAYER_SCREEN + 1;
constexpr int kFace = K::cLAYER_SCREEN + 2;
constexpr int kText = K::cLAYER_SCREEN + 3;

// The anchors are zero, so the offsets count from the row's middle. The description is aligned
// left, which makes its x of -3.95 the start of the text.
constexpr stWidgetLayout kRow[] = {
    {"Base", {0.0f, 0.0f, 0.0f, 0.0f}, {8.4f, 1.55f}},
    {"Desc", {0.0f, 0.0f, -3.95f, 0.0f}, {4.0f, 1.3f}},  // narrower than its room: capitals run wider than the fit guesses
    {"Percent", {0.0f, 0.0f, 1.2f, 0.0f}, {1.2f, 0.6f}},
    {"Gauge", {0.0f, 0.0f, 2.95f, 0.0f}, {2.1f, 0.62f}},
};

// Characters, not bytes.
std::size_t characters(std::string_view aText) {
    // In UTF-8 each byte of the form 10xxxxxx continues a character, so only the other bytes are
    // counted: an accented letter stored in two bytes counts as one.
    return static_cast<std::size_t>(std::count_if(aText.begin(), aText.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

// Multiplies before dividing to keep the fraction, in 64 bits so that 32-bit amounts cannot
// overflow. The result is rounded down and held within 0 to 100: 3 of 8 gives 37, and 12 of 10
// gives 100. A zero target counts as 1 to avoid dividing by zero.
int clSWBMission::mPercent(std::int64_t aExecuted, std::int64_t aTarget) {
    const std::int64_t target = aTarget == 0 ? 1 : aTarget;
    return static_cast<int>(std::clamp<std::int64_t>(aExecuted * 100 / target, 0, 100));
}

// Colours the frame and the fill alike; the dark track between them keeps its own colour.
void clSWBMission::mColour(const engine::Color& aColor) {
    if (engine::SpriteRenderer* s = spritePercentageBase.get()) s->color = aColor;
    if (engine::SpriteRenderer* s = spritePercentageGauge.get()) s->color = aColor;
}

void clSWBMission::SetParameters(int aSwipeBlockIndex, int aMissionID, int aMissionSlotID, bool aIsLastBlock) {
    swipeBlockIndex = aSwipeBlockIndex;
    missionID = aMissionID;
    missionSlotID = aMissionSlotID;
    isLastBlock = aIsLastBlock;
    // Reset first, so a row given another mission keeps nothing from the last one. An id out of
    // range and an unfinished mission without overTime both stay at these values: 0% and an empty
    // gauge.
    pValue = 0.0f;
    pPercent = 0;
    mColour(colorLess0p);
    if (missionID < 0 || missionID >= Defs::MISSION_COUNT) {
        K::mSetText(txtMissionDesc.get(), "");
    } else {
        const Defs::stMissionDefinition& def = Defs::missionDefinitions[static_cast<std::size_t>(missionID)];
        std::string text(clMissionLocStrings::mAt(def.missionDesc, clGameData::pLocalization.pLanguageIdx));
        // Measured in characters, since a count of bytes would wrap accented or non-Latin texts
        // too early.
        if (characters(text) > static_cast<std::size_t>(cWRAP_ABOVE)) {
            text = clAuxFunctions::mBoxStringAtCharCountNoReturnAtTheEnd(cWRAP_WIDTH, text);
        }
        K::mSetText(txtMissionDesc.get(), text);
        const Defs::stMissionStatus& stored = clMissionSystem::pProfilesMissionData.pStatus[static_cast<std::size_t>(missionID)];
        // Completion is tested before the amounts, so a finished mission shows 100% whatever
        // amount is stored.
        if (stored.pCompleted == 1) {
            mColour(color100p);
            pValue = 1.0f;
            pPercent = 100;
        } else if (def.overTime) {
            const std::int32_t target = def.targetAmount == 0 ? 1 : def.targetAmount;
            pValue = static_cast<float>(stored.pExecutedAmount) / static_cast<float>(target);
            pPercent = mPercent(stored.pExecutedAmount, target);
            // With a target of 10, an amount of 0 takes the first colour, 4 gives 0.4 and the
            // second, and 5 gives exactly 0.5 and the third. color100p is kept for missions marked
            // completed.
            mColour(stored.pExecutedAmount == 0 ? colorLess0p : pValue < 0.5f ? colorLess50p : colorMore50p);
        }
    }
    // Written once at the end, so the gauge and the text are refreshed whichever branch was taken.
    if (clMenuGauge* gauge = gaugePercent.get()) gauge->SetValue(pValue);
    K::mSetText(txtPercentage.get(), std::to_string(pPercent) + "%");
}

clSWBMission::stGaugeParts clSWBMission::mBuildGauge(engine::Scene& aScene, engine::Node* aParent, engine::Vec3 aAt,
                                                     engine::Vec2 aSize, int aLayer) {
    stGaugeParts parts;
    parts.frame = K::mRect(aScene, "GaugeFrame", aParent, {aAt.x, aAt.y, aAt.z + 0.01f}, aSize, K::cSLATE, aLayer);
    // The border follows the shorter side and is taken off both ends. A size of 2.1 by 0.62 gives
    // a border of about 0.087 and an inner area of about 1.93 by 0.45.
    const float border = std::min(aSize.x, aSize.y) * 0.14f;
    const engine::Vec2 inner{aSize.x - 2.0f * border, aSize.y - 2.0f * border};
    K::mRect(aScene, "GaugeTrack", aParent, {aAt.x, aAt.y, aAt.z}, inner, {0.07f, 0.06f, 0.05f, 1.0f}, aLayer + 1);
    // The fill hangs from the track's left end, so scaling its pivot fills from the left.
    engine::Node* pivot = K::mNode(aScene, "GaugePivot", aParent, {aAt.x - inner.x * 0.5f, aAt.y, aAt.z - 0.01f});
    // Moved right by half its width, so that its left edge lies on the pivot and stays there when
    // the pivot is scaled.
    parts.fill = K::mRect(aScene, "GaugeFill", pivot, {inner.x * 0.5f, 0.0f, 0.0f}, inner, K::cSLATE, aLayer + 2);
    parts.gauge = pivot->addComponent<clMenuGauge>();
    parts.gauge->gaugeType = clMenuGauge::HORIZONTAL;
    parts.gauge->value = 0.0f;
    // Applies the zero at once, so the gauge starts empty instead of at the full width it was
    // built with.
    parts.gauge->UpdateGauge();
    return parts;
}

engine::Node* clSWBMission::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kRow, f);
    engine::Node* root = K::mNode(aScene, "Mission", nullptr, {});
    auto* row = root->addComponent<clSWBMission>();
    row->spriteBase =
        K::mPanel(aScene, "Base", root, layout.mIn("Base", 0.05f), layout.mSize("Base"), K::cPANEL_LIGHT, kBase);
    row->txtMissionDesc = K::mText(aScene, "Desc", root, layout.mIn("Desc"), "", f.mLength(0.5f), K::cPAPER, kText,
                                   layout.mSize("Desc"), engine::TextAlign::Left);
    row->txtPercentage = K::mText(aScene, "Percent", root, layout.mIn("Percent"), "0%", f.mLength(0.5f), K::cPAPER,
                                  kText, layout.mSize("Percent"));
    const stGaugeParts gauge = mBuildGauge(aScene, root, layout.mIn("Gauge"), layout.mSize("Gauge"), kFace);
    // The frame and the fill are kept because mColour recolours them; the track is not, as it
    // never changes.
    row->spritePercentageBase = gauge.frame;
    row->spritePercentageGauge = gauge.fill;
    row->gaugePercent = gauge.gauge;
    return root;
}
