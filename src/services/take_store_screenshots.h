// A developer's tool for the store's pictures: placed in the scene (--store-screenshots), it
// saves the screen as "screenshots/screen_01.png", "screen_02.png", ... in the save folder each
// time the key A is let go, after everything else of the frame has run. The numbers go on after
// the highest picture already in the folder, so a new launch never paints over earlier ones.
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
    // The highest number among the folder's "screen_N.png" pictures (0 when none).
    static int mHighestNumberIn(const std::string& aFolder);

protected:
    void onLateUpdate() override;
};
