/*
 * Checks small helpers for angles, lists, dictionaries, colours and scene objects, mostly by
 * calling them on literal input and comparing results. Edge cases such as zero vectors, empty or
 * null lists and missing keys are pinned down next to the normal ones. Only the last test needs a
 * Runtime, because layers and scale belong to game objects.
 */
#include "framework/core/extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/runtime.h"
#include "tsl/ordered_map.h"

using namespace Korvane;
using engine::Vec2;

TEST(MathUtils, AngleBetween2DIsClockwiseFromAToB) {
    struct Case {
        Vec2 a, b;
        float degrees;
    };
    // Going from (1,0) to (0,1) is a quarter turn counter-clockwise, which counted clockwise is
    // 360 - 90 = 270. A zero vector on either side gives 0.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 270.0f},  {{1, 0}, {0, -1}, 90.0f},  {{1, 0}, {1, 0}, 0.0f},
        {{1, 0}, {-1, 0}, 180.0f}, {{0, 0}, {3, 4}, 0.0f},    {{2, 2}, {0, 0}, 0.0f},
        {{0, 1}, {1, 0}, 90.0f},   {{1, 1}, {-1, 1}, 270.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MathUtils::AngleBetween2D(c.a, c.b), c.degrees, 1e-3)
            << "(" << c.a.x << "," << c.a.y << ") -> (" << c.b.x << "," << c.b.y << ")";
    }
}

TEST(IListExtension, RandomItemOfEmptyListFailsWithItsMessage) {
    const std::vector<int> empty;
    try {
        IListExtension::RandomItem(empty);
        FAIL() << "expected an error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    const std::vector<int> one{7};
    EXPECT_EQ(IListExtension::RandomItem(one), 7);
    // A null pointer to a list counts as empty, just like a list without items.
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(missing));
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(empty));
    EXPECT_FALSE(IListExtension::IsNullOrEmpty(one));
}

TEST(IListExtension, RandomItemReachesEveryIndex) {
    // The fixed seed makes the draws repeatable. With 400 draws over four items, a missing index
    // points to a wrong range and not to bad luck.
    engine::Random::Seed(3);
    const std::vector<int> items{0, 1, 2, 3};
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) {
        ++seen[IListExtension::RandomItem(items)];
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(DictionaryExtension, TryGetIndexByKeyFollowsEnumerationOrder) {
    tsl::ordered_map<std::string, int> dict;
    int index = -1;
    EXPECT_FALSE(DictionaryExtension::TryGetIndexByKey(dict, std::string("B"), index));
    // A miss still overwrites the index, with the number of entries searched: 0 for the empty map
    // here, and 3 for "Z" below.
    EXPECT_EQ(index, 0);
    dict["C"] = 1;
    dict["B"] = 2;
    dict["E"] = 3;
    EXPECT_TRUE(DictionaryExtension::TryGetIndexByKey(dict, std::string("B"), index));
    // The map keeps insertion order, so C, B, E have indices 0, 1, 2; sorted keys would have put B
    // at 0.
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(DictionaryExtension::TryGetIndexByKey(dict, std::string("Z"), index));
    EXPECT_EQ(index, 3);
}

TEST(Extensions, LayerRecursionColourAndScale) {
    engine::Runtime rt;
    engine::GameObject* root = rt.CreateGameObject("root");
    engine::GameObject* a = rt.CreateGameObject("a", root);
    engine::GameObject* b = rt.CreateGameObject("b", a);
    SetLayerRecursively(root, 5);
    EXPECT_EQ(root->layer(), 5);
    // b is a grandchild of root, so this proves the walk goes deeper than direct children.
    EXPECT_EQ(b->layer(), 5);

    const engine::Color c = ColorExtension::WithAlpha(engine::Color{10, 20, 30, 255}, 0.4f);
    // Alpha becomes 0.4 * 255 = 102, and the other channels stay as they were.
    EXPECT_EQ(c, (engine::Color{10, 20, 30, 102}));
    TranformExtension::SetLocalScale(a->transform(), 0.5f);
    EXPECT_EQ(a->transform().LocalScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
}
