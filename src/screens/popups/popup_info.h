// The gain popups: a picture of what was gained, a message and an "ok". The caller chooses the
// picture in a static before it asks for the popup (a loot kind or an ammunition kind); -1, or
// an index the template has no picture for, shows none.
#pragma once

#include <string>
#include <vector>

#include "engine/render_types.h"
#include "ui/popup.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuTouchComponent;

class clPopupIconInfo : public clPopup {
public:
    void SetMessage(const std::string& text) override;
    void SetButtonAText(const std::string& text) override;
    void SetButtonANotification(const std::string& name) override;

    engine::ComponentRef<engine::SpriteRenderer> srIco;      // set on the template
    engine::ComponentRef<engine::WorldText> message;         // set on the template
    engine::ComponentRef<clMenuTouchComponent> buttonA;      // set on the template
    engine::ComponentRef<engine::WorldText> buttonAText;     // set on the template

protected:
    void onFirstFrame() override;
    virtual int mIconIndex() const = 0;
    virtual const std::vector<engine::TextureId>& mIcons() const = 0;
};

class clPopupLootInfo final : public clPopupIconInfo {
public:
    static int iconToDisplay;  // a loot meta id (0 crowbar .. 5 clothes) or -1
    std::vector<engine::TextureId> sprLootIcons;  // by meta id; set on the template

protected:
    int mIconIndex() const override { return iconToDisplay; }
    const std::vector<engine::TextureId>& mIcons() const override { return sprLootIcons; }
};

class clPopupAmmoInfo final : public clPopupIconInfo {
public:
    static int iconToDisplay;  // an ammunition meta id (0 pistol .. 3 grenade) or -1
    std::vector<engine::TextureId> sprAmmoIcons;  // by meta id; set on the template

protected:
    int mIconIndex() const override { return iconToDisplay; }
    const std::vector<engine::TextureId>& mIcons() const override { return sprAmmoIcons; }
};
