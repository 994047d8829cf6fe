#include "screens/sub_missions.h"

int clSubMissions::jumpToLastUnlockedMission = -1;
