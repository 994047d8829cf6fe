// PCG32: the same sequence on every platform.
#include "engine/random.h"

namespace engine {

// The increment is forced odd, which the generator needs for its full period. The seed also goes
// into the state between two steps, so seeds that differ only in their top bit, lost in the shift,
// still start apart.
void Random::setSeed(std::uint64_t seed) {
    state_ = 0;
    increment_ = (seed << 1u) | 1u;
    nextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    nextU32();
}

std::uint32_t Random::nextU32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by rot. At rot 0 a plain shift by 32 would be undefined; the mask makes it 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the difference of two ints can overflow an int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    std::uint32_t draw;
    // For span 10, limit is 6: draws 0 to 5 are dropped and the 4294967290 left divide evenly by
    // 10.
    do {
        draw = nextU32();
    } while (draw < limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

// 24 bits fit a float exactly, so the result stays below 1.
float Random::value01() { return static_cast<float>(nextU32() >> 8) / static_cast<float>(1u << 24); }

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Dividing by 2^24 - 1 lets the top draw reach max; the clamp below catches rounding past it.
    float v = min + (max - min) * (static_cast<float>(nextU32() >> 8) / static_cast<float>((1u << 24) - 1));
    return v > max ? max : v;
}

}  // namespace engine
