// The living: survivors, traders and robbers for the background scenes. A person is a part
// model facing -z like the zombies: "torso" (with the head, "armL" and "armR"), "legL", "legR".
#pragma once

#include "art/models/palette.h"
#include "art/models/parts.h"
#include "engine/math.h"

namespace art {

struct PersonLook {
    engine::Color skin, hair, shirt, trousers, boot;
    bool hat = false;
    engine::Color hatColor{0.3f, 0.25f, 0.2f, 1.0f};
    bool rifle = false;  // a long gun in the right hand (the robbers)
};

// A few looks for the camp's and the road's people, told apart by their clothes.
PersonLook personLook(int index, const Palette& palette);
inline constexpr int kPersonLooks = 6;

PartModel person(const PersonLook& look);

}  // namespace art
