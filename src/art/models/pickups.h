// Loot crates and ammunition boxes lying on the road. All stand on y = 0, facing -z.
#pragma once

#include <string_view>

#include "art/models/palette.h"
#include "engine/render_types.h"

namespace art {

enum class CrateLook {
    Wooden,     // plank crate with dark bands, about 1 on a side
    MetalCase,  // long grey case with latches and a handle
    SupplyBox,  // olive box with a white cross and straps
};
inline constexpr CrateLook kCrateLooks[] = {CrateLook::Wooden, CrateLook::MetalCase, CrateLook::SupplyBox};
std::string_view crateName(CrateLook look);
engine::MeshData lootCrate(CrateLook look, const Palette& palette);

// Told apart by colour and by shape: a small yellow carton with cartridges on top, a red box of
// shells standing up, a long green can with a belt of rounds hanging out.
enum class AmmoKind { Pistol, Shotgun, MachineGun };
inline constexpr AmmoKind kAmmoKinds[] = {AmmoKind::Pistol, AmmoKind::Shotgun, AmmoKind::MachineGun};
std::string_view ammoName(AmmoKind kind);
engine::MeshData ammoBox(AmmoKind kind, const Palette& palette);

}  // namespace art
