/*
 * Shows a column of switches and buttons whose texts and colours are read afresh from the settings
 * rather than stored. A press reaches its handler through the message table; the handler changes
 * the setting at its owner, then mRefresh rewrites the whole screen, which is also how a new
 * language reaches every text. The tutorial button changes nothing on show and answers with a
 * popup instead. The template is built with its row texts empty, and the first frame fills them.
 */
#include "screens/sub_options.h"

#include "art/icons.h"
#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/mission_loc_strings.h"
#include "progression/mission_switch.h"
#include "progression/profile_manager.h"
#include "screens/sound_switches.h"
#include "services/privacy_policy.h"
#include "ui/layout_binding.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"
#include "ui/quality_manager.h"
#include "ui/theme_manager.h"

namespace {
using K = clMenuKit;
using L = clLocStrings;
// The five setting rows step down by 1.4 (4.1, 2.7, 1.3, -0.1, -1.5) and are 1.25 tall, which
// leaves 0.15 between them. A new row has to keep that step and push down what follows. Back hangs
// from the bottom of the screen rather than its middle, so its distance to the panel varies with
// the screen's height.
constexpr stWidgetLayout kLayout[] = {
    {"Panel", {0.5f, 0.5f, 0.0f, 0.4f}, {8.4f, 12.6f}},
    {"Title", {0.5f, 0.5f, 0.0f, 5.75f}, {7.4f, 1.3f}},
    {"Sound", {0.5f, 0.5f, 0.0f, 4.1f}, {7.0f, 1.25f}},
    {"Music", {0.5f, 0.5f, 0.0f, 2.7f}, {7.0f, 1.25f}},
    {"Quality", {0.5f, 0.5f, 0.0f, 1.3f}, {7.0f, 1.25f}},
    {"Language", {0.5f, 0.5f, 0.0f, -0.1f}, {7.0f, 1.25f}},
    {"Missions", {0.5f, 0.5f, 0.0f, -1.5f}, {7.0f, 1.25f}},
    {"Tutorial", {0.5f, 0.5f, 0.0f, -3.05f}, {7.0f, 1.5f}},
    {"Info", {0.5f, 0.5f, 0.0f, -4.45f}, {7.4f, 0.6f}},
    {"Privacy", {0.5f, 0.5f, 0.0f, -5.3f}, {4.6f, 0.7f}},
    {"Back", {0.5f, 0.0f, 0.0f, 1.6f}, {4.6f, 1.45f}},
};

// A switch's line: its name and its state.
std::string switchText(const clLocText& aName, bool aOn) {
    return L::mGet(aName) + ": " + L::mGet(aOn ? L::cLST_SUB_OPTIONS_ON : L::cLST_SUB_OPTIONS_OFF);
}

// The options' buttons: what the screen hears while shown.
const auto& messages() {
    using Table = engine::MessageTable<clSubOptions>;
    // The names must match those given to the buttons in mBuildTemplate. NTF_PRIVACY_POLICY has no
    // entry, as this screen doesn't handle it: that button's own node carries clPrivacyPolicy.
    static const engine::MessageTable table{
        Table::on("NTF_SOUND_BTN", &clSubOptions::NTF_SOUND_BTN),
        Table::on("NTF_MUSIC_BTN", &clSubOptions::NTF_MUSIC_BTN),
        Table::on("NTF_QUALITY_BTN", &clSubOptions::NTF_QUALITY_BTN),
        Table::on("NTF_RESET_TUTORIAL_BTN", &clSubOptions::NTF_RESET_TUTORIAL_BTN),
        Table::on("NTF_LANGUAGE_BTN", &clSubOptions::NTF_LANGUAGE_BTN),
        Table::on("NTF_BACK_BTN_PRESSED", &clSubOptions::NTF_BACK_BTN_PRESSED),
        Table::on("NTF_MISSIONS_BTN", &clSubOptions::NTF_MISSIONS_BTN),
    };
    return table;
}
}  // namespace

// The handlers take no arguments, so the message itself is dropped and nullptr goes on to the
// table.
bool clSubOptions::receiveMessage(std::string_view aName, const engine::Message*) {
    return messages().dispatch(*this, aName, nullptr);
}

std::span<const std::string_view> clSubOptions::mHeardNames() const { return messages().names(); }

// Theme colours are applied once here, while mRefresh runs again after a setting changes; a themed
// face must therefore not be one that mRefresh colours as a switch.
void clSubOptions::onFirstFrame() {
    for (const auto& ref : themedSprites) {
        if (engine::SpriteRenderer* sprite = ref.get()) sprite->color = clThemeManager::themeMenuButtonColor;
    }
    for (const auto& ref : themedTexts) {
        if (engine::WorldText* text = ref.get()) text->color = clThemeManager::themeMenuTextColor;
    }
    mRefresh();
}

void clSubOptions::mRefresh() {
    const bool sfx = clSoundSwitches::mEffectsOn(), music = clSoundSwitches::mMusicOn();
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    // With no profile the row reads as on, and a press can't change that, since NTF_QUALITY_BTN
    // flips the setting in the profile.
    const bool high = profile ? profile->mGetHighQuality() : true;
    if (engine::SpriteRenderer* s = btnSfx.get()) s->color = sfx ? soundColorOnState : soundColorOffState;
    if (engine::SpriteRenderer* s = btnMusic.get()) s->color = music ? soundColorOnState : soundColorOffState;
    if (engine::SpriteRenderer* s = btnQuality.get()) s->color = high ? soundColorOnState : soundColorOffState;
    const bool missions = clMissionSwitch::mIsOn();
    if (engine::SpriteRenderer* s = btnMissions.get()) s->color = missions ? soundColorOnState : soundColorOffState;
    // The word for missions comes from another string table, looked up by language index, so
    // switchText can't be used and the line is put together by hand.
    K::mSetText(txtLocMissions.get(),
                std::string(clMissionLocStrings::mAt(clMissionLocStrings::cMSTR_UPPERCASE_MISSIONS,
                                                     clGameData::pLocalization.pLanguageIdx)) +
                    ": " + L::mGet(missions ? L::cLST_SUB_OPTIONS_ON : L::cLST_SUB_OPTIONS_OFF));
    K::mSetText(txtLocTitle.get(), L::mGet(L::cLST_SUB_OPTIONS_SETTINGS_TITLE));
    K::mSetText(txtLocSound.get(), switchText(L::cLST_SUB_OPTIONS_BTN_SOUND, sfx));
    K::mSetText(txtLocMusic.get(), switchText(L::cLST_SUB_OPTIONS_BTN_MUSIC, music));
    K::mSetText(txtLocQuality.get(), switchText(L::cLST_SUB_OPTIONS_BTN_HD_FX, high));
    K::mSetText(txtLocResetTutorial.get(), L::mGet(L::cLST_SUB_OPTIONS_BTN_RESET_TUTORIAL));
    K::mSetText(txtLocLanguageButton.get(),
                L::mGet(L::cLST_SUB_OPTIONS_BTN_LANGUAGE) + ": " + L::mGet(L::cLST_LANGUAGE_NAME));
    K::mSetText(txtLocBack.get(), L::mGet(L::cLST_BTN_BACK));
    K::mSetText(txtLocPrivacy.get(), L::mGet(L::cLST_SUB_OPTIONS_BTN_PRIVACY));
    K::mSetText(txtInfo.get(), L::mFormat(L::cLST_SUB_OPTIONS_INFO, clGameDefs::cVERSION));
}

void clSubOptions::NTF_SOUND_BTN() {
    clSoundSwitches::mSetEffects(!clSoundSwitches::mEffectsOn());
    mRefresh();
}

void clSubOptions::NTF_MUSIC_BTN() {
    clSoundSwitches::mSetMusic(!clSoundSwitches::mMusicOn());
    mRefresh();
}

void clSubOptions::NTF_QUALITY_BTN() {
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mSetHighQuality(!profile->mGetHighQuality());
    // Comes after the profile's change, so that it works from the new setting and not from the one
    // being left.
    clQualityManager::UpdateQualityToProfiles();
    mRefresh();
}

void clSubOptions::NTF_RESET_TUTORIAL_BTN() {
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) {
        // The flag is set and saved at once. No refresh follows, because no text or colour here
        // depends on it; the popup is the screen's only sign that the press was taken.
        profile->mSetTutorial(true);
        profile->mSaveData();
    }
    if (clPopupManager* popups = clPopupManager::GetInstance()) {
        popups->RequestPopupOK(clPopupManager::POPUP_ID_OK_A, L::mGet(L::cLST_POPUP_TITLE_TUTORIAL),
                               L::mGet(L::cLST_POPUP_MSG_WILL_SHOW_NEXT_TIME_PLAY_GAME), L::mGet(L::cLST_POPUP_BTN_OK), "",
                               true);
    }
}

// Steps through the languages one press at a time. cLANGUAGE_LAST_IDX is the highest index, not
// the count, hence the + 1 in the divisor: if it were 5, index 5 would give 6 % 6 = 0. The index
// must be set before mRefresh, which reads it for the missions line.
void clSubOptions::NTF_LANGUAGE_BTN() {
    // The next language, round to the first; the player's choice is kept in the profile.
    const int next = (clGameData::pLocalization.pLanguageIdx + 1) % (clGameData::cLANGUAGE_LAST_IDX + 1);
    clGameData::pLocalization.pLanguageIdx = next;
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mSetPrefsLanguage(next);
    mRefresh();
}

void clSubOptions::NTF_MISSIONS_BTN() {
    clMissionSwitch::mSet(!clMissionSwitch::mIsOn());
    mRefresh();
}

void clSubOptions::NTF_BACK_BTN_PRESSED() { mLeaveTo(clMenuManager::SUB_IDX_MAIN_MENU, false); }

bool clSubOptions::mOnBackKey() {
    NTF_BACK_BTN_PRESSED();
    return true;
}

engine::Node* clSubOptions::mBuildTemplate(engine::Scene& aScene) {
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);
    engine::Node* root = K::mNode(aScene, "SubOptions", nullptr, {});
    auto* screen = root->addComponent<clSubOptions>();
    screen->pMenuName = "Options";
    const engine::Vec3 origin{};
    screen->pMainPivot = K::mPivot(aScene, "Main", root, origin, f.mOffscreen(origin, {0.0f, -1.0f}));
    engine::Node* main = &screen->pMainPivot->node();
    const int face = K::cLAYER_SCREEN + 2;
    K::mPanel(aScene, "Panel", main, layout.mAt("Panel", 0.1f), layout.mSize("Panel"), K::cPANEL, K::cLAYER_SCREEN);
    screen->txtLocTitle = K::mText(aScene, "Title", main, layout.mAt("Title"), "", f.mLength(1.1f), K::mAccentColor(),
                                   K::cLAYER_SCREEN + 3, layout.mSize("Title"));
    // A row's button with an icon at its left and its text beside it.
    auto row = [&](const char* name, const char* notification, art::Icon icon,
                   engine::ComponentRef<engine::SpriteRenderer>* face_, engine::ComponentRef<engine::WorldText>* text) {
        // For a row 7.0 by 1.25, the icon is 0.825 square and centred at -2.87, so it ends near
        // -2.46. The text is 7.0 - 2.0 = 5.0 wide and centred at 0.44, so it starts near -2.06 and
        // leaves a gap of about 0.4. Both follow the row's size, so a change in kLayout carries
        // over.
        const engine::Vec2 s = layout.mSize(name);
        clMenuTouchComponent* button =
            K::mButton(aScene, name, main, layout.mAt(name, -0.02f), s, "", K::cSLATE, notification, face);
        // Language passes no face here: it has no on and off colours, and takes the theme's button
        // colour through themedSprites instead.
        if (face_) *face_ = K::mFaceOf(button);
        // The button may bring a label of its own; it is switched off, as the row writes into the
        // separate text made below.
        if (engine::WorldText* label = K::mLabelOf(button)) label->node().setActive(false);
        K::mIcon(aScene, "Icon", &button->node(), {-s.x * 0.41f, 0.0f, -0.03f}, {s.y * 0.66f, s.y * 0.66f},
                 art::iconTexture(icon), K::cLAYER_SCREEN + 4);
        *text = K::mText(aScene, "Text", &button->node(), {s.y * 0.35f, 0.0f, -0.03f}, "", f.mLength(0.6f), K::cPAPER,
                         K::cLAYER_SCREEN + 4, {s.x - s.y * 1.6f, s.y * 0.8f});
        return button;
    };
    row("Sound", "NTF_SOUND_BTN", art::Icon::Sound, &screen->btnSfx, &screen->txtLocSound);
    row("Music", "NTF_MUSIC_BTN", art::Icon::Music, &screen->btnMusic, &screen->txtLocMusic);
    row("Quality", "NTF_QUALITY_BTN", art::Icon::Star, &screen->btnQuality, &screen->txtLocQuality);
    clMenuTouchComponent* language = row("Language", "NTF_LANGUAGE_BTN", art::Icon::Globe, nullptr, &screen->txtLocLanguageButton);
    screen->themedSprites.emplace_back(K::mFaceOf(language));
    row("Missions", "NTF_MISSIONS_BTN", art::Icon::Coin, &screen->btnMissions, &screen->txtLocMissions);
    clMenuTouchComponent* tutorial =
        K::mButton(aScene, "Tutorial", main, layout.mAt("Tutorial", -0.02f), layout.mSize("Tutorial"), "",
                   K::mButtonColor(), "NTF_RESET_TUTORIAL_BTN", face);
    // With no icon beside it, this button keeps its own label, and both its face and its label
    // take the theme's colours on the first frame.
    screen->txtLocResetTutorial = K::mLabelOf(tutorial);
    screen->themedSprites.emplace_back(K::mFaceOf(tutorial));
    screen->themedTexts.emplace_back(K::mLabelOf(tutorial));
    screen->txtInfo = K::mText(aScene, "Info", main, layout.mAt("Info"), "", f.mLength(0.42f),
                               {0.7f, 0.68f, 0.64f, 1.0f}, K::cLAYER_SCREEN + 3, layout.mSize("Info"));
    // The ad network's privacy page; the button carries the component that opens it.
    clMenuTouchComponent* privacy =
        K::mButton(aScene, "Privacy", main, layout.mAt("Privacy", -0.02f), layout.mSize("Privacy"),
                   L::mGet(L::cLST_SUB_OPTIONS_BTN_PRIVACY), K::cPANEL_LIGHT, "NTF_PRIVACY_POLICY", face);
    privacy->node().addComponent<clPrivacyPolicy>();
    // mRefresh writes this label again, so it follows a change of language although it is already
    // filled in at build time.
    screen->txtLocPrivacy = K::mLabelOf(privacy);
    clMenuTouchComponent* back = K::mButton(aScene, "Back", main, layout.mAt("Back", -0.02f), layout.mSize("Back"), "",
                                            K::cSLATE, "NTF_BACK_BTN_PRESSED", face);
    screen->txtLocBack = K::mLabelOf(back);
    screen->pDefaultButton = back;
    return root;
}
