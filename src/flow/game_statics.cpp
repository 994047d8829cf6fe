#include "flow/game_statics.h"

#include "art/statics_reset.h"
#include "core/statics_reset.h"
#include "progression/statics_reset.h"
#include "run/statics_reset.h"
#include "screens/statics_reset.h"
#include "services/statics_reset.h"
#include "ui/statics_reset.h"

void resetGameStatics() {
    // Layer by layer from the bottom, as the templates are registered: each folder keeps the
    // list of its own statics.
    resetArtStatics();
    resetCoreStatics();
    resetServicesStatics();
    resetUiStatics();
    resetProgressionStatics();
    resetRunStatics();
    resetScreenStatics();
}
