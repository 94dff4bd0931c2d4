#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one generator behind every random draw. The game never seeds it; tests and `--seed` do.
struct Random {
    // Integer draw in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float draw in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float draw in [0, 1].
    static float Value();
    static void InitState(uint32_t seed);
    static std::mt19937& Generator();
};

}  // namespace engine
