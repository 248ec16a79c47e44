// The play field's circle query against a walk over every collider: same colliders, same
// (enabling) order, same cut at the result limit, on a grid or off it.
#include "game/playfield/physics_2d.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace Varnel {
namespace {

class OverlapCircleTest : public ::testing::Test {
  protected:
    BoxCollider2D* Place(engine::Vec2 at, int layer = PhysicsLayer::ELEMENT) {
        engine::GameObject* go = rt.CreateGameObject("Box");
        go->SetLayer(layer);
        go->transform().SetPosition({at.x, at.y, 0.0f});
        return go->AddComponent<BoxCollider2D>();
    }
    // The answer of a plain walk, the reference of the grid.
    static std::vector<BoxCollider2D*> Walk(engine::Vec2 center, float radius,
                                            const ContactFilter2D& filter, int maxResults) {
        std::vector<BoxCollider2D*> found;
        for (BoxCollider2D* collider : Physics2D::AllColliders()) {
            if (static_cast<int>(found.size()) >= maxResults) {
                break;
            }
            if (filter.Accepts(*collider->gameObject()) &&
                (collider->Position() - center).SqrLength() <= radius * radius) {
                found.push_back(collider);
            }
        }
        return found;
    }

    engine::Runtime rt;
};

TEST_F(OverlapCircleTest, MatchesAWalkOverEveryColliderInOrderAndAtTheLimit) {
    engine::Random::Seed(11);
    std::vector<BoxCollider2D*> boxes;
    for (int i = 0; i < 400; ++i) {
        const int layer = i % 7 == 0 ? PhysicsLayer::SPAWN_AREA : PhysicsLayer::ELEMENT;
        boxes.push_back(
            Place({engine::Random::Range(-6.0f, 6.0f), engine::Random::Range(-8.0f, 8.0f)}, layer));
    }
    // Some go and come back, so enabling order differs from creation order.
    for (int i = 0; i < 400; i += 5) {
        boxes[static_cast<size_t>(i)]->SetEnabled(false);
    }
    for (int i = 0; i < 400; i += 10) {
        boxes[static_cast<size_t>(i)]->SetEnabled(true);
    }
    rt.Frame(0.02);
    std::vector<BoxCollider2D*> results;
    const ContactFilter2D pieces = ContactFilter2D::Only(PhysicsLayer::ELEMENT);
    for (int query = 0; query < 300; ++query) {
        const engine::Vec2 center{engine::Random::Range(-7.0f, 7.0f),
                                  engine::Random::Range(-9.0f, 9.0f)};
        const float radius = query % 3 == 0 ? 1.0f : (query % 3 == 1 ? 1.9f : 20.0f);
        const int limit = query % 2 == 0 ? 3 : 50;
        const ContactFilter2D filter = query % 4 == 0 ? ContactFilter2D{} : pieces;
        const int count = Physics2D::OverlapCircle(center, radius, filter, results, limit);
        ASSERT_EQ(results, Walk(center, radius, filter, limit)) << "query " << query;
        ASSERT_EQ(count, static_cast<int>(results.size()));
    }
}

// Pieces wobble and get dragged between the queries of a frame: moves up to a unit keep
// every answer that of the walk, however many there are.
TEST_F(OverlapCircleTest, SmallMovesWithinAFrameKeepTheAnswerExact) {
    engine::Random::Seed(12);
    std::vector<BoxCollider2D*> boxes;
    for (int i = 0; i < 300; ++i) {
        boxes.push_back(
            Place({engine::Random::Range(-5.0f, 5.0f), engine::Random::Range(-5.0f, 5.0f)}));
    }
    rt.Frame(0.02);
    std::vector<BoxCollider2D*> results;
    const ContactFilter2D pieces = ContactFilter2D::Only(PhysicsLayer::ELEMENT);
    std::vector<engine::Vec2> start;
    for (BoxCollider2D* box : boxes) {
        start.push_back(box->Position());
    }
    for (int query = 0; query < 200; ++query) {
        const size_t moved = static_cast<size_t>(engine::Random::Range(0, 300));
        // Within half a unit of where it started, so within a unit of any snapshot.
        const engine::Vec2 step{engine::Random::Range(-0.35f, 0.35f),
                                engine::Random::Range(-0.35f, 0.35f)};
        const engine::Vec2 to = start[moved] + step;
        boxes[moved]->transform().SetPosition({to.x, to.y, 0.0f});
        const engine::Vec2 center{engine::Random::Range(-5.0f, 5.0f),
                                  engine::Random::Range(-5.0f, 5.0f)};
        const int limit = query % 2 == 0 ? 3 : 50;
        Physics2D::OverlapCircle(center, 1.9f, pieces, results, limit);
        ASSERT_EQ(results, Walk(center, 1.9f, pieces, limit)) << "query " << query;
    }
}

TEST_F(OverlapCircleTest, ColliderChangesWithinAFrameAreSeenAsThePlayFieldNeedsThem) {
    BoxCollider2D* box = Place({0.0f, 0.0f});
    std::vector<BoxCollider2D*> results;
    const ContactFilter2D any;
    rt.Frame(0.02);
    ASSERT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f, any, results, 10), 1);

    // A nudge (a drag step) and a jump across the field are seen at once...
    box->transform().SetPosition({0.0f, 1.3f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 2.0f}, 1.0f, any, results, 10), 1);
    box->transform().SetPosition({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 1.0f, any, results, 10), 1);
    // ...until boxes have moved between queries many times in one frame: then a nudge
    // still is, a jump from the next frame on.
    for (int i = 0; i < 10; ++i) {
        box->transform().SetPosition({5.0f, 0.01f * static_cast<float>(i), 0.0f});
        EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 1.0f, any, results, 10), 1);
    }
    box->transform().SetPosition({5.0f, 0.9f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 1.5f}, 1.0f, any, results, 10), 1);
    box->transform().SetPosition({-5.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapCircle({-5.0f, 0.0f}, 1.0f, any, results, 10), 0);
    rt.Frame(0.02);
    EXPECT_EQ(Physics2D::OverlapCircle({-5.0f, 0.0f}, 1.0f, any, results, 10), 1);

    // So are a new parent that carries the box elsewhere and a new layer.
    const ContactFilter2D pieces = ContactFilter2D::Only(PhysicsLayer::ELEMENT);
    engine::GameObject* holder = rt.CreateGameObject("Holder");
    holder->transform().SetPosition({10.0f, 0.0f, 0.0f});
    box->gameObject()->SetParent(holder, false);  // (-5, 0) from the holder
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 1.0f, pieces, results, 10), 1);
    box->gameObject()->SetLayer(PhysicsLayer::SPAWN_AREA);
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 1.0f, pieces, results, 10), 0);

    // Boxes that come and go are seen at once.
    BoxCollider2D* newcomer = Place({0.5f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f, any, results, 10), 1);
    EXPECT_EQ(results.front(), newcomer);
    newcomer->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f, any, results, 10), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 1.0f, any, results, 0), 0) << "no room";
}

}  // namespace
}  // namespace Varnel
