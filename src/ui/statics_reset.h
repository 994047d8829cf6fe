// The menus' statics as at process start: the managers' instances, the theme's colours, the
// quality, the kit's caches and the swipe list's grip.
#pragma once

void resetUiStatics();
