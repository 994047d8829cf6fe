// The share popup: buttons to the maker's pages and one that shares the player's score. From
// its first frame until it closes it hears its own buttons.
#pragma once

#include <string>
#include <string_view>

#include "ui/popup.h"

namespace engine {
class SpriteRenderer;
}

class clMenuTouchComponent;

class clPopupSocialShare final : public clPopup {
public:
    void SetButtonANotification(const std::string& name) override;
    void WillCleanup() override;

    void NTF_POP_SHARE_FREE_GAMES();
    void NTF_POP_SHARE_GOOGLE_PLUS();
    void NTF_POP_SHARE_TWITTER();
    void NTF_POP_SHARE_FACEBOOK();
    void NTF_POP_SHARE_FRIENDS();
    // The message a share carries: the line before the score, the profile's score, the line after.
    static std::string mShareMessage();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    engine::ComponentRef<clMenuTouchComponent> buttonA;       // set on the template
    engine::ComponentRef<engine::SpriteRenderer> shareImage;  // set on the template

protected:
    void onFirstFrame() override;
};
