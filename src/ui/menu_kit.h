// The pieces every screen and popup is built from, in the menu camera's layer: rounded panels,
// texts that shrink to fit their box, buttons (a face, a label, a collider and a touch
// component that posts a notification), icons and sliding pivots. Templates build their layout
// table with these; nothing here knows a screen.
//
// Draw order on the menu camera is by sorting layer (see-through things write no depth):
// backgrounds draw below cLAYER_SCREEN_SHADOW, screens from cLAYER_SCREEN, popups from
// cLAYER_POPUP, each later popup cLAYER_POPUP_STEP above the one before.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {
class Node;
class Scene;
class SpriteRenderer;
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;

class clMenuKit {
public:
    static constexpr int cLAYER_SCREEN_SHADOW = 5;
    static constexpr int cLAYER_SCREEN = 10;   // a screen's panels; faces +1, texts +2, marks +3
    static constexpr int cLAYER_POPUP = 40;    // the first popup's shadow; its panel +1, faces +2, texts +3
    static constexpr int cLAYER_POPUP_STEP = 10;
    // Template of the dimming shadow behind screens and popups (ui's templates).
    static constexpr std::string_view cSHADOW_TEMPLATE = "Menus/Shadow";

    // Colours that do not follow the theme.
    static constexpr engine::Color cPAPER{0.96f, 0.93f, 0.85f, 1.0f};   // light text
    static constexpr engine::Color cINK{0.10f, 0.09f, 0.08f, 1.0f};     // dark text
    static constexpr engine::Color cPANEL{0.11f, 0.10f, 0.09f, 0.90f};  // panel behind texts
    static constexpr engine::Color cPANEL_LIGHT{0.22f, 0.20f, 0.18f, 0.95f};
    static constexpr engine::Color cMOSS{0.33f, 0.52f, 0.25f, 1.0f};    // go / yes
    static constexpr engine::Color cRUST{0.72f, 0.30f, 0.14f, 1.0f};    // stop / no
    static constexpr engine::Color cSLATE{0.33f, 0.35f, 0.38f, 1.0f};   // neutral, disabled
    static constexpr engine::Color cGOLD{0.95f, 0.76f, 0.22f, 1.0f};    // marks, currency

    // The theme's colours (white when no theme has been applied).
    static engine::Color mButtonColor();
    static engine::Color mTextColor();
    static engine::Color mFaderColor();
    static engine::Color mAccentColor();

    // A node in the menu layer.
    static engine::Node* mNode(engine::Scene& aScene, const std::string& aName, engine::Node* aParent, engine::Vec3 aAt);
    // A rounded panel of `aSize` world units.
    static engine::SpriteRenderer* mPanel(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                          engine::Vec3 aAt, engine::Vec2 aSize, engine::Color aColor, int aLayer);
    // A flat rectangle (full-screen shades, gauges).
    static engine::SpriteRenderer* mRect(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                         engine::Vec3 aAt, engine::Vec2 aSize, engine::Color aColor, int aLayer);
    // A rectangle that also stops a finger: a cover over the part of a list that scrolls under it.
    static engine::SpriteRenderer* mCover(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                          engine::Vec3 aAt, engine::Vec2 aSize, engine::Color aColor, int aLayer);
    // A text centred (or aligned) on `aAt`, at most `aHeight` high a line, shrunk so it fits
    // `aBox` (0 in a direction: no limit).
    static engine::WorldText* mText(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                    engine::Vec3 aAt, const std::string& aText, float aHeight, engine::Color aColor,
                                    int aLayer, engine::Vec2 aBox = {0.0f, 0.0f},
                                    engine::TextAlign aAlign = engine::TextAlign::Center);
    // A button: its face (a rounded panel) with a label, a collider and a touch component that
    // posts `aNotification` when the finger lifts over it. Input starts enabled.
    static clMenuTouchComponent* mButton(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                         engine::Vec3 aAt, engine::Vec2 aSize, const std::string& aLabel,
                                         engine::Color aFace, const std::string& aNotification, int aLayer);
    // The label a button was made with (null for anything else).
    static engine::WorldText* mLabelOf(const clMenuTouchComponent* aButton);
    static engine::SpriteRenderer* mFaceOf(const clMenuTouchComponent* aButton);
    // A picture of `aSize` world units.
    static engine::SpriteRenderer* mIcon(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                         engine::Vec3 aAt, engine::Vec2 aSize, engine::TextureId aTexture, int aLayer);
    // A pivot that slides between `aHidden` (where it starts) and `aShowing`.
    static clMenuPositionComponent* mPivot(engine::Scene& aScene, const std::string& aName, engine::Node* aParent,
                                           engine::Vec3 aShowing, engine::Vec3 aHidden);

    // Changes a text and shrinks it again to its box (the box and height it was made with).
    static void mSetText(engine::WorldText* aText, const std::string& aValue);
    // The line height at which `aText` fits `aBox`, at most `aHeight`.
    static float mFitHeight(std::string_view aText, float aHeight, engine::Vec2 aBox);
    // The width of `aText` at line height 1, longest line (an estimate from the display face's
    // letter widths; Chinese characters count about as wide as they are high).
    static float mTextWidth(std::string_view aText);
    // Adds `aDelta` to the sorting layer of every sprite, text and mesh under `aRoot`.
    static void mShiftLayers(engine::Node& aRoot, int aDelta);

    // Corner radius of panels and buttons, in world units.
    static constexpr float cCORNER_RADIUS = 0.16f;
    // The rounded picture for a panel of this size (world units).
    static engine::TextureId mRoundedTexture(engine::Vec2 aSize);
    // Forgets the pictures made so far (they belong to the renderer of the current runtime).
    static void mResetStatics();
};

// What a text was made to fit, kept beside it so a new value shrinks the same way.
class clTextFit final : public engine::Component {
public:
    float pHeight = 0.4f;
    engine::Vec2 pBox{0.0f, 0.0f};
    engine::Vec3 pAt;  // where the text's middle goes
};
