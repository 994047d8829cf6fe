/*
 * Shows one character of a set and sets its animation, and separately switches objects on at
 * random at the start. ActivateCharacterWithID hides the whole set, shows the chosen one and keeps
 * its Animator, which the Play methods then drive; without one they do nothing.
 */
#include "ui/random_character.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"

int clRandomCharacter::ActivateRandomChar() {
    if (characters.empty()) return -1;
    // The upper bound has to be exclusive: three characters need an index from 0 to 2.
    const int idx = engine::random().range(0, static_cast<int>(characters.size()));
    ActivateCharacterWithID(idx);
    return activeCharIndex;
}

void clRandomCharacter::ActivateCharacterWithID(int idx) {
    if (characters.empty()) return;
    // An index outside the list falls back to the first character.
    if (idx < 0 || idx >= static_cast<int>(characters.size())) idx = 0;
    for (const engine::NodeRef& character : characters) {
        if (engine::Node* node = character.get()) node->setActive(false);
    }
    activeCharIndex = idx;
    // Cleared before the early return, so the Play methods cannot drive the character just hidden.
    activeAnimator.reset();
    engine::Node* chosen = characters[static_cast<std::size_t>(idx)].get();
    if (!chosen) return;
    chosen->setActive(true);
    activeAnimator = chosen->getComponentInChildren<engine::Animator>();
    if (!activeAnimator) engine::log().error("No animator component found on character index: " + std::to_string(idx));
}

void clRandomCharacter::PlaySaluteAnimation() {
    if (engine::Animator* animator = activeAnimator.get()) animator->setInteger(cANIM_PARAM, 1);
}

void clRandomCharacter::PlayCrossArmsAnimation() {
    if (engine::Animator* animator = activeAnimator.get()) animator->setInteger(cANIM_PARAM, 2);
}

void clRandomStartActivation::onFirstFrame() {
    if (mode == JUST_ONE) {
        for (const engine::NodeRef& object : objectsToActivate) {
            if (engine::Node* node = object.get()) node->setActive(false);
        }
        if (!objectsToActivate.empty()) {
            const int chosen = engine::random().range(0, static_cast<int>(objectsToActivate.size()));
            if (engine::Node* node = objectsToActivate[static_cast<std::size_t>(chosen)].get()) node->setActive(true);
        }
    } else {
        for (const engine::NodeRef& object : objectsToActivate) {
            // Each object gets its own draw, so none or all of them may show.
            if (engine::Node* node = object.get()) node->setActive(engine::random().range(0, 2) == 1);
        }
    }
    setEnabled(false);
}
