// The rules by which a mission counts an event. Each answers -1 when the event is not the
// mission's own (or does not concern it), else counts it into the slot's progress and answers
// 1 once the target is reached, 0 before.
#pragma once

class clMissionCallbacks {
public:
    // Every event of the mission's kind counts its value.
    static int MCB_Execute_X_Times(int aEvent, int aParamCount, const void* aParamData, int aSlot);
    // Counts one when the value reaches the minimum; a smaller value still touches the mission.
    static int MCB_Execute_X_Times_ValueOverMinimum(int aEvent, int aParamCount, const void* aParamData, int aSlot);
    // Counts one when the value is the mission's sub-type.
    static int MCB_Execute_X_Times_Subtype(int aEvent, int aParamCount, const void* aParamData, int aSlot);
    // Counts one when the value is anything but the mission's sub-type.
    static int MCB_Execute_X_Times_NotSubtype(int aEvent, int aParamCount, const void* aParamData, int aSlot);
    // Counts one when the value is the item the mission asks for.
    static int MCB_Get_X_Collectables(int aEvent, int aParamCount, const void* aParamData, int aSlot);
    // Counts five (one report stands for five bullets) when the value is the mission's weapon.
    static int MCB_Execute_X_Times_With_Weapon(int aEvent, int aParamCount, const void* aParamData, int aSlot);
};
