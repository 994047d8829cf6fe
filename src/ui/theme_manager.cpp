#include "ui/theme_manager.h"

int clThemeManager::pCurrentTheme = 0;
