// Opens the ad network's privacy-policy page when "NTF_PRIVACY_POLICY" is posted (the options
// screen's button). Each instance listens while it lives: a screen made again has its own.
#pragma once

#include <string_view>

#include "engine/component.h"

class clPrivacyPolicy final : public engine::Component {
public:
    void NTF_PRIVACY_POLICY();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    bool pObserving = false;

protected:
    void onFirstFrame() override;
    void onDestroy() override;
};
