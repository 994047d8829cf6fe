// The boot: from its first frame the loader creates the long-lived managers in ten load
// steps, one per frame, shows the progress as a number, fades the screen to white and hands
// over to the game flow, which opens the main menu. Then the loader destroys itself.
// A missing template or component stops the boot with the reason on screen and in the log.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/component_ref.h"

namespace engine {
class GuiPicture;
class GuiText;
}

class clLoader final : public engine::Component {
public:
    static constexpr int cLOAD_STEP_COUNT = 10;
    static constexpr float cIDLE_HOLD = 2.0f;
    static constexpr float cFADE_OUT_TIME = 0.5f;
    static constexpr int cFADE_DEPTH = -10;
    static constexpr std::string_view cSPLASH_PATH = "SplashScreens/Splash_iPhone6";

    enum class enPrgCtrl { Null = 0, Login = 1, Title = 2, Logo = 3 };
    enum class enTitleCtrl { Null = 0, FadeIn = 1, Idle = 2, Load = 3, FadeOut = 4 };
    struct stLoadStep {
        int pOuter = 0;  // the next load step (0..10)
        int pInner = 0;  // calls made so far within the current step
    };

    void mLoad();
    void mTitle();
    bool mCreateSoundManager();
    bool mCreateProfileManager();
    bool mCreateNewsManager();
    bool mCreateAdManager();
    bool mCreateGameManager();
    bool mCreatePlayfield();
    // Runs create their engine through the game flow; the boot never calls this.
    bool mCreateGameEngine();
    void mFireParticles();
    void mFireParticle(std::string_view aParticle);

    // The progress number shown after the last load step.
    int mProgress() const;
    const std::string& mFailure() const { return pFailure; }

    enPrgCtrl pPrgCtrl = enPrgCtrl::Null;
    enTitleCtrl pTitleCtrl = enTitleCtrl::Null;
    stLoadStep pLoadStep;
    engine::ComponentRef<engine::GuiPicture> pSplashTitle;  // set in the scene
    engine::ComponentRef<engine::GuiText> pText;            // set in the scene
    float pTime = 0.0f;

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;

private:
    template <class T>
    bool mCreateManager(std::string_view aName, engine::ComponentRef<T>& aSlot);
    void mFail(const std::string& aReason);
    void mFinishBoot();
    // After the locale: the language of the player's profile.
    void mApplyLanguage();

    std::string pFailure;
};
