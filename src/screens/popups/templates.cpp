// The popup templates ("Menus/Popups/..."): each a panel on a pivot that slides up from below
// the frame, laid out from a table of widgets around the frame's middle. Built at the first
// popup's sorting layers; the popup manager moves each one in front of those already open.
#include "screens/popups/templates.h"

#include <memory>
#include <string>

#include "art/icons.h"
#include "art/run_meshes.h"
#include "engine/anim.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/sprite_renderer.h"
#include "engine/trail_renderer.h"
#include "engine/world_text.h"
#include "screens/popups/popup_earned_stars.h"
#include "screens/popups/popup_funny_unlock.h"
#include "screens/popups/popup_info.h"
#include "screens/popups/popup_message.h"
#include "screens/popups/popup_mission_reward.h"
#include "screens/popups/popup_newsfeed.h"
#include "screens/popups/popup_social_share.h"
#include "screens/popups/popup_weapon_upgrade.h"
#include "screens/weapon_display.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/rotate_over_time.h"

namespace {

using K = clMenuKit;
// The rim takes cLAYER_POPUP itself, one below the panel, so a popup's own pieces start there and
// stack upwards.
constexpr int kPanel = K::cLAYER_POPUP + 1;
// Button faces, cards and the unlock trail share this layer, above the panel and below the texts
// and icons.
constexpr int kFace = K::cLAYER_POPUP + 2;
constexpr int kMark = K::cLAYER_POPUP + 3;

// Rows around the middle of the frame, in design units.
constexpr stWidgetLayout kMessage[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.0f}, {7.8f, 6.6f}},
    {"Caption", {0.5f, 0.5f, 0.0f, 2.35f}, {7.0f, 0.9f}},
    {"Message", {0.5f, 0.5f, 0.0f, 0.45f}, {7.0f, 2.7f}},
    {"Spinner", {0.5f, 0.5f, 0.0f, -1.6f}, {1.4f, 1.4f}},
    {"A1", {0.5f, 0.5f, 0.0f, -2.1f}, {3.4f, 1.2f}},
    {"A2", {0.5f, 0.5f, -1.85f, -2.1f}, {3.3f, 1.2f}},
    {"B2", {0.5f, 0.5f, 1.85f, -2.1f}, {3.3f, 1.2f}},
    {"A3", {0.5f, 0.5f, -2.5f, -2.1f}, {2.3f, 1.2f}},
    {"B3", {0.5f, 0.5f, 0.0f, -2.1f}, {2.3f, 1.2f}},
    {"C3", {0.5f, 0.5f, 2.5f, -2.1f}, {2.3f, 1.2f}},
    {"Amount", {0.5f, 0.5f, 0.0f, -0.55f}, {4.0f, 1.1f}},
};
constexpr stWidgetLayout kInfo[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.0f}, {7.4f, 7.6f}},
    {"Icon", {0.5f, 0.5f, 0.0f, 2.0f}, {2.4f, 2.4f}},
    {"Message", {0.5f, 0.5f, 0.0f, -0.35f}, {6.6f, 1.9f}},
    {"A1", {0.5f, 0.5f, 0.0f, -2.65f}, {3.4f, 1.2f}},
};
// The two buttons span -3.7 to -0.2 and 0.2 to 3.7, inside the panel's half width of 4.1.
constexpr stWidgetLayout kNews[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.0f}, {8.2f, 10.4f}},
    {"Title", {0.5f, 0.5f, 0.0f, 4.0f}, {7.4f, 1.6f}},
    {"Image", {0.5f, 0.5f, 0.0f, 0.3f}, {7.2f, 5.4f}},
    {"A2", {0.5f, 0.5f, -1.95f, -4.0f}, {3.5f, 1.2f}},
    {"B2", {0.5f, 0.5f, 1.95f, -4.0f}, {3.5f, 1.2f}},
};
// The link buttons stand in two columns. Their rows are 1.15 apart with buttons 1.0 high, which
// leaves a gap of 0.15. The row names of the five share buttons also become their node names.
constexpr stWidgetLayout kShare[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.0f}, {8.0f, 10.0f}},
    {"Image", {0.5f, 0.5f, 0.0f, 2.4f}, {6.8f, 4.2f}},
    {"Friends", {0.5f, 0.5f, 0.0f, -0.6f}, {6.8f, 1.1f}},
    {"Facebook", {0.5f, 0.5f, -1.75f, -1.95f}, {3.3f, 1.0f}},
    {"Twitter", {0.5f, 0.5f, 1.75f, -1.95f}, {3.3f, 1.0f}},
    {"GooglePlus", {0.5f, 0.5f, -1.75f, -3.1f}, {3.3f, 1.0f}},
    {"FreeGames", {0.5f, 0.5f, 1.75f, -3.1f}, {3.3f, 1.0f}},
    {"A1", {0.5f, 0.5f, 0.0f, -4.35f}, {3.0f, 1.0f}},
};
// The star circles at a radius of 1.0 around the "Player" point. At the top of the circle its box
// reaches 1.1 + 1.0 + 0.7 = 2.8, just under the caption's lower edge at 2.85, so a wider circle or
// a larger star would run into the caption.
constexpr stWidgetLayout kUnlock[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.0f}, {7.6f, 8.4f}},
    // A light card in the theme's background colour: the caption reads on it in the fader colour.
    {"Base", {0.5f, 0.5f, 0.0f, 1.55f}, {7.0f, 4.8f}},
    {"Caption", {0.5f, 0.5f, 0.0f, 3.3f}, {6.4f, 0.9f}},
    {"Player", {0.5f, 0.5f, 0.0f, 1.1f}, {1.4f, 1.4f}},
    {"Message", {0.5f, 0.5f, 0.0f, -1.65f}, {6.8f, 1.0f}},
    {"A1", {0.5f, 0.5f, 0.0f, -3.05f}, {3.4f, 1.2f}},
};
// The amount sits between the message, which ends at 0.35, and the button, which starts at -1.7;
// it takes 0.1 down to -1.1.
constexpr stWidgetLayout kEarned[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.0f}, {7.8f, 7.0f}},
    {"Caption", {0.5f, 0.5f, 0.0f, 2.55f}, {7.0f, 0.9f}},
    {"Message", {0.5f, 0.5f, 0.0f, 1.15f}, {7.0f, 1.6f}},
    {"Amount", {0.5f, 0.5f, 0.0f, -0.5f}, {4.0f, 1.2f}},
    {"A1", {0.5f, 0.5f, 0.0f, -2.3f}, {3.4f, 1.2f}},
};
// The cover needs room above it: at the peak scale of its clip, 1.25, it reaches 1.2 + 1.25 =
// 2.45, and the caption starts at 2.5.
constexpr stWidgetLayout kMission[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.0f}, {7.6f, 8.0f}},
    {"Caption", {0.5f, 0.5f, 0.0f, 3.0f}, {6.8f, 1.0f}},
    {"Cover", {0.5f, 0.5f, 0.0f, 1.2f}, {2.0f, 2.0f}},
    {"Message", {0.5f, 0.5f, 0.0f, -0.6f}, {6.8f, 1.8f}},
    {"Amount", {0.5f, 0.5f, 0.0f, -1.9f}, {4.0f, 0.9f}},
    {"A1", {0.5f, 0.5f, 0.0f, -3.05f}, {3.4f, 1.2f}},
};

// Carries what a builder needs while it places widgets: the scene, the parent node, the layout and
// the table of rows. It is dropped when the builder returns, and the nodes stay in the scene. The
// span points at one of the constant tables above, which outlive it.
struct Frame {
    engine::Node* root = nullptr;
    engine::Node* body = nullptr;  // the pivot's node: everything of the popup hangs from it
    clMenuLayout layout;
    std::span<const stWidgetLayout> rows;
    engine::Scene* scene = nullptr;

    // Names are looked up in the table this popup was built with: "A2" is in kMessage and kNews,
    // for example, but not in kInfo.
    const stWidgetLayout& row(std::string_view name) const { return clMenuLayout::mFind(rows, name); }
    // A smaller z is nearer the viewer: the rim has 0.06, the panel 0.05, texts -0.02 and buttons
    // -0.05.
    engine::Vec3 at(std::string_view name, float z = 0.0f) const { return layout.mPoint(row(name).at, z); }
    engine::Vec2 size(std::string_view name) const { return layout.mSize(row(name).size); }

    // Made empty: the words come later, from a setter, the popup's first frame or the builder
    // itself. The height is in design units and is scaled here, so callers pass the table's units.
    engine::WorldText* text(std::string_view name, float height, engine::Color color = K::cPAPER) const {
        return K::mText(*scene, std::string(name), body, at(name, -0.02f), "", layout.mLength(height), color, kMark,
                        size(name));
    }
    // The row gives the place and the size, while the node has its own name: "A1", "A2" and "A3"
    // all produce a node called "ButtonA".
    clMenuTouchComponent* button(std::string_view rowName, const std::string& nodeName, engine::Color face,
                                 const std::string& label = "") const {
        return K::mButton(*scene, nodeName, body, at(rowName, -0.05f), size(rowName), label, face, "", kFace);
    }
};

// The popup's root, its panel and the pivot it slides on (hidden below the frame).
template <class T>
Frame frame(engine::Scene& scene, const std::string& name, std::span<const stWidgetLayout> rows, T*& popup) {
    Frame f;
    f.scene = &scene;
    f.rows = rows;
    // Taken once for the whole popup, so its pieces are scaled by the same layout.
    f.layout = clMenuLayout::mCurrent();
    f.root = K::mNode(scene, name, nullptr, {0.0f, 0.0f, 0.0f});
    // Handed back through the reference, so the builder can go on to fill the component's parts; T
    // is deduced from the caller's pointer.
    popup = f.root->addComponent<T>();
    const engine::Vec3 showing{0.0f, 0.0f, 0.0f};
    // The pivot has two places, the origin and a point off the frame in the direction (0, -1).
    clMenuPositionComponent* pivot = K::mPivot(scene, "Pivot", f.root, showing, f.layout.mOffscreen(showing, {0.0f, -1.0f}));
    f.body = &pivot->node();
    // The popup's first frame springs this pivot to its showing position; without the link that
    // step is skipped and the popup stays below the frame.
    popup->pivot = pivot;
    K::mPanel(scene, "Panel", f.body, f.at("Panel", 0.05f), f.size("Panel"), K::cPANEL, kPanel);
    // A thin lighter rim around the panel: it reads as a card over the screen behind.
    const engine::Vec2 panel = f.size("Panel");
    // The 0.16 is for both sides together, 0.08 on each: a 7.8 x 6.6 panel gets a 7.96 x 6.76 rim.
    K::mPanel(scene, "Rim", f.body, f.at("Panel", 0.06f), {panel.x + f.layout.mLength(0.16f), panel.y + f.layout.mLength(0.16f)},
              K::mButtonColor(), kPanel - 1);
    return f;
}

// Builds the plain message popups from one table. The count must be 0 to 3: each value creates one
// component and sets one of the four pointers, and the lines after that use it without a check.
engine::Node* messagePopup(engine::Scene& scene, const std::string& name, int buttons, bool spinner) {
    clPopupOk* ok = nullptr;
    clPopupYesNo* yesNo = nullptr;
    clPopupYesNoCancel* yesNoCancel = nullptr;
    clPopupNoButtons* none = nullptr;
    Frame f;
    if (buttons == 0) f = frame(scene, name, kMessage, none);
    if (buttons == 1) f = frame(scene, name, kMessage, ok);
    if (buttons == 2) f = frame(scene, name, kMessage, yesNo);
    if (buttons == 3) f = frame(scene, name, kMessage, yesNoCancel);
    // Caption and message belong to the common base, so they can be filled once whichever class
    // was made.
    clPopupNoButtons* base = none ? none : ok ? static_cast<clPopupNoButtons*>(ok)
                                       : yesNo ? static_cast<clPopupNoButtons*>(yesNo)
                                               : static_cast<clPopupNoButtons*>(yesNoCancel);
    base->caption = f.text("Caption", 0.8f, K::mAccentColor());
    base->message = f.text("Message", 0.6f);
    if (spinner) {
        engine::SpriteRenderer* wheel =
            K::mIcon(scene, "Spinner", f.body, f.at("Spinner", -0.02f), f.size("Spinner"), art::iconTexture(art::Icon::Spinner), kMark);
        // Turns the opposite way to the unlock popup's star, at twice its rate.
        wheel->node().addComponent<clRotateOverTime>()->rotationVector = {0.0f, 0.0f, -240.0f};
    }
    // Takes the one-button class because the two- and three-button ones derive from it. The text
    // is the button's own label, so SetButtonAText writes on the button itself.
    auto wire = [&](clPopupOk* popup, std::string_view rowName) {
        popup->buttonA = f.button(rowName, "ButtonA", K::mButtonColor());
        popup->buttonAText = K::mLabelOf(popup->buttonA.get());
    };
    if (buttons == 1) wire(ok, "A1");
    if (buttons >= 2) {
        // The three-button popup is also a two-button one, so button B is filled in the same way
        // for both.
        clPopupYesNo* popup = yesNo ? yesNo : yesNoCancel;
        // More buttons need narrower rows: two of 3.3 span -3.5 to 3.5 and three of 2.3 span -3.65
        // to 3.65, both within the panel's half width of 3.9.
        const char* a = buttons == 2 ? "A2" : "A3";
        const char* b = buttons == 2 ? "B2" : "B3";
        wire(popup, a);
        popup->buttonB = f.button(b, "ButtonB", K::cSLATE);
        popup->buttonBText = K::mLabelOf(popup->buttonB.get());
    }
    if (buttons == 3) {
        yesNoCancel->buttonC = f.button("C3", "ButtonC", K::cRUST);
        yesNoCancel->buttonCText = K::mLabelOf(yesNoCancel->buttonC.get());
    }
    return f.root;
}

// Builds both gain popups. The member pointer says which list of the subclass receives the
// pictures, since the base class has no such list.
template <class T>
engine::Node* iconPopup(engine::Scene& scene, const std::string& name, std::vector<engine::TextureId> T::*icons,
                        std::vector<engine::TextureId> pictures) {
    T* popup = nullptr;
    Frame f = frame(scene, name, kInfo, popup);
    // Starts without a texture: the popup's first frame chooses one from the list, or hides the
    // icon.
    popup->srIco = K::mIcon(scene, "Icon", f.body, f.at("Icon", -0.02f), f.size("Icon"), engine::kNoTexture, kMark);
    popup->message = f.text("Message", 0.6f);
    popup->buttonA = f.button("A1", "ButtonA", K::mButtonColor());
    popup->buttonAText = K::mLabelOf(popup->buttonA.get());
    popup->*icons = std::move(pictures);
    return f.root;
}

// Keeps the order of the icons, as the popups index the list by meta id: iconToDisplay 2 shows the
// third entry.
std::vector<engine::TextureId> textures(std::span<const art::Icon> icons) {
    std::vector<engine::TextureId> out;
    for (art::Icon icon : icons) out.push_back(art::iconTexture(icon));
    return out;
}

// Reuses the gain popups' table, with models where the icon would be. From that row it takes just
// the place; the size is its own, 2.6 against the row's 2.4.
engine::Node* weaponUpgradePopup(engine::Scene& scene) {
    clPopupWeaponUpgrade* popup = nullptr;
    Frame f = frame(scene, "PopupWeaponUpgraded", kInfo, popup);
    for (int i = 0; i < 4; ++i) {
        // The four models are built at the same point, and the popup's first frame leaves on the
        // one whose index matches weaponToDisplay. The order here must therefore follow that
        // numbering.
        engine::Node* display = clWeaponDisplay::mBuild(scene, f.body, i, f.at("Icon", -0.6f), f.layout.mLength(2.6f), kMark);
        popup->weaponDisplays[static_cast<std::size_t>(i)] = display->ref();
    }
    popup->message = f.text("Message", 0.6f);
    popup->buttonA = f.button("A1", "ButtonA", K::mButtonColor());
    popup->buttonAText = K::mLabelOf(popup->buttonA.get());
    return f.root;
}

engine::Node* newsPopup(engine::Scene& scene) {
    clPopupNewsfeed* popup = nullptr;
    Frame f = frame(scene, "PopupNewsfeed", kNews, popup);
    // The popup class has no caption part, so the title is written here and keeps the language in
    // use when the popup was built.
    K::mSetText(f.text("Title", 0.7f, K::mAccentColor()), clLocStrings::mGet(clLocStrings::cLST_NEWSFEED_TITLE));
    // Dark until a picture is there (it shows white over it then).
    popup->newsFeedImage = K::mRect(scene, "Image", f.body, f.at("Image", -0.02f), f.size("Image"), K::cPANEL_LIGHT, kFace);
    // The popup takes notifications for its buttons but overrides no setter for their texts, so
    // the labels are given here.
    popup->buttonA = f.button("A2", "GetNow", K::cMOSS, clLocStrings::mGet(clLocStrings::cLST_NEWSFEED_BTN_GET_NOW));
    popup->buttonB = f.button("B2", "Later", K::cSLATE, clLocStrings::mGet(clLocStrings::cLST_NEWSFEED_BTN_LATER));
    return f.root;
}

// Fills the parts inherited from the one-button popup and the amount. All three texts start empty:
// caption and message wait for their setters, the amount for the first frame.
engine::Node* earnedPopup(engine::Scene& scene) {
    clPopupEarnedStars* popup = nullptr;
    Frame f = frame(scene, "PopupEarnedStars", kEarned, popup);
    popup->caption = f.text("Caption", 0.8f, K::mAccentColor());
    popup->message = f.text("Message", 0.55f);
    popup->amountText = f.text("Amount", 1.0f, K::cGOLD);
    popup->buttonA = f.button("A1", "ButtonA", K::mButtonColor());
    popup->buttonAText = K::mLabelOf(popup->buttonA.get());
    return f.root;
}

engine::Node* unlockPopup(engine::Scene& scene) {
    clPopupFunnyUnlock* popup = nullptr;
    Frame f = frame(scene, "PopupUnlockChar", kUnlock, popup);
    popup->caption = f.text("Caption", 0.85f);
    // The unlock popup overrides no caption or message setter, so both texts are fixed while it is
    // built.
    K::mSetText(popup->caption.get(), clLocStrings::mGet(clLocStrings::cLST_POPUP_TITLE_CONGRATULATIONS));
    // The card gets its shape here and its colour on the popup's first frame, from the theme.
    popup->baseSprite = K::mIcon(scene, "Base", f.body, f.at("Base", -0.01f), f.size("Base"), K::mRoundedTexture(f.size("Base")), kFace);
    // The new look circles its place, drawing its trail round it.
    engine::Node* orbit = K::mNode(scene, "Orbit", f.body, f.at("Player", -0.03f));
    // Turning this empty node is what moves the star: it hangs 1.0 away from the centre and is
    // carried round.
    orbit->addComponent<clRotateOverTime>()->rotationVector = {0.0f, 0.0f, 120.0f};
    popup->playerSprite = K::mIcon(scene, "Player", orbit, {f.layout.mLength(1.0f), 0.0f, 0.0f}, f.size("Player"),
                                   art::iconTexture(art::Icon::Star), kMark);
    // On the star's own node, because the trail has to follow the point that moves; on the orbit's
    // centre it would draw no circle.
    popup->trailRenderer = popup->playerSprite->node().addComponent<engine::TrailRenderer>();
    // One layer below the star, so the star covers the start of its own trail.
    popup->trailRenderer->sortingLayer = kFace;
    popup->trailRenderer->startWidth = f.layout.mLength(0.35f);
    popup->trailRenderer->time = 0.6f;
    popup->message = f.text("Message", 0.55f);
    K::mSetText(popup->message.get(), clLocStrings::mGet(clLocStrings::cLST_POPUP_MSG_YOU_EARNED));
    popup->buttonA = f.button("A1", "ButtonA", K::mButtonColor());
    popup->buttonAText = K::mLabelOf(popup->buttonA.get());
    // The button's face, kept apart from its label so that the first frame can tint it with the
    // theme's button colour.
    popup->buttonSprite = K::mFaceOf(popup->buttonA.get());
    return f.root;
}

engine::Node* sharePopup(engine::Scene& scene) {
    clPopupSocialShare* popup = nullptr;
    Frame f = frame(scene, "PopupSocialShare", kShare, popup);
    popup->shareImage = K::mIcon(scene, "Image", f.body, f.at("Image", -0.02f), f.size("Image"),
                                 art::iconTexture(art::Icon::Skull), kFace);
    // Gives a share button its fixed notification straight away, without the popup manager. The
    // names below are the keys of the popup's message table, so a change has to be made in both
    // places.
    auto link = [&](std::string_view row, const char* label, const char* notification, engine::Color face) {
        clMenuTouchComponent* b = f.button(row, std::string(row), face, label);
        b->touchUpNotification = notification;
    };
    link("Friends", "share", "NTF_POP_SHARE_FRIENDS", K::cMOSS);
    link("Facebook", "facebook", "NTF_POP_SHARE_FACEBOOK", K::cSLATE);
    link("Twitter", "twitter", "NTF_POP_SHARE_TWITTER", K::cSLATE);
    link("GooglePlus", "google+", "NTF_POP_SHARE_GOOGLE_PLUS", K::cSLATE);
    link("FreeGames", "free games", "NTF_POP_SHARE_FREE_GAMES", K::cSLATE);
    // Labelled here because the popup overrides the notification setter for this button but not
    // the text one.
    popup->buttonA = f.button("A1", "ButtonA", K::mButtonColor(), clLocStrings::mGet(clLocStrings::cLST_BTN_BACK));
    return f.root;
}

// Leaves the texts empty: the popup's first frame writes the caption and the button's label, and
// each mission then replaces the message.
engine::Node* missionPopup(engine::Scene& scene) {
    clPopupMissionReward* popup = nullptr;
    Frame f = frame(scene, "PopupMissionReward", kMission, popup);
    popup->caption = f.text("Caption", 0.8f, K::mAccentColor());
    engine::SpriteRenderer* cover =
        K::mIcon(scene, "Cover", f.body, f.at("Cover", -0.02f), f.size("Cover"), art::iconTexture(art::Icon::Star), kMark);
    popup->message = f.text("Message", 0.55f);
    popup->rewardAmountText = f.text("Amount", 0.8f, K::cGOLD);
    popup->buttonA = f.button("A1", "ButtonA", K::mButtonColor());
    popup->buttonAText = K::mLabelOf(popup->buttonA.get());
    // Each mission arrives with the star bouncing in.
    auto* animator = f.body->addComponent<engine::Animator>();
    auto clip = std::make_shared<engine::AnimationClip>();
    // The popup plays the clip by this name each time it shows a mission.
    clip->name = "CoverMissionRewards";
    clip->length = 0.35f;
    // The track finds its target by the node name "Cover", given to the icon above. The scale runs
    // from 0.2 up to 1.25 at 0.2 and settles at 1.0 at 0.35, which is also the clip's length, so
    // the star ends at its normal size.
    clip->tracks.push_back({"Cover", engine::TrackProperty::Scale, {{0.0f, {0.2f, 0.2f, 1.0f}}, {0.2f, {1.25f, 1.25f, 1.0f}},
                                                                    {0.35f, {1.0f, 1.0f, 1.0f}}}});
    animator->addClip(clip);
    popup->coverAnimator = animator;
    (void)cover;
    return f.root;
}

}  // namespace

// Stores one builder under each name; no popup is created here. The lambdas capture nothing, so
// they depend on no local of this function when they run later.
void registerPopupTemplates(engine::TemplateRegistry& aRegistry) {
    const std::string prefix = "Menus/Popups/";
    // The registered path and the node's name differ: "Menus/Popups/OkA" builds a root called
    // "PopupOkA".
    aRegistry.add(prefix + "OkA", [](engine::Scene& s) { return messagePopup(s, "PopupOkA", 1, false); });
    aRegistry.add(prefix + "YesNoA", [](engine::Scene& s) { return messagePopup(s, "PopupYesNoA", 2, false); });
    aRegistry.add(prefix + "YesNoCancelA", [](engine::Scene& s) { return messagePopup(s, "PopupYesNoCancelA", 3, false); });
    aRegistry.add(prefix + "NoButtons", [](engine::Scene& s) { return messagePopup(s, "PopupNoButtons", 0, false); });
    // Built exactly like "OkA" apart from the root's name, as "Hint" is further down.
    aRegistry.add(prefix + "OkPitch", [](engine::Scene& s) { return messagePopup(s, "PopupOkPitch", 1, false); });
    aRegistry.add(prefix + "NoButtonsSpinner",
                  [](engine::Scene& s) { return messagePopup(s, "PopupNoButtonsSpinner", 0, true); });
    aRegistry.add(prefix + "UnlockChar", [](engine::Scene& s) { return unlockPopup(s); });
    aRegistry.add(prefix + "EarnedStars", [](engine::Scene& s) { return earnedPopup(s); });
    // The same build as "NoButtonsSpinner" under another name, so it too has a caption and a
    // message, which stay empty until they are set.
    aRegistry.add(prefix + "JustSpinner", [](engine::Scene& s) { return messagePopup(s, "PopupJustSpinner", 0, true); });
    aRegistry.add(prefix + "SocialShare", [](engine::Scene& s) { return sharePopup(s); });
    aRegistry.add(prefix + "Newsfeed", [](engine::Scene& s) { return newsPopup(s); });
    aRegistry.add(prefix + "Hint", [](engine::Scene& s) { return messagePopup(s, "PopupHint", 1, false); });
    aRegistry.add(prefix + "MissionReward", [](engine::Scene& s) { return missionPopup(s); });
    aRegistry.add(prefix + "LootInfo", [](engine::Scene& s) {
        // The textures are looked up inside the lambda, so that happens when the popup is built
        // and not at registration.
        return iconPopup<clPopupLootInfo>(s, "PopupLootInfo", &clPopupLootInfo::sprLootIcons, textures(art::kLootIcons));
    });
    aRegistry.add(prefix + "WeaponUpgraded", [](engine::Scene& s) { return weaponUpgradePopup(s); });
    aRegistry.add(prefix + "AmmoInfo", [](engine::Scene& s) {
        return iconPopup<clPopupAmmoInfo>(s, "PopupAmmoInfo", &clPopupAmmoInfo::sprAmmoIcons, textures(art::kAmmoIcons));
    });
}
