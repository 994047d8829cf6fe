// The tutorial's hand: a cartoon hand pointing its index finger up, seen from its back, with a
// cuff at the wrist. It faces -z (towards the camera that looks along +z) and stands on its
// fingertip's axis, the tip about 0.55 above the origin, so a clip moving the origin moves the
// touching fingertip.
#pragma once

#include "engine/render_types.h"

namespace art {

engine::MeshData tutorialHand();

}  // namespace art
