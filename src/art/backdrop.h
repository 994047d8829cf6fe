// The run's backdrop, drawn in code from the road's palette: a dusk sky that deepens from the
// haze at the horizon to violet overhead, a low sun, and ridges of hills and a ruined town's
// skyline cut in straight segments, as flat and low-poly as the rest of the road.
#pragma once

#include <cstdint>
#include <vector>

#include "art/models/palette.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace art {

enum class BackdropLayer { Sky, Sun, FarHills, Town, NearHills, Count };

struct BackdropPicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // rows top first, each 0xAABBGGRR
};

// The picture of a layer; the silhouettes are clear above their outline.
BackdropPicture backdropPicture(BackdropLayer layer, const Palette& palette);
// The colour where the sky meets the ground: the fog fades the far road into it.
engine::Color horizonHaze(const Palette& palette);
// The layer as a texture of the current renderer, made once per renderer.
engine::TextureId backdropTexture(BackdropLayer layer);
void resetBackdropCache();

}  // namespace art
