// The camera the menus are drawn with. Registers itself when it is created.
#pragma once

#include "platform/scene.h"

class clMenuCamera final : public engine::Component {
protected:
    void onCreate() override;
};
