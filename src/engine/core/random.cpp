/*
 * Draws its numbers from one shared generator, created on first use with a seed from
 * std::random_device and restarted by Seed.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, hence the - 1: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
