// The news popup: the downloaded picture advertising another game, "get now!" and "later".
#pragma once

#include <string>

#include "engine/render_types.h"
#include "ui/popup.h"

namespace engine {
class SpriteRenderer;
}

class clMenuTouchComponent;

class clPopupNewsfeed final : public clPopup {
public:
    void SetButtonANotification(const std::string& name) override;
    void SetButtonBNotification(const std::string& name) override;
    // Loads "newsfeed.jpg" of the save folder into `aTexture` (a new 512 x 512 texture in place
    // of the one it held); false, and `aTexture` untouched, when there is no readable picture.
    static bool mApplyProfilePicture(engine::TextureId& aTexture);

    engine::ComponentRef<engine::SpriteRenderer> newsFeedImage;  // set on the template
    engine::ComponentRef<clMenuTouchComponent> buttonA;          // set on the template
    engine::ComponentRef<clMenuTouchComponent> buttonB;          // set on the template

protected:
    void onFirstFrame() override;
    void onDestroy() override;

private:
    engine::TextureId pOwnPicture = engine::kNoTexture;  // read here when the manager has none
};
