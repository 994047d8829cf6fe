// The message popups: a caption, a message and one, two or three buttons (or none, for the
// "please wait" notes). Each setter fills the matching text or wires the matching button.
#pragma once

#include <string>

#include "engine/world_text.h"
#include "ui/popup.h"

class clMenuTouchComponent;

class clPopupNoButtons : public clPopup {
public:
    void SetCaption(const std::string& text) override;
    void SetMessage(const std::string& text) override;

    engine::ComponentRef<engine::WorldText> caption;  // set on the template
    engine::ComponentRef<engine::WorldText> message;  // set on the template

protected:
    void onFirstFrame() override;
    virtual bool mPartsSet() const { return caption && message; }
};

class clPopupOk : public clPopupNoButtons {
public:
    void SetButtonAText(const std::string& text) override;
    void SetButtonANotification(const std::string& name) override;

    engine::ComponentRef<clMenuTouchComponent> buttonA;   // set on the template
    engine::ComponentRef<engine::WorldText> buttonAText;  // set on the template

protected:
    bool mPartsSet() const override;
};

class clPopupYesNo : public clPopupOk {
public:
    void SetButtonBText(const std::string& text) override;
    void SetButtonBNotification(const std::string& name) override;

    engine::ComponentRef<clMenuTouchComponent> buttonB;
    engine::ComponentRef<engine::WorldText> buttonBText;

protected:
    bool mPartsSet() const override;
};

class clPopupYesNoCancel : public clPopupYesNo {
public:
    void SetButtonCText(const std::string& text) override;
    void SetButtonCNotification(const std::string& name) override;

    engine::ComponentRef<clMenuTouchComponent> buttonC;
    engine::ComponentRef<engine::WorldText> buttonCText;

protected:
    bool mPartsSet() const override;
};
