#include "engine/core/Random.h"

#include <cmath>
#include <utility>

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // lerp, not min + (max - min) * t: that rounds past max at t = 1 for ranges such as [3.3, 7.9].
    return std::lerp(minInclusive, maxInclusive, Value());
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so both ends are reachable.
    uint32_t bits = Generator()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace engine
