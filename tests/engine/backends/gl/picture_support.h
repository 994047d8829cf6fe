// Helpers for the picture tests: a display check, PNG reading and colour counts in regions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math.h"

namespace picture {

// True when a GL ES 3.0 window can be made here (a display, real or virtual, is there).
bool displayAvailable();

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top first, as in the file

    // A pixel at normalised coordinates with the origin bottom-left, as the game places things.
    Rgb at(float x, float y) const;
    // Pixels within `tolerance` (per channel) of `colour` in the normalised box [x0,x1]x[y0,y1].
    int countNear(engine::Rect box, Rgb colour, int tolerance) const;
    // Pixels of the same hue as `colour` whatever their shading: each pixel is scaled to the
    // colour's brightest channel first, then compared within `tolerance`.
    int countHue(engine::Rect box, Rgb colour, int tolerance) const;
    Rgb mean(engine::Rect box) const;
    // Centre of the pixels brighter than `threshold` (normalised, origin bottom-left), and their count.
    engine::Vec2 brightCentre(int threshold, int* count = nullptr) const;
    // Normalised x range [left, right] of pixels brighter than `threshold` in a horizontal band.
    engine::Vec2 brightSpan(float y0, float y1, int threshold) const;
    // Standard deviation of brightness over the whole picture: 0 for a blank one.
    double brightnessSpread() const;
};

bool load(const std::filesystem::path& file, Picture& out);
Rgb toRgb(const engine::Color& c);

// A folder under the system temp folder, removed when it goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    std::filesystem::path file(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace picture
