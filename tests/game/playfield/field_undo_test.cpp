// Undo on the play field: the history on its own, then the undo button against the real
// field (double tap, panel drop, clear), and the tried-pair memory a failed drop feeds.

#include "game/playfield/field_undo.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/playfield/tried_pair_mark.h"
#include "game/progress/tried_pair_memory.h"
#include "game/ui/common/undo_button.h"
#include "playfield_fixture.h"

namespace Varnel {
namespace {

using testing::PlayfieldFixture;

FieldUndo::Removal One(const std::string& id) {
    return {{id, {1.0f, 2.0f}}};
}

TEST(FieldUndoTest, KeepsTheNewestRemovalsUpToItsCapacity) {
    FieldUndo history(3);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.TakeLast());
    history.Remember({});  // clearing an empty field
    EXPECT_FALSE(history.CanUndo());

    for (const char* id : {"a", "b", "c", "d"}) {
        history.Remember(One(id));
    }
    EXPECT_EQ(history.Count(), 3u);
    for (const char* id : {"d", "c", "b"}) {
        const auto removal = history.TakeLast();
        ASSERT_TRUE(removal);
        EXPECT_EQ(removal->front().id, id);
    }
    EXPECT_FALSE(history.TakeLast()) << "the oldest went past the capacity";
}

class FieldUndoButtonTest : public PlayfieldFixture {
  protected:
    void SetUp() override {
        PlayfieldFixture::SetUp();
        tried = Main("TriedPairMemory")->AddComponent<TriedPairMemory>();
        tried->SetData("");
        undo = UndoButton::Create(*Main("Screen"), {0, 1}, {0, 0});
    }

    const TriedPairMark& Mark() const {
        return *controller->gameObject()->GetComponent<TriedPairMark>();
    }

    void DoubleTap(const ElementObject* piece) {
        Tap(piece);
        Press(Grip(piece));
        Release(Grip(piece));
    }
    std::vector<std::pair<std::string, engine::Vec2>> Field() const {
        std::vector<std::pair<std::string, engine::Vec2>> field;
        for (const ElementObject* piece : controller->Pieces()) {
            field.emplace_back(piece->Id(), piece->transform().Position().XY());
        }
        std::sort(field.begin(), field.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return field;
    }

    // Same pieces at the same spots (a tap may nudge a piece by a rounding error).
    static void ExpectSameField(const std::vector<std::pair<std::string, engine::Vec2>>& actual,
                                const std::vector<std::pair<std::string, engine::Vec2>>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].first, expected[i].first);
            EXPECT_NEAR(actual[i].second.x, expected[i].second.x, 1e-4f);
            EXPECT_NEAR(actual[i].second.y, expected[i].second.y, 1e-4f);
        }
    }

    TriedPairMemory* tried = nullptr;
    UndoButton* undo = nullptr;
};

TEST_F(FieldUndoButtonTest, BringsBackWhatAClearAndADoubleTapTookInReverseOrder) {
    Spawn(pairs.first, {-2.0f, 2.0f});
    ElementObject* tapped = Spawn(pairs.second, {2.0f, -1.0f});
    Spawn(pairs.failSecond, {0.0f, 4.0f});
    const auto before = Field();
    const std::string recordBefore = Korvane::ToSaveText(user->GetData());
    EXPECT_FALSE(undo->GetButton()->interactable) << "nothing to undo yet";

    DoubleTap(tapped);
    ASSERT_EQ(PieceCount(), 2u);
    const auto afterTap = Field();
    controller->ClearAllByPlayer();
    ASSERT_EQ(PieceCount(), 0u);
    EXPECT_TRUE(undo->GetButton()->interactable);

    undo->GetButton()->Click();
    ExpectSameField(Field(), afterTap);
    undo->GetButton()->Click();
    ExpectSameField(Field(), before);
    EXPECT_FALSE(undo->GetButton()->interactable);
    EXPECT_FALSE(undo->Undo());
    EXPECT_EQ(Korvane::ToSaveText(user->GetData()), recordBefore);
}

TEST_F(FieldUndoButtonTest, APieceDroppedOnThePanelComesBackOnTheField) {
    ElementObject* piece = Spawn(pairs.first, {-2.0f, 2.0f});
    Drag(piece, Utilities::ScreenToWorld({540, PANEL.y + 200.0f}));
    ASSERT_EQ(PieceCount(), 0u);
    ASSERT_TRUE(undo->Undo());
    const std::vector<ElementObject*> back = controller->Pieces();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.front()->Id(), pairs.first);
    EXPECT_FALSE(
        DotAnimationController::I()->IsInvalidPos(back.front()->transform().Position().XY()));
}

TEST_F(FieldUndoButtonTest, AHiddenScreenForgetsItsHistoryAndStopsListening) {
    controller->DeleteElement(Spawn(pairs.first, {-2.0f, 2.0f}));
    undo->gameObject()->SetActive(false);
    controller->DeleteElement(Spawn(pairs.first, {-2.0f, 2.0f}));
    undo->gameObject()->SetActive(true);
    EXPECT_FALSE(undo->History().CanUndo());
    // The game's own clear (a new attempt, leaving a mode) is no player's clear, and what
    // came before it is gone for good.
    controller->DeleteElement(Spawn(pairs.first, {-2.0f, 2.0f}));
    Spawn(pairs.first, {-2.0f, 2.0f});
    controller->ClearAll();
    EXPECT_FALSE(undo->History().CanUndo());
    EXPECT_FALSE(undo->GetButton()->interactable);
}

TEST_F(FieldUndoButtonTest, AFailedDropIsRememberedAndTagsThePairOnTheNextDrag) {
    ElementObject* target = Spawn(pairs.failSecond, {1.0f, 0.0f});
    ElementObject* held = Spawn(pairs.failFirst, {-3.0f, 4.0f});
    const engine::Vec2 home = Grip(held);
    // Held over the target before any try: no tag.
    Press(home);
    MoveTo(Grip(target));
    MoveTo(Grip(target));
    EXPECT_EQ(Mark().TaggedPiece(), nullptr);
    Release(Grip(target));
    EXPECT_TRUE(tried->WasTried(EGameMode::Endless, pairs.failSecond, pairs.failFirst));
    Seconds(1.0);  // both pieces done shaking, the dropped one eased clear

    // The next time the pair meets, the target shows the tag before the drop.
    ElementObject* again = controller->SpawnAndDragElement(pairs.failFirst, {-3.0f, 4.0f});
    ASSERT_NE(again, nullptr);
    MoveTo(Grip(target));
    MoveTo(Grip(target));
    EXPECT_EQ(Mark().TaggedPiece(), target);
    Release(Grip(target));
    EXPECT_EQ(Mark().TaggedPiece(), nullptr);

    // A pair that combines is never tagged.
    EXPECT_FALSE(tried->WasTried(EGameMode::Endless, pairs.first, pairs.second));
}

}  // namespace
}  // namespace Varnel
