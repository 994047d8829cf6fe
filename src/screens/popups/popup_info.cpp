/*
 * Fills a popup that has a picture, a message and one button. The first frame asks the subclass
 * for an index and a list of textures, so the loot and ammunition kinds share one range check and
 * one slide into view.
 */
#include "screens/popups/popup_info.h"

#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

int clPopupLootInfo::iconToDisplay = -1;
int clPopupAmmoInfo::iconToDisplay = -1;

void clPopupIconInfo::SetMessage(const std::string& text) { clMenuKit::mSetText(message.get(), text); }
void clPopupIconInfo::SetButtonAText(const std::string& text) { clMenuKit::mSetText(buttonAText.get(), text); }
void clPopupIconInfo::SetButtonANotification(const std::string& name) {
    mWireButton(buttonA.get(), name);
    pAcceptButton = buttonA;
    pBackButton = buttonA;
}

void clPopupIconInfo::onFirstFrame() {
    mCheckParts(srIco && message && buttonA && buttonAText);
    if (engine::SpriteRenderer* icon = srIco.get()) {
        const int index = mIconIndex();
        const auto& icons = mIcons();
        // No picture for that index: no picture at all rather than a wrong one.
        const bool shown = index >= 0 && index < static_cast<int>(icons.size());
        // With six pictures, index 5 is shown, while 6 or -1 leaves the texture as it was and
        // hides the icon's node.
        if (shown) icon->texture = icons[static_cast<std::size_t>(index)];
        icon->node().setActive(shown);
    }
    if (clMenuPositionComponent* p = pivot.get()) p->SpringToShowingPosition(0.0f);
}
