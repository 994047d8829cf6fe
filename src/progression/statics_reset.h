// Progression's statics as at process start: the shop, the missions and the trip's state.
#pragma once

void resetProgressionStatics();
