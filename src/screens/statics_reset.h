// The screens' and popups' statics as at process start: what a caller set before a request,
// the store's pictures and the missions list's start.
#pragma once

void resetScreenStatics();
