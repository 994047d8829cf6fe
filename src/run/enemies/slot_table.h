// The pool's slots, one row each in slot order: the template the factory builds the slot from
// and how many of it the pool keeps, the box it takes on the road, the letter a pattern places
// it by and what kind of thing it is to whoever reads the road (the bot, the pattern checker).
// A new road object is one row here and its class; `clEnemyFactory::cENEMY_*` and
// `clPatternDefs::NP_*` name rows of this table and are checked against it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/math.h"

namespace enemies {

// What a road object is to a reader of the road.
enum class SlotKind {
    Shot,       // the runner's bullets and grenades
    Crate,      // the loot crate
    AmmoBox,    // the ammunition box
    Zombie,     // a walker of any variant: shot, kicked aside or run from
    Hazard,     // hurts the runner who meets it (barrels, mines, spools, the tank, flying hazards)
    AirStrike,  // the runner's call from the sky
    Boss,       // fought at the end of a phase, never walked into
};

inline constexpr char kNoLetter = '\0';  // no pattern places the slot

struct SlotRow {
    std::string_view templatePath;
    // Instances the pool keeps: enough for the densest three patterns on the road at once
    // (`tools/patterns check` prints the need), with room for a designer to add.
    int poolSize;
    // The collider's box on the road (x across, y up, z along), before a zombie slot's own
    // scale. These are the game's sizes: the models are fitted to them, and the bot and the
    // pattern checker steer round them.
    engine::Vec3 size;
    char letter;
    SlotKind kind;
};

inline constexpr std::array<SlotRow, 18> kSlots{{
    {"Enemies/Bullet", 24, {0.2f, 0.2f, 0.6f}, kNoLetter, SlotKind::Shot},  // 0, shots in flight
    {"Enemies/Coin", 6, {1.6f, 1.2f, 1.6f}, '$', SlotKind::Crate},
    {"Enemies/PowerUp", 6, {1.2f, 0.8f, 1.0f}, '+', SlotKind::AmmoBox},  // '+' a random kind
    {"Enemies/Enemy_A", 32, {1.2f, 2.0f, 0.8f}, 'z', SlotKind::Zombie},
    {"Enemies/Enemy_B", 20, {2.8f, 1.6f, 1.6f}, 'b', SlotKind::Hazard},  // barrels
    {"Enemies/Enemy_C", 16, {2.8f, 1.2f, 1.6f}, 'x', SlotKind::Hazard},  // red barrels
    {"Enemies/Enemy_D", 24, {2.8f, 0.3f, 2.0f}, 'o', SlotKind::Hazard},  // land mines
    {"Enemies/Enemy_E", 12, {1.1f, 2.1f, 0.9f}, 'e', SlotKind::Zombie},  // big zombie
    {"Enemies/Enemy_F", 8, {3.2f, 2.4f, 1.2f}, 'r', SlotKind::Hazard},   // rolling spool
    // Two air strikes, for the tutorial's second call while the first is still flying.
    {"Enemies/Enemy_G", 2, {3.0f, 1.0f, 6.0f}, kNoLetter, SlotKind::AirStrike},
    {"Enemies/Throwable", 4, {0.4f, 0.4f, 0.4f}, kNoLetter, SlotKind::Shot},  // grenade
    {"Enemies/Enemy_I", 4, {1.0f, 1.0f, 1.0f}, kNoLetter, SlotKind::Hazard},  // flying hazard
    {"Enemies/Enemy_J", 3, {4.0f, 2.6f, 6.0f}, 't', SlotKind::Hazard},        // tank
    {"Enemies/Enemy_K", 12, {1.3f, 2.3f, 1.0f}, 'k', SlotKind::Zombie},       // lateral zombie
    {"Enemies/Enemy_L", 10, {0.9f, 1.8f, 0.7f}, 'l', SlotKind::Zombie},       // weak zombie
    {"Enemies/Enemy_M", 1, {5.0f, 4.0f, 9.0f}, kNoLetter, SlotKind::Boss},    // truck boss
    {"Enemies/Enemy_N", 6, {1.0f, 1.0f, 1.0f}, kNoLetter, SlotKind::Hazard},  // boss projectile
    {"Enemies/Enemy_H", 1, {4.0f, 6.0f, 3.0f}, 'h', SlotKind::Boss},          // zombie boss
}};

inline constexpr int kSlotCount = static_cast<int>(kSlots.size());

constexpr bool isSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

// The box of a slot; a unit box for a slot outside the pool.
constexpr engine::Vec3 slotSize(int slot) {
    return isSlot(slot) ? kSlots[static_cast<std::size_t>(slot)].size : engine::Vec3{1.0f, 1.0f, 1.0f};
}

constexpr bool slotIs(int slot, SlotKind kind) { return isSlot(slot) && kSlots[static_cast<std::size_t>(slot)].kind == kind; }

// The slot a pattern letter places; -1 for a letter no slot has.
constexpr int slotOfLetter(char letter) {
    if (letter == kNoLetter) return -1;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (kSlots[static_cast<std::size_t>(slot)].letter == letter) return slot;
    }
    return -1;
}

// The slot built from a template; -1 for none.
constexpr int slotOfTemplate(std::string_view path) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (kSlots[static_cast<std::size_t>(slot)].templatePath == path) return slot;
    }
    return -1;
}

// The template column by slot, for those who name a slot by its template.
inline constexpr std::array<std::string_view, kSlots.size()> kSlotTemplates = [] {
    std::array<std::string_view, kSlots.size()> paths{};
    for (std::size_t i = 0; i < kSlots.size(); ++i) paths[i] = kSlots[i].templatePath;
    return paths;
}();

namespace slot_table_checks {
constexpr bool rowsAreSound() {
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const SlotRow& row = kSlots[i];
        if (row.poolSize <= 0 || !row.templatePath.starts_with("Enemies/")) return false;
        // '.', '-' and '#' are the pattern text's own.
        if (row.letter == '.' || row.letter == '-' || row.letter == '#' || row.letter == ' ') return false;
        for (std::size_t j = i + 1; j < kSlots.size(); ++j) {
            if (kSlots[j].templatePath == row.templatePath) return false;
            if (row.letter != kNoLetter && kSlots[j].letter == row.letter) return false;
        }
    }
    return true;
}
static_assert(rowsAreSound(), "every slot has its own template and letter, and a pool");
}  // namespace slot_table_checks

}  // namespace enemies
