// Every model the game draws, listed once: the model sheet lays them out from here and the
// tests walk the same list, so a new model is seen and checked as soon as it is added.
#pragma once

#include <string>
#include <vector>

#include "art/models/palette.h"
#include "art/models/parts.h"

namespace art {

// How a model sits: on the road, in the air, or in the runner's hands.
enum class ModelGroup {
    Zombie,      // stands on y = 0, faces -z
    RoadObject,  // stands on y = 0
    Flying,      // built round its middle
    Held,        // in the view camera's space, in front of the eye
};

struct CatalogueEntry {
    std::string name;
    ModelGroup group;
    // Single-mesh models come as one part, "body", pivot at the origin; a held gun's pivot is
    // kGripInView, so every held entry assembles in the view camera's space.
    PartModel model;
};

std::vector<CatalogueEntry> modelCatalogue(const Palette& palette);

}  // namespace art
