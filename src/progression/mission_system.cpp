#include "progression/mission_system.h"

std::vector<clMissionDefs::stMissionDefinition> clMissionDefs::missionDefinitions;
std::vector<clMissionDefs::stMissionData> clMissionSystem::missionSlots;
const std::array<std::string_view, clMissionDefs::cLANGUAGE_SLOTS> clMissionLocStrings::cMSTR_MISSION_COMPLETED = {
    "mission completed!", "missão cumprida!", "missão cumprida!", "mission accomplie !", "任务完成！", ""};
