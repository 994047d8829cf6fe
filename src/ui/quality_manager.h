// Graphics quality: a set of optional visual objects (the backgrounds' embers and smoke, the
// road's side props) shown only in high quality, from the profile's setting.
#pragma once

#include <vector>

#include "engine/scene.h"

class clQualityManager final : public engine::Component {
public:
    static clQualityManager* GetInstance() { return instance.get(); }
    // Applies the profile's high-quality flag (the boot, and the options screen's button).
    static void UpdateQualityToProfiles();
    void SetQuality(bool high);
    static bool GetHighQuality();
    // Adds an object that shows only in high quality (a background's effects register here).
    static void mRegister(engine::Node* aObject);

    std::vector<engine::NodeRef> qualityObjects;  // set in the scene
    bool hiQuality = true;

    // The profile sits above this layer: it installs how its flag is read.
    static bool (*pProfileHighQuality)();
    static engine::ComponentRef<clQualityManager> instance;
    static int pUpdates;  // how often the profile's flag was applied
    static void mResetStatics();

protected:
    void onCreate() override { instance = this; }
};
