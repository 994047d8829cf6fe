// The graphics quality: the profile's high-quality switch turns a set of optional visuals on
// or off (the scene's quality objects, the backgrounds' embers and smoke, the road's extra
// props and buildings, blob shadows, the smoke of blasts) and draws the road at a reduced
// resolution, so a slow device keeps its frames smooth.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"

namespace engine {
class Node;
}

class clQualityManager final : public engine::Component {
public:
    // At low quality the road is drawn at this part of the screen's resolution (the HUD and
    // the menus stay sharp).
    static constexpr float cLOW_RENDER_SCALE = 0.5f;

    static clQualityManager* GetInstance() { return instance.get(); }
    // Applies the profile's switch (or the command line's choice, when one was made).
    static void UpdateQualityToProfiles();
    // Stores the flag, shows the quality objects exactly when high, and tells the shared game
    // data (low quality skips the particle systems marked as optional).
    static void SetQuality(bool high);
    static bool GetHighQuality() { return hiQuality; }
    // Adds an object that shows only in high quality (a background's effects register here).
    static void mRegister(engine::Node* aObject);
    static void mResetStatics();

    std::vector<engine::NodeRef> qualityObjects;  // set in the scene
    static bool hiQuality;
    // -1: the profile decides; 0 low, 1 high: chosen on the command line for this session.
    static int pOverride;
    // The profile's switch, installed by the profile (which sits above the interface); null
    // before it is: the quality stays as it is.
    static bool (*pProfileHighQuality)();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void mApply() const;
    static engine::ComponentRef<clQualityManager> instance;
};
