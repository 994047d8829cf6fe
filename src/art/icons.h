// Flat pictures for the menus, painted in code: the six loot kinds, the four ammunition kinds,
// a padlock, the sound and music switches, a few marks, a coin and the store's packs. Each is a
// 64 x 64 picture with a clear background, made once per renderer; the build also draws the
// store's packs larger into "Menus/StoreIcons/".
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render_types.h"

namespace art {

enum class Icon {
    Crowbar,
    Gold,
    Parts,
    Tools,
    Food,
    Clothes,
    AmmoPistol,
    AmmoShotgun,
    AmmoMachineGun,
    AmmoGrenade,
    Padlock,
    Sound,
    SoundOff,
    Music,
    Spinner,
    Star,
    Skull,
    Boot,
    Gift,
    Globe,
    Coin,  // the wallet's coins
    // The store's power-up packs.
    CoinMagnet,
    CoinsX2,
    AirStrike,
    DoubleDamage,
    AmmoCrate,
    HeadStart,
    Count
};

// In loot meta-id order: crowbar, gold, parts, tools, food, clothes.
inline constexpr std::array<Icon, 6> kLootIcons = {Icon::Crowbar, Icon::Gold, Icon::Parts,
                                                   Icon::Tools,   Icon::Food, Icon::Clothes};
// In ammunition meta-id order: pistol, shotgun, machine gun, grenade.
inline constexpr std::array<Icon, 4> kAmmoIcons = {Icon::AmmoPistol, Icon::AmmoShotgun, Icon::AmmoMachineGun,
                                                   Icon::AmmoGrenade};

inline constexpr int kIconSize = 64;

// The icon's pixels (0xAABBGGRR, rows from the top), as the renderer takes them, `size`
// pixels square (the same drawing at any size).
std::vector<std::uint32_t> paintIcon(Icon icon, int size = kIconSize);
// The icon as a texture of the current renderer.
engine::TextureId iconTexture(Icon icon);
// Forgets the textures (a new renderer, or a test's fresh start).
void resetIconCache();

}  // namespace art
