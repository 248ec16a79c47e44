#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a: a byte-wise hash that is the same on every build and platform (std::hash is
// not), for what is saved or compared across runs. A hash may be continued: pass the
// result of one call as `hash` of the next.
inline constexpr std::uint32_t FNV1A_32_BASIS = 2166136261u;
inline constexpr std::uint64_t FNV1A_64_BASIS = 0xcbf29ce484222325ull;

constexpr std::uint32_t Fnv1a32(std::string_view bytes, std::uint32_t hash = FNV1A_32_BASIS) {
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    }
    return hash;
}

constexpr std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash = FNV1A_64_BASIS) {
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
    }
    return hash;
}

}  // namespace engine
