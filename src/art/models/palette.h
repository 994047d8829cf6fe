// The colours of one look of the road. Every model takes its colours from a palette, so a new
// theme is a new palette and the models follow.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math.h"

namespace art {

struct Palette {
    std::string_view name;
    // Zombies: sickly skins, wounds, torn clothes.
    engine::Color skinSickly, skinGrey, skinBruised, wound, eye, hair;
    engine::Color shirtRust, shirtDenim, shirtBone, shirtOchre, trousersDark, trousersOlive, boot;
    // The runner's arms.
    engine::Color sleeve, glove;
    // Hazards.
    engine::Color barrelRed, barrelDark, steel, steelDark, hazardYellow, hazardBlack;
    engine::Color mineOlive, warningLight, woodLight, woodDark, cable, blade;
    engine::Color tankGreen, tankDark, track;
    // Loot and ammunition.
    engine::Color crateWood, crateBand, caseMetal, caseTrim, supplyOlive, supplyMark;
    engine::Color brass, pistolAmmo, shotgunAmmo, machineGunAmmo, ammoLabel;
    // Guns and projectiles.
    engine::Color gunMetal, gunGrip, grenadeGreen, rocketBody, flame;
    // The road itself, for scenes that lay one.
    engine::Color asphalt, roadLine, verge, sky;

    // Every colour above, in order.
    std::vector<engine::Color> all() const;
    // Whether `color` is one of them exactly.
    bool contains(const engine::Color& color) const;
};

// Warm low sun over grey asphalt: the game's first look.
const Palette& duskRoad();
// Cold blue light and wet road: the night stretch.
const Palette& nightRoad();

}  // namespace art
