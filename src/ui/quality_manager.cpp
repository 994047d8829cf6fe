/*
 * Keeps one static high-quality flag and applies it to the registered nodes, the shared game data
 * and the render scale. UpdateQualityToProfiles picks the value and SetQuality spreads it. Since
 * the flag needs no manager, it can be set early; onCreate then applies it to the scene's objects,
 * and mRegister to each later one.
 */
#include "ui/quality_manager.h"

#include "core/game_data.h"
#include "engine/backends/renderer.h"
#include "engine/node.h"

bool clQualityManager::hiQuality = true;
int clQualityManager::pOverride = -1;
bool (*clQualityManager::pProfileHighQuality)() = nullptr;
engine::ComponentRef<clQualityManager> clQualityManager::instance;

void clQualityManager::onCreate() {
    instance = this;
    mApply();
}

void clQualityManager::onDestroy() {
    // If a newer manager has already taken over instance, it stays in place.
    if (instance.get() == this) instance.reset();
}

void clQualityManager::mRegister(engine::Node* aObject) {
    clQualityManager* manager = instance.get();
    if (!manager || !aObject) return;
    std::erase_if(manager->qualityObjects, [](const engine::NodeRef& ref) { return !ref; });
    manager->qualityObjects.push_back(aObject->ref());
    aObject->setActive(hiQuality);
}

void clQualityManager::mApply() const {
    for (const engine::NodeRef& ref : qualityObjects) {
        if (engine::Node* node = ref.get()) node->setActive(hiQuality);
    }
}

void clQualityManager::SetQuality(bool high) {
    hiQuality = high;
    clGameData::pQuality = high ? clGameData::enGameQuality::High : clGameData::enGameQuality::Low;
    engine::backends::renderer().setRenderScale(high ? 1.0f : cLOW_RENDER_SCALE);
    if (clQualityManager* manager = instance.get()) {
        // Objects that are gone (a background torn down) leave the list.
        std::erase_if(manager->qualityObjects, [](const engine::NodeRef& ref) { return !ref; });
        manager->mApply();
    }
}

void clQualityManager::UpdateQualityToProfiles() {
    bool high = hiQuality;
    if (pProfileHighQuality) high = pProfileHighQuality();
    // The override is read last, so it beats the profile: 1 gives high, 0 gives low, and -1 leaves
    // the earlier choice.
    if (pOverride >= 0) high = pOverride == 1;
    SetQuality(high);
}

void clQualityManager::mResetStatics() {
    hiQuality = true;
    pOverride = -1;
    instance.reset();
}
