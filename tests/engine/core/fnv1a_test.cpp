#include "engine/core/fnv1a.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The published FNV-1a vectors: saved checksums and keys depend on these exact values.
TEST(Fnv1aTest, MatchesThePublishedValuesAndContinuesAHash) {
    EXPECT_EQ(Fnv1a32(""), FNV1A_32_BASIS);
    EXPECT_EQ(Fnv1a32("a"), 0xe40c292cu);
    EXPECT_EQ(Fnv1a32("foobar"), 0xbf9cf968u);
    EXPECT_EQ(Fnv1a64(""), FNV1A_64_BASIS);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ull);
    // A byte above 0x7F counts as itself, not as a negative char.
    EXPECT_EQ(Fnv1a64("\xFF"), 0xaf64724c8602eb6eull);
    EXPECT_EQ(Fnv1a64("bar", Fnv1a64("foo")), Fnv1a64("foobar"));
    EXPECT_EQ(Fnv1a32("bar", Fnv1a32("foo")), Fnv1a32("foobar"));
}

}  // namespace
}  // namespace engine
