// Opens popups in front of whatever screen is on show: creates each from its template by type
// index, gives it a unique id, stacks it in depth in front of the ones already open, and turns
// a press of one of its buttons into the requester's result notification. Any number may be
// open at once; each closes on a button, on a dismissal by id, or on its own timer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/notification_center.h"
#include "engine/component.h"
#include "engine/component_ref.h"

class clPopup;

class clPopupManager final : public engine::Component {
public:
    static constexpr std::string_view cTEMPLATE_PREFIX = "Menus/Popups/";
    static constexpr float POPUP_DEFAULT_START_Z_ORDER = -5.0f;
    static constexpr std::string_view HASH_RESULT = "result";

    static constexpr int POPUP_ID_OK_A = 0;
    static constexpr int POPUP_ID_YES_NO_A = 1;
    static constexpr int POPUP_ID_YES_NO_CANCEL_A = 2;
    static constexpr int POPUP_ID_NO_BUTTONS = 3;
    static constexpr int POPUP_ID_OK_PITCH = 4;
    static constexpr int POPUP_ID_NO_BUTTONS_SPINNER = 5;
    static constexpr int POPUP_ID_UNLOCK_CHAR = 6;
    static constexpr int POPUP_ID_EARNED_STARS = 7;
    static constexpr int POPUP_ID_JUST_SPINNER = 8;
    static constexpr int POPUP_ID_SOCIAL_SHARE = 9;
    static constexpr int POPUP_ID_NEWSFEED = 10;
    static constexpr int POPUP_ID_HINT = 11;
    static constexpr int POPUP_ID_MISSION_REWARD = 12;
    static constexpr int POPUP_ID_LOOT_INFO = 13;
    static constexpr int POPUP_ID_WEAPON_UPGRADED = 14;
    static constexpr int POPUP_ID_AMMO_INFO = 15;
    static constexpr int cPOPUP_TYPE_COUNT = 16;

    static constexpr int RESULT_BTN_A = 0;
    static constexpr int RESULT_BTN_B = 1;
    static constexpr int RESULT_BTN_C = 2;
    static constexpr int RESULT_BTN_D = 3;
    static constexpr int RESULT_BTN_SELF_CANCEL = 333;

    static constexpr std::string_view cNTF_A = "NTF_POPUP_BTN_PRESSED_A";
    static constexpr std::string_view cNTF_B = "NTF_POPUP_BTN_PRESSED_B";
    static constexpr std::string_view cNTF_C = "NTF_POPUP_BTN_PRESSED_C";
    static constexpr std::string_view cNTF_D = "NTF_POPUP_BTN_PRESSED_D";
    static constexpr std::string_view cNTF_SELF_CANCEL = "NTF_POPUP_BTN_PRESSED_SELF_CANCEL";

    static clPopupManager* GetInstance() { return instance.get(); }

    // Called once by the menu manager: ids start again from 1.
    void Initialize();

    // Each returns the new popup's id, or -1 when it cannot be made (the id is used up anyway).
    int RequestPopupOK(int typeID, const std::string& caption, const std::string& message, const std::string& btnText,
                       const std::string& resultNotification, bool withShadow);
    int RequestPopupYesNo(int typeID, const std::string& caption, const std::string& message,
                          const std::string& btnAText, const std::string& btnBText,
                          const std::string& resultNotification, bool withShadow);
    int RequestPopupYesNoCancel(int typeID, const std::string& caption, const std::string& message,
                                const std::string& btnAText, const std::string& btnBText,
                                const std::string& btnCText, const std::string& resultNotification);
    int RequestPopupNoButtons(int typeID, const std::string& caption, const std::string& message,
                              const std::string& resultNotification, bool autoDismiss,
                              float autoDismissAfterElapsedTime);

    // Closes that popup without posting its result; false (and a WARNING) when none is open.
    bool RequestDismissPopUp(int theID);
    // The same without the warning.
    bool RemovePopupByID(int targetID);
    clPopup* GetPopupInstanceByID(int id) const;
    int mOpenCount() const;
    // The newest popup that is open, or null.
    clPopup* mTopPopup() const;

    void NTF_POPUP_BTN_PRESSED_A(const clNotification& aNotification);
    void NTF_POPUP_BTN_PRESSED_B(const clNotification& aNotification);
    void NTF_POPUP_BTN_PRESSED_C(const clNotification& aNotification);
    void NTF_POPUP_BTN_PRESSED_D(const clNotification& aNotification);
    void NTF_POPUP_BTN_PRESSED_SELF_CANCEL(const clNotification& aNotification);

    // Desktop keys for the newest popup; true when it took the key.
    bool mOnBackKey();
    bool mOnAcceptKey();

    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    std::vector<std::string> pPopupDefinitions;  // template names by type index; set on the scene object
    std::string pShadowTemplate;                 // set on the scene object
    std::vector<engine::ComponentRef<clPopup>> popupList;
    int popupGUID_Generator = 0;

    static engine::ComponentRef<clPopupManager> instance;
    static void mResetStatics() { instance.reset(); }

protected:
    void onCreate() override { instance = this; }
    // Timers run here, after every update of the frame, so no popup is destroyed from inside
    // its own update.
    void onLateUpdate() override;
    void onDestroy() override;

private:
    clPopup* mCreate(int typeID);
    void mAppend(clPopup* aPopup, int aType, const std::string& aResult, bool aShadow);
    void mPressed(const clNotification& aNotification, int aResult, std::string_view aButton);
    bool mClose(clPopup* aPopup);
    bool mObserving = false;
};
