/*
 * Checks the life of a pooled copy: built by the template's factory, queued idle under its pool,
 * handed out active, then returned, recycled or destroyed. A request takes the idle queue first;
 * when that is empty, an expanding pool builds one more copy and a fixed pool takes back its
 * oldest handed-out one. The tests follow this through the idle count, the ordered list of active
 * copies and the template's built counter.
 */
#include "framework/pool/pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "pool_fixture.h"

using namespace Korvane;
using namespace pool_test;

namespace {

class PoolTest : public ::testing::Test {
  protected:
    // The pool is filled at once, so a test starts with size idle copies and with piece.built
    // equal to size.
    Pool* MakePool(int size, bool autoExpand) {
        return Pool::CreatePool(true, autoExpand, size, piece.tmpl);
    }

    CountingTemplate piece{"Piece"};
    engine::Runtime rt;
};

}  // namespace

TEST_F(PoolTest, CreatePoolNamesItAfterTheTemplateAndFillsWhenAsked) {
    Pool* filled = MakePool(3, true);
    EXPECT_EQ(filled->gameObject()->name(), "Pool_Piece");
    EXPECT_EQ(filled->IdleCount(), 3u);
    EXPECT_EQ(filled->gameObject()->ChildCount(), 3u);
    for (const auto& child : filled->gameObject()->Children()) {
        EXPECT_FALSE(child->activeSelf());
        EXPECT_EQ(child->GetComponent<Piece>()->pool(), filled);
    }

    Pool* empty = Pool::CreatePool(false, true, 3, piece.tmpl);
    EXPECT_EQ(empty->IdleCount(), 0u);
    empty->InitializePool();
    empty->InitializePool();
    // InitializePool does not top up to the size: two calls with size 3 give 3 + 3 = 6.
    EXPECT_EQ(empty->IdleCount(), 6u) << "each initialisation adds a full set";
}

TEST_F(PoolTest, AuthoredPoolFillsOnWakeOnlyWhenAsked) {
    engine::GameObject* a = rt.CreateGameObject("a");
    Pool* eager = a->AddComponent<Pool>(PoolSettings{true, true, 2, piece.tmpl});
    engine::GameObject* b = rt.CreateGameObject("b");
    Pool* lazy = b->AddComponent<Pool>(PoolSettings{false, true, 2, piece.tmpl});
    EXPECT_EQ(eager->IdleCount(), 2u);
    EXPECT_EQ(lazy->IdleCount(), 0u);
}

TEST_F(PoolTest, PoolWithoutTemplateBuildsNothing) {
    // A null factory leaves nothing to build from, so even an expanding pool of size 4 stays empty
    // and a request gives null.
    Pool* pool = Pool::CreatePool(true, true, 4, ObjectTemplate{"Nothing", nullptr});
    EXPECT_EQ(pool->IdleCount(), 0u);
    engine::Log::StartCapture();
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    engine::Log::StopCapture();
}

TEST_F(PoolTest, TemplateRootWithoutPooledObjectGetsOne) {
    // This factory returns a plain object, so the pool has to add the PooledObject itself, log
    // that it did, and bind it like any other copy.
    const ObjectTemplate bare{"Bare", [](engine::GameObject* parent) {
                                  return engine::Runtime::Current()->CreateGameObject("bare",
                                                                                      parent);
                              }};
    engine::Log::StartCapture();
    Pool* pool = Pool::CreatePool(true, true, 1, bare);
    const std::string log = engine::Log::StopCapture();
    ASSERT_EQ(pool->IdleCount(), 1u);
    EXPECT_NE(log.find("no PooledObject"), std::string::npos);
    EXPECT_EQ(pool->GetPooledObject()->pool(), pool);
}

TEST_F(PoolTest, HandsOutIdleCopiesFirstInFirstOut) {
    Pool* pool = MakePool(2, true);
    PooledObject* first = pool->GetPooledObject();
    PooledObject* second = pool->GetPooledObject();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(pool->IdleCount(), 0u);

    // Returning in the reverse of hand-out order tells a queue from a stack: a stack would give
    // first back before second.
    pool->ReturnToPool(second);
    pool->ReturnToPool(first);
    EXPECT_EQ(pool->GetPooledObject(), second);
    EXPECT_EQ(pool->GetPooledObject(), first);
    EXPECT_EQ(piece.built, 2) << "no copy was built while idle ones were left";
}

TEST_F(PoolTest, EmptyQueueGrowsByOneCopyPerRequest) {
    Pool* pool = MakePool(1, true);
    PooledObject* first = pool->GetPooledObject();
    PooledObject* grown = pool->GetPooledObject();
    ASSERT_NE(grown, nullptr);
    // One copy from the initial fill plus one for the request that found the queue empty.
    EXPECT_EQ(piece.built, 2);
    EXPECT_TRUE(grown->gameObject()->activeSelf());
    EXPECT_EQ(grown->gameObject()->Parent(), pool->gameObject());
    EXPECT_EQ(grown->pool(), pool);
    EXPECT_EQ(pool->ActiveObjects(), (std::vector<PooledObject*>{first, grown}));
}

TEST_F(PoolTest, FixedPoolRecyclesItsOldestCopyAsItIs) {
    Pool* pool = MakePool(2, false);
    PooledObject* oldest = pool->GetPooledObject();
    PooledObject* newer = pool->GetPooledObject();
    // The score and the new parent mark the copy, so that any reset or move made by recycling
    // would show below.
    AsPiece(oldest)->score = 7;
    engine::GameObject* field = rt.CreateGameObject("field");
    oldest->gameObject()->SetParent(field);

    PooledObject* again = pool->GetPooledObject();
    EXPECT_EQ(again, oldest);
    EXPECT_EQ(piece.built, 2);
    // The list goes from {oldest, newer} to {newer, oldest}, so a further request would recycle
    // newer.
    EXPECT_EQ(pool->ActiveObjects(), (std::vector<PooledObject*>{newer, oldest}))
        << "the recycled copy moves to the end of the handed-out list";
    EXPECT_TRUE(oldest->gameObject()->activeSelf());
    EXPECT_EQ(oldest->gameObject()->Parent(), field);
    EXPECT_EQ(AsPiece(oldest)->score, 7);
}

TEST_F(PoolTest, FixedPoolWithNothingToGiveReturnsNone) {
    // Never filled and not allowed to grow, the pool has neither an idle copy nor an active one to
    // recycle, whatever its size says.
    Pool* pool = Pool::CreatePool(false, false, 2, piece.tmpl);
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    EXPECT_EQ(pool->ActiveCount(), 0u);
}

TEST_F(PoolTest, ReturnedCopyGoesIdleUnderThePoolAndKeepsItsWorldPlace) {
    Pool* pool = MakePool(1, true);
    engine::GameObject* field = rt.CreateGameObject("field");
    field->transform().SetLocalPosition({10.0f, 0.0f});
    PooledObject* copy = pool->GetPooledObject();
    copy->gameObject()->SetParent(field, false);
    copy->gameObject()->transform().SetLocalPosition({1.0f, 2.0f});
    AsPiece(copy)->score = 3;

    copy->ReturnToPool();
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(copy->gameObject()->Parent(), pool->gameObject());
    // World position is the field's (10, 0) plus the local (1, 2), giving (11, 2); going back
    // under the pool must not shift it.
    EXPECT_EQ(copy->gameObject()->transform().Position(), (engine::Vec3{11.0f, 2.0f}));
    EXPECT_EQ(pool->ActiveCount(), 0u);

    PooledObject* back = pool->GetPooledObject();
    EXPECT_EQ(back, copy);
    EXPECT_EQ(back->gameObject()->Parent(), pool->gameObject()) << "the caller places it";
    EXPECT_EQ(AsPiece(back)->score, 3) << "the caller initialises it";
}

TEST_F(PoolTest, ReturningToAnotherPoolChangesNeither) {
    CountingTemplate other{"Other"};
    Pool* mine = MakePool(1, true);
    Pool* theirs = Pool::CreatePool(true, true, 1, other.tmpl);
    PooledObject* copy = mine->GetPooledObject();

    // A pool takes back only copies it handed out; otherwise this one could end up queued in
    // theirs while mine still lists it as active.
    theirs->ReturnToPool(copy);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(mine->ActiveObjects(), (std::vector<PooledObject*>{copy}));
    EXPECT_EQ(mine->IdleCount(), 0u);
    EXPECT_EQ(theirs->ActiveCount(), 0u);
    EXPECT_EQ(theirs->IdleCount(), 1u);
}

TEST_F(PoolTest, SecondReturnOfTheSameCopyIsIgnored) {
    Pool* pool = MakePool(1, true);
    PooledObject* copy = pool->GetPooledObject();
    pool->ReturnToPool(copy);
    pool->ReturnToPool(copy);
    EXPECT_EQ(pool->IdleCount(), 1u);
    PooledObject* a = pool->GetPooledObject();
    PooledObject* b = pool->GetPooledObject();
    // Had the second return queued the copy again, both requests would get it. With one idle
    // entry, the second request makes the pool grow instead.
    EXPECT_NE(a, b) << "one copy must never go to two users";
}

TEST_F(PoolTest, ReturnAllToPoolReturnsEveryHandedOutCopy) {
    Pool* pool = MakePool(3, true);
    std::vector<PooledObject*> out{pool->GetPooledObject(), pool->GetPooledObject(),
                                   pool->GetPooledObject()};
    pool->ReturnAllToPool();
    EXPECT_EQ(pool->ActiveCount(), 0u);
    EXPECT_EQ(pool->IdleCount(), 3u);
    // The copies come back in the order they were handed out, so the next three requests repeat
    // the same sequence.
    for (PooledObject* copy : out) {
        EXPECT_EQ(pool->GetPooledObject(), copy) << "queued back in hand-out order";
    }
}

TEST_F(PoolTest, DestroyedCopyLeavesTheHandedOutList) {
    Pool* pool = MakePool(2, true);
    PooledObject* doomed = pool->GetPooledObject();
    PooledObject* kept = pool->GetPooledObject();
    rt.Destroy(doomed->gameObject());
    // The frame lets the destruction take effect before the active list is read.
    rt.Frame(kDt);
    EXPECT_EQ(pool->ActiveObjects(), (std::vector<PooledObject*>{kept}));
    EXPECT_EQ(pool->ActiveCount(), 1u);
}

TEST_F(PoolTest, CopyWhosePoolIsGoneIsDestroyedOnReturn) {
    Pool* pool = MakePool(1, true);
    PooledObject* copy = pool->GetPooledObject();
    // Moved out from under the pool, because destroying a parent takes its children with it and
    // the copy has to outlive its pool here.
    copy->gameObject()->SetParent(rt.CreateGameObject("field"));
    // The handle turns false once the copy is destroyed, so it can be tested afterwards, where the
    // raw pointer would dangle.
    engine::Handle<PooledObject> handle(copy);
    rt.Destroy(pool->gameObject());
    rt.Frame(kDt);
    ASSERT_TRUE(handle);

    handle->ReturnToPool();
    rt.Frame(kDt);
    EXPECT_FALSE(handle);
}

TEST_F(PoolTest, CopyBindsToItsFirstPoolOnly) {
    Pool* first = MakePool(1, true);
    Pool* second = MakePool(1, true);
    PooledObject* copy = first->GetPooledObject();
    // The copy was bound to first when it was built, so this later call has no effect and returns
    // keep going to the pool that lists it.
    copy->SetPool(second);
    EXPECT_EQ(copy->pool(), first);
}
