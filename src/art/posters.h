// The house ad cards' posters, painted in code: the road at dusk with the dead walking, a
// trader's stall under the moon, the camp's fire among its crates. Each is a 144 x 192
// picture, made once per renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render_types.h"

namespace art {

inline constexpr int kPosterCount = 3;
inline constexpr int kPosterWidth = 144;
inline constexpr int kPosterHeight = 192;

// The poster's pixels (0xAABBGGRR, rows from the top); a design outside 0..2 paints the first.
std::vector<std::uint32_t> paintPoster(int design);
engine::TextureId posterTexture(int design);
void resetPosterCache();

}  // namespace art
