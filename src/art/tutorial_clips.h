// Key-frame clips of the tutorial: the hand's four gestures, "TutHand_SwipeUp",
// "TutHand_SwipeDown", "TutHand_SwipeLeft" and "TutHand_SwipeRight" (each moves the child
// "Hand": touch down, slide, lift, and again), and the tutorial screen's "TutScreen_Pulse",
// which beats the child "Main/Go" (its go button).
#pragma once

namespace engine {
class Animator;
}

namespace art {

// How far the hand slides from the middle of its path, in HUD units.
inline constexpr float kHandSwipeReach = 0.9f;

void addTutorialHandClips(engine::Animator& animator);
void addTutorialScreenClips(engine::Animator& animator);

}  // namespace art
