// A developer's tool for the store's pictures: placed in the scene (--store-screenshots), it
// saves the screen as "screenshots/screen_01.png", "screen_02.png", ... in the save folder each
// time the key A is let go, after everything else of the frame has run.
#pragma once

#include <string>

#include "engine/component.h"

class clTakeStoreScreenshots final : public engine::Component {
public:
    // The store wants pictures this many times the screen's size.
    static constexpr int cSUPERSIZE = 3;
    static int pCounter;
    // "screen_" + the number with a leading 0 below 10 + ".png".
    static std::string mFileName(int aNumber);

protected:
    void onLateUpdate() override;
};
