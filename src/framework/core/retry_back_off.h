#pragma once

#include <algorithm>
#include <cmath>

// Loads from outside services retry after 2^min(cap, n) seconds, n being the number of
// failures in a row: 2, 4, 8, 16, 32, 64, 64... with the usual cap of 6.
inline float RetryDelaySeconds(int failuresInARow, int cap = 6) {
    return static_cast<float>(std::pow(2.0, std::min(cap, failuresInARow)));
}
