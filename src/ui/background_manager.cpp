/*
 * Swaps the scene behind the menus in two stages. A request goes through the static instance to
 * mRequest, which tears down the old set and builds the new one on the spot; pChangeRequested then
 * tells the next onUpdate to set the game camera. The instance and the current id are static and
 * outlive a scene, so mResetStatics clears them.
 */
#include "ui/background_manager.h"

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "ui/background_base.h"
#include "ui/random_character.h"

engine::ComponentRef<clBackgroundManager> clBackgroundManager::instance;
int clBackgroundManager::currentBgID = clBackgroundManager::BG_ID_NONE;

void clBackgroundManager::mResetStatics() {
    instance.reset();
    currentBgID = BG_ID_NONE;
}

void clBackgroundManager::RequestBackground(int bgID) {
    if (clBackgroundManager* manager = GetInstance()) {
        manager->mRequest(bgID);
    } else {
        engine::log().warning("No background manager for background: " + std::to_string(bgID));
    }
}

// Null without a manager, without a background, or when the background carries no
// clBackgroundBase.
clBackgroundBase* clBackgroundManager::mCurrentScript() {
    const clBackgroundManager* manager = GetInstance();
    return manager ? manager->currentBackgroundScript.get() : nullptr;
}

clRandomCharacter* clBackgroundManager::mShowRandomCharacter() {
    clBackgroundBase* background = mCurrentScript();
    clRandomCharacter* character = background ? background->randomCharacter.get() : nullptr;
    if (!character) {
        engine::log().error("Unable to get randomchar components out of background instance.");
        return nullptr;
    }
    character->ActivateRandomChar();
    character->PlayCrossArmsAnimation();
    return character;
}

void clBackgroundManager::mRequest(int bgID) {
    // Everything is checked before the old set is touched, so a bad id leaves the present
    // background standing. An empty name in the list counts as unknown too.
    const bool known = bgID == BG_ID_NONE || (bgID >= 0 && bgID < static_cast<int>(backgroundPrefabs.size()) &&
                                              !backgroundPrefabs[static_cast<std::size_t>(bgID)].empty());
    if (!known) {
        engine::log().error("Unknown background id: " + std::to_string(bgID));
        return;
    }
    // Set before the build, so the camera is also brought up to date when the build fails or the
    // request is for no background.
    pChangeRequested = true;
    if (engine::Node* old = currentBackgroundObject.get()) {
        // Detached first, so the old set never sits under the manager beside the new one.
        old->setParent(nullptr, true);
        old->destroy();
    }
    // Cleared before the new set is built; a failed build then leaves empty references, not the
    // old ones.
    currentBackgroundObject.reset();
    currentBackgroundScript.reset();
    // Holds the requested id even if the template can't be built, which is why onUpdate looks at
    // the object as well.
    currentBgID = bgID;
    if (bgID == BG_ID_NONE) return;
    engine::Node* node = engine::templates().instantiate(std::string(cTEMPLATE_PREFIX) +
                                                         backgroundPrefabs[static_cast<std::size_t>(bgID)]);
    if (!node) {
        engine::log().error("Unable to instantiate requested background of type index: " + std::to_string(bgID));
        return;
    }
    node->setParent(&this->node());
    currentBackgroundObject = node->ref();
    // Taken now: the screen that asked reads it on its first frame, before this manager's next update.
    currentBackgroundScript = node->getComponent<clBackgroundBase>();
    if (!currentBackgroundScript) {
        engine::log().error("No background script found on background instance. type: " + std::to_string(bgID));
    }
}

void clBackgroundManager::onUpdate() {
    if (!pChangeRequested) return;
    pChangeRequested = false;
    // The game camera draws the road; a background brings a view of its own.
    if (engine::Node* camera = clGameRefs::pMainCamera.pObject.get()) {
        // On when no background is wanted, and also when one was wanted but there is no object, so
        // the player still has a view.
        camera->setActive(currentBgID == BG_ID_NONE || !currentBackgroundObject);
    }
}
