/*
 * Checks that the manager keeps one pool per template, whether it builds that pool on the first
 * request or Init finds it already placed in the scene. Init runs as a routine spread over frames,
 * so its tests step the runtime and look at idle counts in between. Pool identity is checked by
 * comparing pointers, and growth by each template's built counter.
 */
#include "framework/pool/pool_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "framework/pool/pool.h"
#include "pool_fixture.h"

using namespace Korvane;
using namespace pool_test;

namespace {

class PoolManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        managerObject = rt.CreateGameObject("PoolManager");
        manager = managerObject->AddComponent<PoolManager>();
    }

    // A pool placed in the scene under the manager, as start-up finds it.
    Pool* AuthorPool(const ObjectTemplate& tmpl, int size) {
        engine::GameObject* go = rt.CreateGameObject("Authored_" + tmpl.key, managerObject);
        // The leading false turns off filling on wake, so idle copies seen later in an authored
        // pool come from Init.
        return go->AddComponent<Pool>(PoolSettings{false, true, size, tmpl});
    }

    // The templates are declared before the runtime and so outlive it: members are destroyed in
    // reverse order, and each factory points back into its CountingTemplate.
    CountingTemplate piece{"Piece"};
    CountingTemplate dot{"Dot"};
    engine::Runtime rt;
    engine::GameObject* managerObject = nullptr;
    PoolManager* manager = nullptr;
};

}  // namespace

TEST_F(PoolManagerTest, FirstRequestMakesAOneCopyPoolUnderTheManager) {
    Pool* pool = manager->GetPool(piece.tmpl);
    EXPECT_EQ(pool->gameObject()->name(), "Pool_Piece");
    EXPECT_EQ(pool->gameObject()->Parent(), managerObject);
    EXPECT_EQ(pool->IdleCount(), 1u);

    PooledObject* first = pool->GetPooledObject();
    EXPECT_EQ(piece.built, 1) << "the first request gets the idle copy";
    EXPECT_EQ(manager->GetPool(piece.tmpl), pool);
    PooledObject* second = manager->GetPool(piece.tmpl)->GetPooledObject();
    EXPECT_NE(second, first);
    EXPECT_EQ(piece.built, 2);
}

TEST_F(PoolManagerTest, InitPreparesAuthoredPoolsOnePerFrame) {
    Pool* pieces = AuthorPool(piece.tmpl, 3);
    Pool* dots = AuthorPool(dot.tmpl, 2);
    AuthorPool(dot.tmpl, 4)->gameObject()->SetActive(false);  // inactive: not found

    // The routine runs up to its first wait inside StartRoutine, so the first pool is full before
    // any frame has passed, and the second one needs a frame.
    manager->StartRoutine(manager->Init());
    EXPECT_EQ(pieces->IdleCount(), 3u);
    EXPECT_EQ(dots->IdleCount(), 0u) << "one pool per frame";
    rt.Frame(kDt);
    EXPECT_EQ(dots->IdleCount(), 2u);
    EXPECT_EQ(manager->GetPool(piece.tmpl), pieces);
    EXPECT_EQ(manager->GetPool(dot.tmpl), dots);
}

TEST_F(PoolManagerTest, InitSkipsASecondPoolForTheSameTemplate) {
    Pool* first = AuthorPool(piece.tmpl, 1);
    Pool* duplicate = AuthorPool(piece.tmpl, 1);
    Pool* dots = AuthorPool(dot.tmpl, 1);

    engine::Log::StartCapture();
    manager->StartRoutine(manager->Init());
    // Three frames cover all three authored pools at one per frame, with the duplicate in the
    // middle.
    rt.Advance(3, kDt);
    const std::string log = engine::Log::StopCapture();

    EXPECT_NE(log.find("duplicate key"), std::string::npos);
    EXPECT_EQ(manager->GetPool(piece.tmpl), first);
    EXPECT_EQ(duplicate->IdleCount(), 0u);
    EXPECT_EQ(dots->IdleCount(), 1u) << "the pools after the duplicate still get ready";
}

TEST_F(PoolManagerTest, ReturnToPoolTakesATemplateAndReturnsOnlyItsCopies) {
    PooledObject* p1 = manager->GetPool(piece.tmpl)->GetPooledObject();
    PooledObject* p2 = manager->GetPool(piece.tmpl)->GetPooledObject();
    PooledObject* d1 = manager->GetPool(dot.tmpl)->GetPooledObject();

    manager->ReturnToPool(piece.tmpl);
    EXPECT_FALSE(p1->gameObject()->activeSelf());
    EXPECT_FALSE(p2->gameObject()->activeSelf());
    EXPECT_TRUE(d1->gameObject()->activeSelf());

    manager->ReturnAllToPool();
    EXPECT_FALSE(d1->gameObject()->activeSelf());
    EXPECT_EQ(manager->GetPool(dot.tmpl)->IdleCount(), 1u);
}

TEST_F(PoolManagerTest, ReturnToPoolOfAnUnknownTemplateIsLoggedAndHarmless) {
    engine::Log::StartCapture();
    manager->ReturnToPool(piece.tmpl);
    const std::string log = engine::Log::StopCapture();
    EXPECT_NE(log.find("no pool for template 'Piece'"), std::string::npos);
    // GetPool would have made a one-copy pool here and raised built to 1, so the return has to
    // look the template up without creating anything.
    EXPECT_EQ(piece.built, 0) << "asking to return makes no pool";
}
