// The small pictures of the run's HUD, drawn in code as flat-coloured pixel icons in the
// road's palette: the rounds of each gun for the ammunition counter, the weapon toggle's and
// the pause button's marks.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render_types.h"

namespace art {

enum class HudIcon { Bullet, Shell, Magazine, Grenade, Weapons, Pause };

inline constexpr int kHudIconSize = 32;

// The icon's pixels, kHudIconSize square, rows top first, each 0xAABBGGRR.
std::vector<std::uint32_t> hudIconPixels(HudIcon icon);
// The icon as a texture of the current renderer, made once per renderer.
engine::TextureId hudIcon(HudIcon icon);
// Forgets the textures (a new renderer, or a test's fresh start).
void resetHudIconCache();

}  // namespace art
