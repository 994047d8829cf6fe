#include "screens/popups/popup_newsfeed.h"

#include "core/game_refs.h"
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

void clPopupNewsfeed::onFirstFrame() {
    mCheckParts(newsFeedImage && buttonA && buttonB);
    if (engine::SpriteRenderer* image = newsFeedImage.get()) {
        const clNewsManager* news = clGameRefs::pNewsManager.get();
        if (news && news->pPicture != engine::kNoTexture) {
            image->texture = news->pPicture;
            image->color = engine::Color::white();
        }
    }
    if (clMenuPositionComponent* p = pivot.get()) p->SpringToShowingPosition(0.0f);
}
