// Colour themes of the menus; the rotation arrives with the themes work.
#pragma once

class clThemeManager {
public:
    static void NextTheme() { ++pCurrentTheme; }
    static int pCurrentTheme;
    static void mResetStatics() { pCurrentTheme = 0; }
};
