// The camera the menus are drawn with. Registers itself when it is created.
#pragma once

#include "platform/scene.h"

class clMenuCamera final : public engine::Component {
public:
    // A tall-notch phone: some menu elements sit lower. Set by the camera set-up.
    static inline bool isIphoneX = false;

protected:
    void onCreate() override;
};
