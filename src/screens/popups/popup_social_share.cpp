/*
 * Answers the share popup's buttons by two routes. Five of them post fixed names given on the
 * template, which the table maps to handlers while the popup is observing. The remaining one posts
 * whatever name SetButtonANotification was given. Observing starts on the first frame and ends in
 * WillCleanup. The handlers open a page or share the score, and none of them closes the popup.
 */
#include "screens/popups/popup_social_share.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "engine/backends/links.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/sprite_renderer.h"
#include "progression/profile_manager.h"
#include "services/android_tools.h"
#include "ui/loc_strings.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {
// The popup's own buttons: what it hears from its first frame until it closes.
const auto& messages() {
    using Table = engine::MessageTable<clPopupSocialShare>;
    // The names must match the ones the template puts on the buttons letter for letter, or a press
    // finds no handler here.
    static const engine::MessageTable table{
        Table::on("NTF_POP_SHARE_FREE_GAMES", &clPopupSocialShare::NTF_POP_SHARE_FREE_GAMES),
        Table::on("NTF_POP_SHARE_GOOGLE_PLUS", &clPopupSocialShare::NTF_POP_SHARE_GOOGLE_PLUS),
        Table::on("NTF_POP_SHARE_TWITTER", &clPopupSocialShare::NTF_POP_SHARE_TWITTER),
        Table::on("NTF_POP_SHARE_FACEBOOK", &clPopupSocialShare::NTF_POP_SHARE_FACEBOOK),
        Table::on("NTF_POP_SHARE_FRIENDS", &clPopupSocialShare::NTF_POP_SHARE_FRIENDS),
    };
    return table;
}
}  // namespace

bool clPopupSocialShare::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    return messages().dispatch(*this, aName, aMessage);
}

// Enter and Esc both go to this button, so neither key can set off a share.
void clPopupSocialShare::SetButtonANotification(const std::string& name) {
    mWireButton(buttonA.get(), name);
    pAcceptButton = buttonA;
    pBackButton = buttonA;
}

void clPopupSocialShare::onFirstFrame() {
    mCheckParts(buttonA && shareImage);
    // Before this the five buttons' names have no listener in this popup.
    mObserve(messages().names());
    if (clMenuPositionComponent* p = pivot.get()) p->SpringToShowingPosition(0.0f);
}

void clPopupSocialShare::WillCleanup() { mStopObserving(); }

void clPopupSocialShare::NTF_POP_SHARE_FREE_GAMES() {
    engine::log().info("FREE GAMES");
    engine::backends::openLink(clGameDefs::cQUILLFERN_WEB_SITE);
}

void clPopupSocialShare::NTF_POP_SHARE_GOOGLE_PLUS() {
    engine::log().info("G+");
    engine::backends::openLink(clGameDefs::cQUILLFERN_GOOGLE_PLUS);
}

void clPopupSocialShare::NTF_POP_SHARE_TWITTER() {
    engine::log().info("TWITTER");
    engine::backends::openLink(clGameDefs::cQUILLFERN_TWITTER);
}

void clPopupSocialShare::NTF_POP_SHARE_FACEBOOK() {
    engine::log().info("FACEBOOK");
    // The phone's bridge opens the maker's page in the social network's own app; a desktop has
    // only the browser.
    if (clAndroidTools::pOnAndroid) {
        clAndroidTools::mCallFacebook();
    } else {
        engine::backends::openLink(clGameDefs::cQUILLFERN_FACEBOOK);
    }
}

std::string clPopupSocialShare::mShareMessage() {
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    // Without a profile the message is still built, with a score of 0.
    const int score = profile ? profile->mGetScore() : 0;
    // Joined with nothing in between, so any space around the number has to be in the translated
    // strings: a score of 1200 gives the first line, "1200" and the second line.
    return clLocStrings::mGet(clLocStrings::cLST_SHARE_CAN_YOU_BEAT_MY_SCORE) + std::to_string(score) +
           clLocStrings::mGet(clLocStrings::cLST_SHARE_ON_GAME_NAME);
}

void clPopupSocialShare::NTF_POP_SHARE_FRIENDS() {
    engine::log().info("SHARE");
    // The screen with the popup over it, and the score's message; a desktop keeps them in the
    // save folder's "shared/".
    clAndroidTools::ShareScreenshot(mShareMessage(), clLocStrings::mGet(clLocStrings::cLST_SHARE_SUBJECT));
}
