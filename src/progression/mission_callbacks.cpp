/*
 * Counts one reported event into the progress of the mission held by one slot and answers whether
 * its target is reached. The public rules all go through `evaluate` and differ only in the
 * functions they hand it: whether the value concerns the mission, and how much it is worth.
 * `evaluate` finds the slot and its table row, then changes `executedAmount` in the shared
 * `clMissionSystem::missionSlots`. A MISSION_RESULT_NOT_RELEVANT answer means nothing was written.
 */
#include "progression/mission_callbacks.h"

#include <limits>

#include "progression/mission_defs.h"
#include "progression/mission_system.h"

namespace {

using Defs = clMissionDefs;

// The slot and its definition, or nulls for a slot or mission id outside the table.
struct Target {
    // Points into the shared slots, so `add` changes the real progress. It is null exactly when
    // `def` is, which lets `evaluate` test this one alone.
    Defs::stMissionData* slot = nullptr;
    const Defs::stMissionDefinition* def = nullptr;
};

Target targetOf(int aSlot) {
    auto& slots = clMissionSystem::missionSlots;
    if (aSlot < 0 || aSlot >= static_cast<int>(slots.size())) return {};
    Defs::stMissionData& slot = slots[static_cast<std::size_t>(aSlot)];
    // A mission id is its row index in `missionDefinitions`, so this check also keeps the lookup
    // below inside the table.
    if (slot.missionID < 0 || slot.missionID >= Defs::MISSION_COUNT) return {};
    return {&slot, &Defs::missionDefinitions[static_cast<std::size_t>(slot.missionID)]};
}

// Progress never wraps round: a huge value stops at the largest count.
void add(Defs::stMissionData& aSlot, long long aAmount) {
    // Widened before adding: 2147483640 + 10 gives 2147483650 here and is then held at 2147483647.
    const long long sum = static_cast<long long>(aSlot.executedAmount) + aAmount;
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
    aSlot.executedAmount = static_cast<std::int32_t>(sum > kMax ? kMax : sum < kMin ? kMin : sum);
}

int result(const Target& aTarget) {
    // At least, not equal, because one event may jump past the target: 95 + 10 completes a target
    // of 100.
    return aTarget.slot->executedAmount >= aTarget.def->targetAmount ? Defs::MISSION_RESULT_COMPLETED
                                                                       : Defs::MISSION_RESULT_NOT_COMPLETED;
}

// The common part: the event must be the mission's and `aConcerns` must hold; then `aAmount`
// is counted.
int evaluate(int aEvent, int aSlot, bool (*aConcerns)(const Defs::stMissionDefinition&, int), int aParamCount,
             long long (*aAmount)(const Defs::stMissionDefinition&, int)) {
    const Target t = targetOf(aSlot);
    if (!t.slot || aEvent != t.def->missionEvent) return Defs::MISSION_RESULT_NOT_RELEVANT;
    if (aConcerns && !aConcerns(*t.def, aParamCount)) return Defs::MISSION_RESULT_NOT_RELEVANT;
    // An amount of 0 still goes on to `result`, so the answer is 0 or 1, not -1.
    add(*t.slot, aAmount(*t.def, aParamCount));
    return result(t);
}

}  // namespace

int clMissionCallbacks::MCB_Execute_X_Times(int aEvent, int aParamCount, const void*, int aSlot) {
    // The value is added with its sign: a negative one lowers the progress.
    return evaluate(aEvent, aSlot, nullptr, aParamCount, [](const Defs::stMissionDefinition&, int v) {
        return static_cast<long long>(v);
    });
}

int clMissionCallbacks::MCB_Execute_X_Times_ValueOverMinimum(int aEvent, int aParamCount, const void*, int aSlot) {
    return evaluate(aEvent, aSlot, nullptr, aParamCount, [](const Defs::stMissionDefinition& d, int v) {
        // With minimum 150, a value of 150 adds 1 and 149 adds 0.
        return v >= d.minimumRange ? 1LL : 0LL;
    });
}

int clMissionCallbacks::MCB_Execute_X_Times_Subtype(int aEvent, int aParamCount, const void*, int aSlot) {
    // The lambdas must capture nothing, since `evaluate` takes plain function pointers; the
    // definition reaches them as an argument.
    return evaluate(
        aEvent, aSlot, [](const Defs::stMissionDefinition& d, int v) { return v == d.targetSubType; }, aParamCount,
        [](const Defs::stMissionDefinition&, int) { return 1LL; });
}

int clMissionCallbacks::MCB_Execute_X_Times_NotSubtype(int aEvent, int aParamCount, const void*, int aSlot) {
    return evaluate(
        aEvent, aSlot, [](const Defs::stMissionDefinition& d, int v) { return v != d.targetSubType; }, aParamCount,
        [](const Defs::stMissionDefinition&, int) { return 1LL; });
}

int clMissionCallbacks::MCB_Get_X_Collectables(int aEvent, int aParamCount, const void*, int aSlot) {
    return evaluate(
        aEvent, aSlot, [](const Defs::stMissionDefinition& d, int v) { return v == d.specialGameItemRequest; },
        aParamCount, [](const Defs::stMissionDefinition&, int) { return 1LL; });
}

int clMissionCallbacks::MCB_Execute_X_Times_With_Weapon(int aEvent, int aParamCount, const void*, int aSlot) {
    // A target of 1000 therefore takes 200 matching reports.
    return evaluate(
        aEvent, aSlot, [](const Defs::stMissionDefinition& d, int v) { return v == d.targetSubType; }, aParamCount,
        [](const Defs::stMissionDefinition&, int) { return 5LL; });
}
