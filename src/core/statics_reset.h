// The core's statics as at process start: the game data, the registry (all but the shop,
// which progression owns), the notification center and the particle pool.
#pragma once

void resetCoreStatics();
