// The services' statics as at process start: ads, news, game services, the native bridge
// and the debug overlay.
#pragma once

void resetServicesStatics();
