// Whether the game is in front. A desktop window losing focus counts as a phone sending the
// game to the background: the game listens to pause a run. Handlers run on the main thread,
// at the start of a frame, before the scene updates.
#pragma once

#include <functional>

namespace engine::backends {

using FocusHandler = std::function<void(bool hasFocus)>;

// Returns an id for removeFocusHandler.
int addFocusHandler(FocusHandler handler);
void removeFocusHandler(int id);
bool hasFocus();
// Called by the backend when focus changes; repeats of the same state are ignored.
void reportFocus(bool hasFocus);

}  // namespace engine::backends
