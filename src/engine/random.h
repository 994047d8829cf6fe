// The one shared random generator. Seeded once per game (`--seed`), so runs repeat.
#pragma once

#include <cstdint>

namespace engine {

// Seedable generator with the same sequence on every platform (PCG32).
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { setSeed(seed); }
    void setSeed(std::uint64_t seed);
    std::uint32_t nextU32();
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    float range(float min, float max);
    float value01();

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

Random& random();

}  // namespace engine
