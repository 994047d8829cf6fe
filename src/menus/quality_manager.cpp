/*
 * Gives the class's shared counter its storage, starting at zero.
 */
#include "menus/quality_manager.h"

int clQualityManager::pUpdates = 0;
