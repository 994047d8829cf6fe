// The world-bend manager. Registers itself when it is created; the bend arrives with the cameras work.
#pragma once

#include "platform/scene.h"

class clCurvedManager final : public engine::Component {
public:
    void mReset() { ++pResets; }
    int pResets = 0;
    bool pRunning = false;  // the road scrolls, so the bend moves

protected:
    void onCreate() override;
};
