// Counters the player keeps for years (wallet, statistics, stock) must never wrap around into
// negative numbers: every addition to them goes through these.
#pragma once

#include <cstdint>
#include <limits>

namespace saturating {

// a + b, held inside the int32 range.
inline std::int32_t add(std::int32_t a, std::int64_t b) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // Clamp b first so the sum itself cannot overflow int64.
    if (b > hi - lo) b = hi - lo;
    if (b < lo - hi) b = lo - hi;
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > hi) return static_cast<std::int32_t>(hi);
    if (sum < lo) return static_cast<std::int32_t>(lo);
    return static_cast<std::int32_t>(sum);
}

// a * b, held inside the int32 range.
inline std::int32_t mul(std::int32_t a, std::int32_t b) {
    std::int64_t product = static_cast<std::int64_t>(a) * b;
    if (product > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (product < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(product);
}

}  // namespace saturating
