// Template paths of the pool's slots, in slot order, and the instances each slot keeps.
#pragma once

#include <array>
#include <string_view>

#include "engine/math.h"

namespace engine {
class TemplateRegistry;
}

namespace enemies {

inline constexpr std::array<std::string_view, 18> kSlotTemplates{
    "Enemies/Bullet",   "Enemies/Coin",    "Enemies/PowerUp", "Enemies/Enemy_A", "Enemies/Enemy_B",
    "Enemies/Enemy_C",  "Enemies/Enemy_D", "Enemies/Enemy_E", "Enemies/Enemy_F", "Enemies/Enemy_G",
    "Enemies/Throwable", "Enemies/Enemy_I", "Enemies/Enemy_J", "Enemies/Enemy_K", "Enemies/Enemy_L",
    "Enemies/Enemy_M",  "Enemies/Enemy_N", "Enemies/Enemy_H"};
// Enough for the densest three patterns on the road at once (`tools/patterns check` prints
// the need), with room for a designer to add, plus shots in flight; two air strikes, for the
// tutorial's second call while the first is still flying.
inline constexpr std::array<int, 18> kSlotCacheCounts{24, 6, 6, 32, 20, 16, 24, 12, 8, 2, 4, 4, 3, 12, 10, 1, 6, 1};
// The box each slot's collider takes on the road (x across, y up, z along), before a zombie
// slot's own scale. These are the game's sizes: the models are fitted to them, and the bot and
// the pattern checker steer round them.
inline constexpr std::array<engine::Vec3, 18> kSlotSizes{{
    {0.2f, 0.2f, 0.6f},   // 0 bullet
    {1.6f, 1.2f, 1.6f},   // 1 loot crate
    {1.2f, 0.8f, 1.0f},   // 2 ammunition box
    {1.2f, 2.0f, 0.8f},   // 3 zombie
    {2.8f, 1.6f, 1.6f},   // 4 barrels
    {2.8f, 1.2f, 1.6f},   // 5 red barrels
    {2.8f, 0.3f, 2.0f},   // 6 land mines
    {1.1f, 2.1f, 0.9f},   // 7 big zombie
    {3.2f, 2.4f, 1.2f},   // 8 rolling spool
    {3.0f, 1.0f, 6.0f},   // 9 air strike
    {0.4f, 0.4f, 0.4f},   // 10 grenade
    {1.0f, 1.0f, 1.0f},   // 11 flying hazard
    {4.0f, 2.6f, 6.0f},   // 12 tank
    {1.3f, 2.3f, 1.0f},   // 13 lateral zombie
    {0.9f, 1.8f, 0.7f},   // 14 weak zombie
    {5.0f, 4.0f, 9.0f},   // 15 truck boss
    {1.0f, 1.0f, 1.0f},   // 16 boss projectile
    {4.0f, 6.0f, 3.0f},   // 17 zombie boss
}};
// The box of a slot; a unit box for a slot outside the pool.
constexpr engine::Vec3 slotSize(int slot) {
    return slot >= 0 && slot < static_cast<int>(kSlotSizes.size()) ? kSlotSizes[static_cast<std::size_t>(slot)]
                                                                    : engine::Vec3{1.0f, 1.0f, 1.0f};
}

}  // namespace enemies

void registerEnemiesTemplates(engine::TemplateRegistry& aRegistry);
// The kinds' statics as at process start (sound owners, the tank's switches).
void resetEnemyKindStatics();
// What a run start resets: nobody owns a kind's sound, the tank may come.
void startRunEnemyKindStatics();
