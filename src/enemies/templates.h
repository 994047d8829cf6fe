// Template paths of the pool's slots, in slot order, and the instances each slot keeps.
#pragma once

#include <array>
#include <string_view>

namespace platform {
class TemplateRegistry;
}

namespace enemies {

inline constexpr std::array<std::string_view, 17> kSlotTemplates{
    "Enemies/Bullet",   "Enemies/Coin",    "Enemies/PowerUp", "Enemies/Enemy_A", "Enemies/Enemy_B",
    "Enemies/Enemy_C",  "Enemies/Enemy_D", "Enemies/Enemy_E", "Enemies/Enemy_F", "Enemies/Enemy_G",
    "Enemies/Throwable", "Enemies/Enemy_I", "Enemies/Enemy_J", "Enemies/Enemy_K", "Enemies/Enemy_L",
    "Enemies/Enemy_M",  "Enemies/Enemy_N"};
// Enough for the densest three patterns on the road at once (`tools/patterns check` prints
// the need), with room for a designer to add, plus shots in flight.
inline constexpr std::array<int, 17> kSlotCacheCounts{24, 6, 6, 32, 20, 16, 24, 12, 8, 1, 4, 4, 3, 12, 10, 1, 6};

}  // namespace enemies

void registerEnemiesTemplates(platform::TemplateRegistry& aRegistry);
// The kinds' statics as at process start (sound owners, the tank's switches).
void resetEnemyKindStatics();
// What a run start resets: nobody owns a kind's sound, the tank may come.
void startRunEnemyKindStatics();
