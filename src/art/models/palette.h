// The colours of one look of the road. Every model takes its colours from a palette, so a new
// theme is a new palette and the models follow.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math.h"

namespace art {

struct Palette {
    std::string_view name;
    // Zombies: sickly skins, wounds, torn clothes.
    platform::Color skinSickly, skinGrey, skinBruised, wound, eye, hair;
    platform::Color shirtRust, shirtDenim, shirtBone, shirtOchre, trousersDark, trousersOlive, boot;
    // The runner's arms.
    platform::Color sleeve, glove;
    // Hazards.
    platform::Color barrelRed, barrelDark, steel, steelDark, hazardYellow, hazardBlack;
    platform::Color mineOlive, warningLight, woodLight, woodDark, cable, blade;
    platform::Color tankGreen, tankDark, track;
    // Loot and ammunition.
    platform::Color crateWood, crateBand, caseMetal, caseTrim, supplyOlive, supplyMark;
    platform::Color brass, pistolAmmo, shotgunAmmo, machineGunAmmo, ammoLabel;
    // Guns and projectiles.
    platform::Color gunMetal, gunGrip, grenadeGreen, rocketBody, flame;
    // The road itself, for scenes that lay one.
    platform::Color asphalt, roadLine, verge, sky;

    // Every colour above, in order.
    std::vector<platform::Color> all() const;
    // Whether `color` is one of them exactly.
    bool contains(const platform::Color& color) const;
};

// Warm low sun over grey asphalt: the game's first look.
const Palette& duskRoad();
// Cold blue light and wet road: the night stretch.
const Palette& nightRoad();

}  // namespace art
