/*
 * Picks the news picture on the first frame and slides the popup in. The news manager's texture is
 * preferred; otherwise the saved file is read into a texture this popup owns. The file has to
 * exist in both cases. Accept and back belong to different buttons, so the two setters can run in
 * either order.
 */
#include "screens/popups/popup_newsfeed.h"

#include <vector>

#include "core/aux_functions.h"
#include "core/game_refs.h"
#include "engine/backends/renderer.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "engine/storage.h"
#include "services/news_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

void clPopupNewsfeed::SetButtonANotification(const std::string& name) {
    mWireButton(buttonA.get(), name);
    pAcceptButton = buttonA;
}

void clPopupNewsfeed::SetButtonBNotification(const std::string& name) {
    mWireButton(buttonB.get(), name);
    pBackButton = buttonB;
}

bool clPopupNewsfeed::mApplyProfilePicture(engine::TextureId& aTexture) {
    const std::string path = clAuxFunctions::mGetApplicationSavePath() + std::string(clNewsManager::cIMAGE_FILENAME);
    // No larger than a picture the feed ever keeps: a file put there by anything else is not read.
    engine::SaveFile file = engine::readSaveFile(path, clNewsManager::cMAX_PICTURE_BYTES);
    if (file.state != engine::SaveFileState::Read) return false;
    std::string error;
    const engine::TextureId texture = clNewsManager::mMakePictureTexture(file.bytes, error);
    if (texture == engine::kNoTexture) {
        engine::log().warning("News picture not shown: " + error);
        return false;
    }
    // The old texture goes only after the new one has been made, so a failed read or decode leaves
    // the caller's picture usable.
    if (aTexture != engine::kNoTexture) engine::backends::renderer().releaseTexture(aTexture);
    aTexture = texture;
    return true;
}

void clPopupNewsfeed::onFirstFrame() {
    mCheckParts(newsFeedImage && buttonA && buttonB);
    engine::SpriteRenderer* image = newsFeedImage.get();
    const std::string path = clAuxFunctions::mGetApplicationSavePath() + std::string(clNewsManager::cIMAGE_FILENAME);
    if (image && engine::fileExists(path)) {
        // The manager has read and checked this launch's picture: shown as it was read.
        const clNewsManager* news = clGameRefs::pNewsManager.get();
        // This texture stays the manager's: it is not copied to pOwnPicture, so closing the popup
        // does not release it.
        if (news && news->pPicture != engine::kNoTexture) {
            clAuxFunctions::mSetTextureOnSpriteRenderer(news->pPicture, image);
            image->color = engine::Color::white();  // the frame waits dark until there is a picture
        } else if (mApplyProfilePicture(pOwnPicture)) {
            clAuxFunctions::mSetTextureOnSpriteRenderer(pOwnPicture, image);
            image->color = engine::Color::white();
        }
    }
    if (clMenuPositionComponent* p = pivot.get()) p->SpringToShowingPosition(0.0f);
}

void clPopupNewsfeed::onDestroy() {
    // Still kNoTexture when the manager's picture was shown or none could be read, and then there
    // is nothing to release.
    if (pOwnPicture != engine::kNoTexture) engine::backends::renderer().releaseTexture(pOwnPicture);
    // Reset so that a second call could not release the same texture twice.
    pOwnPicture = engine::kNoTexture;
    clPopup::onDestroy();
}
