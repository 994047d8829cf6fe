// The news popup: the downloaded picture advertising another game, "get now!" and "later".
#pragma once

#include <string>

#include "engine/render_components.h"
#include "ui/popup.h"

class clMenuTouchComponent;

class clPopupNewsfeed final : public clPopup {
public:
    void SetButtonANotification(const std::string& name) override;
    void SetButtonBNotification(const std::string& name) override;

    engine::ComponentRef<engine::SpriteRenderer> newsFeedImage;  // set on the template
    engine::ComponentRef<clMenuTouchComponent> buttonA;          // set on the template
    engine::ComponentRef<clMenuTouchComponent> buttonB;          // set on the template

protected:
    void onFirstFrame() override;
};
