#include "ui/quality_manager.h"

int clQualityManager::pUpdates = 0;
