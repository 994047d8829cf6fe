// Variety in the background scenes: one character of a set shown at random (it can salute or
// cross its arms), and props switched on at random when the scene starts.
#pragma once

#include <string_view>
#include <vector>

#include "engine/anim.h"
#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"

class clRandomCharacter final : public engine::Component {
public:
    static constexpr std::string_view cANIM_PARAM = "pState";

    // Shows one character chosen uniformly and returns its index (-1 when there are none).
    int ActivateRandomChar();
    // Shows that character only; an index outside the set shows the first one.
    void ActivateCharacterWithID(int idx);
    void PlaySaluteAnimation();
    void PlayCrossArmsAnimation();

    std::vector<engine::NodeRef> characters;  // each with an animator; set in the template
    int activeCharIndex = -1;
    engine::ComponentRef<engine::Animator> activeAnimator;
};

class clRandomStartActivation final : public engine::Component {
public:
    enum eActivationMode { ALL_RANDOM = 0, JUST_ONE = 1 };

    eActivationMode mode = ALL_RANDOM;
    std::vector<engine::NodeRef> objectsToActivate;  // set in the template

protected:
    void onFirstFrame() override;
};
