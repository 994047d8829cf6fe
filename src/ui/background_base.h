// The scripts of the background scenes: the base every background carries (its random
// character), the help background's two scenes, the market's animated traders and the
// robbers' fidgeting.
#pragma once

#include <vector>

#include "engine/anim.h"
#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"

class clRandomCharacter;

class clBackgroundBase : public engine::Component {
public:
    engine::ComponentRef<clRandomCharacter> randomCharacter;  // set in the template
};

// The stranger on the road asking for help (danger), or safe at the camp afterwards.
class clBackgroundHelp final : public clBackgroundBase {
public:
    void RandomizeHelpRequest();
    void RandomizeHelpCompleted();

    engine::NodeRef pivotDangerPlace;  // set in the template
    engine::NodeRef pivotSafePlace;    // set in the template
};

class clBackgroundMarket final : public clBackgroundBase {
public:
    std::vector<engine::ComponentRef<engine::Animator>> characterAnimators;  // set in the template
};

// Every robber now and then looks round or waves its weapon, each on its own timer.
class clBackgroundRobbed final : public clBackgroundBase {
public:
    static constexpr float cRESET_TIME = 0.5f;

    std::vector<engine::ComponentRef<engine::Animator>> robberAnimators;  // set in the template
    std::vector<float> timeToAnimate;
    std::vector<bool> waitResetAnim;

protected:
    void onFirstFrame() override;
    void onUpdate() override;
};
