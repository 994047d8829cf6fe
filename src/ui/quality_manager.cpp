#include "ui/quality_manager.h"

engine::ComponentRef<clQualityManager> clQualityManager::instance;
bool (*clQualityManager::pProfileHighQuality)() = nullptr;
int clQualityManager::pUpdates = 0;

void clQualityManager::mResetStatics() {
    instance.reset();
    pUpdates = 0;
}

void clQualityManager::UpdateQualityToProfiles() {
    ++pUpdates;
    const bool high = pProfileHighQuality ? pProfileHighQuality() : true;
    if (clQualityManager* manager = GetInstance()) manager->SetQuality(high);
}

void clQualityManager::SetQuality(bool high) {
    hiQuality = high;
    std::erase_if(qualityObjects, [](const engine::NodeRef& ref) { return !ref; });
    for (const engine::NodeRef& object : qualityObjects) {
        if (engine::Node* node = object.get()) node->setActive(high);
    }
}

bool clQualityManager::GetHighQuality() {
    const clQualityManager* manager = GetInstance();
    return manager ? manager->hiQuality : true;
}

void clQualityManager::mRegister(engine::Node* aObject) {
    clQualityManager* manager = GetInstance();
    if (!manager || !aObject) return;
    manager->qualityObjects.push_back(aObject->ref());
    aObject->setActive(manager->hiQuality);
}
