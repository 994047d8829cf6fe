// The run's statics as at process start: the loop, the road, the patterns and the dispenser,
// the road objects' kinds, the runner, its weapons, HUD and lessons.
#pragma once

void resetRunStatics();
