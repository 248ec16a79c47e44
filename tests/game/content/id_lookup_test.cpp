/*
 * Checks that a lookup built over a list of ids gives each id's index in that list, and -1 for a
 * near miss or before it is built.
 */
#include "game/content/id_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Varnel {
namespace {

TEST(IdLookupTest, FindsEveryBuiltIdAndNothingElse) {
    std::vector<std::string> ids;
    for (int i = 0; i < 3000; ++i) {  // enough for many shared slots
        ids.push_back("E" + std::to_string(i));
    }
    // The empty id is an ordinary entry, found at index 3000.
    ids.push_back("");
    IdLookup lookup;
    lookup.Build(ids);
    for (size_t i = 0; i < ids.size(); ++i) {
        ASSERT_EQ(lookup.Find(ids[i], ids), static_cast<int>(i)) << ids[i];
    }
    for (const char* absent : {"E3000", "e1", "E01", "E1 ", "B"}) {
        EXPECT_EQ(lookup.Find(absent, ids), -1) << absent;
    }
    EXPECT_EQ(IdLookup{}.Find("B", ids), -1) << "never built";
}

}  // namespace
}  // namespace Varnel
