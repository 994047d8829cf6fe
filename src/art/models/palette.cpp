/*
 * Holds the colour tables and the lookup over them. duskRoad() fills in every colour, and
 * nightRoad() starts from a copy of that and replaces some, so a change to a dusk colour also
 * shows at night unless night sets its own. Both hand out a reference to one shared, constant
 * palette.
 */
#include "art/models/palette.h"

#include <algorithm>

namespace art {

namespace {
// Scales channels from 0..255 to 0..1 with full alpha: rgb(255, 150, 40) becomes about (1.0, 0.59,
// 0.16, 1.0). Values outside that range are not clamped.
constexpr engine::Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
}  // namespace

// Kept by hand: a new colour field in Palette must be added here too, or contains() will not find
// it. Equal colours are not merged.
std::vector<engine::Color> Palette::all() const {
    return {skinSickly, skinGrey, skinBruised, wound, eye, hair,
            shirtRust, shirtDenim, shirtBone, shirtOchre, trousersDark, trousersOlive, boot,
            sleeve, glove,
            barrelRed, barrelDark, steel, steelDark, hazardYellow, hazardBlack,
            mineOlive, warningLight, woodLight, woodDark, cable, blade,
            tankGreen, tankDark, track,
            crateWood, crateBand, caseMetal, caseTrim, supplyOlive, supplyMark,
            brass, pistolAmmo, shotgunAmmo, machineGunAmmo, ammoLabel,
            gunMetal, gunGrip, grenadeGreen, rocketBody, flame,
            asphalt, roadLine, verge, sky};
}

// Matches with ==, without tolerance, so a colour that was shaded or blended after leaving the
// palette will normally not be found. Each call builds the whole list again.
bool Palette::contains(const engine::Color& color) const {
    std::vector<engine::Color> colors = all();
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

const Palette& duskRoad() {
    // The lambda runs once, on the first call, even if several threads arrive together; later
    // calls return the same object.
    static const Palette palette = [] {
        Palette p;
        p.name = "dusk road";
        p.skinSickly = rgb(150, 176, 110);
        p.skinGrey = rgb(140, 150, 150);
        p.skinBruised = rgb(170, 150, 120);
        p.wound = rgb(120, 20, 24);
        p.eye = rgb(255, 226, 60);
        p.hair = rgb(48, 40, 34);
        p.shirtRust = rgb(160, 72, 44);
        p.shirtDenim = rgb(62, 90, 130);
        p.shirtBone = rgb(200, 190, 160);
        p.shirtOchre = rgb(178, 142, 58);
        p.trousersDark = rgb(54, 52, 60);
        p.trousersOlive = rgb(92, 96, 60);
        p.boot = rgb(40, 30, 24);
        p.sleeve = rgb(70, 84, 60);
        p.glove = rgb(64, 54, 44);
        p.barrelRed = rgb(200, 40, 30);
        p.barrelDark = rgb(120, 24, 20);
        p.steel = rgb(170, 174, 180);
        p.steelDark = rgb(80, 84, 90);
        p.hazardYellow = rgb(250, 200, 30);
        p.hazardBlack = rgb(30, 30, 30);
        p.mineOlive = rgb(86, 94, 56);
        p.warningLight = rgb(255, 50, 40);
        p.woodLight = rgb(196, 150, 92);
        p.woodDark = rgb(120, 80, 46);
        p.cable = rgb(30, 34, 40);
        p.blade = rgb(210, 214, 222);
        p.tankGreen = rgb(94, 110, 64);
        p.tankDark = rgb(60, 70, 44);
        p.track = rgb(46, 44, 42);
        p.crateWood = rgb(176, 124, 66);
        p.crateBand = rgb(100, 68, 36);
        p.caseMetal = rgb(140, 150, 160);
        p.caseTrim = rgb(60, 64, 72);
        p.supplyOlive = rgb(100, 112, 70);
        p.supplyMark = rgb(240, 240, 230);
        p.brass = rgb(222, 176, 70);
        p.pistolAmmo = rgb(210, 170, 40);
        p.shotgunAmmo = rgb(190, 36, 40);
        p.machineGunAmmo = rgb(60, 120, 70);
        p.ammoLabel = rgb(245, 235, 200);
        p.gunMetal = rgb(52, 56, 62);
        p.gunGrip = rgb(90, 60, 40);
        p.grenadeGreen = rgb(80, 100, 50);
        p.rocketBody = rgb(220, 220, 210);
        p.flame = rgb(255, 150, 40);
        p.asphalt = rgb(70, 68, 72);
        p.roadLine = rgb(230, 210, 150);
        p.verge = rgb(120, 100, 70);
        p.sky = rgb(230, 140, 100);
        return p;
    }();
    return palette;
}

const Palette& nightRoad() {
    static const Palette palette = [] {
        // Whatever is not set below, such as hazardYellow or flame, keeps its dusk value. The name
        // must be replaced as well, or night would carry dusk's.
        Palette p = duskRoad();
        p.name = "night road";
        p.skinSickly = rgb(120, 160, 120);
        p.skinGrey = rgb(120, 132, 146);
        p.skinBruised = rgb(150, 130, 130);
        p.shirtRust = rgb(130, 60, 50);
        p.shirtDenim = rgb(50, 70, 120);
        p.shirtBone = rgb(170, 170, 160);
        p.shirtOchre = rgb(140, 118, 62);
        p.asphalt = rgb(40, 42, 52);
        p.roadLine = rgb(200, 210, 220);
        p.verge = rgb(50, 60, 56);
        p.sky = rgb(20, 26, 50);
        return p;
    }();
    return palette;
}

}  // namespace art
