/*
 * Checks the popup that lists a challenge level's recipe steps and holds the level's countdown
 * while it is open. A fake level stands in for the mode: tests fill its target and steps first,
 * then open the popup, which reads them through the provider set by the fixture. The rows come
 * from a shared pool, so several tests close and reopen the popup to see that rows are reused and
 * neither doubled nor left over. Calls to the countdown are written to a log, so their order can
 * be checked as well as their number.
 */
#include "game/ui/element/hint_step_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "framework/pool/pool.h"
#include "game/modes/challenge_hints.h"
#include "game/ui/element/element_view_fixture.h"
#include "game/ui/element/step_ui.h"
#include "support/log_lines.h"

namespace Varnel {
namespace {

// A challenge level being played, as the popup sees it.
class FakeChallenge : public IChallengeHints {
  public:
    std::string TargetElementId() const override { return target; }
    std::vector<RecipeElement> GetListStep() const override { return steps; }
    // Both countdown calls go into one list, so a start that came before its pause would fail the
    // comparison.
    void PauseCountdown() override { log.push_back("pause"); }
    void StartCountdown() override { log.push_back("start"); }

    std::string target;
    std::vector<RecipeElement> steps;
    std::vector<std::string> log;
};

// The popup relies on this order: the two ingredients first and the result last.
RecipeElement Step(std::string a, std::string b, std::string result) {
    return {{std::move(a), std::move(b), std::move(result)}};
}

class HintStepPopupTest : public testing::ElementViewFixture {
  protected:
    HintStepPopupTest() {
        // The provider returns the member's address each time it is asked, so a test can change
        // `challenge` between two openings and the popup sees the new values.
        SetChallengeHints([this] { return &challenge; });
    }
    // This runs before `challenge` is destroyed and before the base class takes down the runtime
    // and its views, so nothing can reach the fake through a provider that has outlived it.
    ~HintStepPopupTest() override { SetChallengeHints({}); }

    // The level's data must be set before this call, because SetData reads it. The extra frame
    // runs before the tests look at rows and their positions.
    HintStepPopup* OpenWith(EGameMode mode) {
        auto* popup = OpenSettled<HintStepPopup>(HintStepPopup::IDENTIFIER);
        popup->SetData(mode);
        rt.Frame(DT);
        return popup;
    }

    // The rows as "first+second=result", top to bottom.
    static std::vector<std::string> Shown(const HintStepPopup& popup) {
        std::vector<std::string> rows;
        for (StepUI* row : popup.Rows()) {
            rows.push_back(row->ElementUI1()->Id() + "+" + row->ElementUI2()->Id() + "=" +
                           row->ElementUIResult()->Id());
        }
        return rows;
    }

    FakeChallenge challenge;
};

TEST_F(HintStepPopupTest, ShowsTheTargetAndOneRowPerStepInLevelOrder) {
    challenge.target = "L";
    challenge.steps = {Step("B", "C", "S"), Step("S", "D", "G"), Step("G", "C", "L")};
    HintStepPopup* popup = OpenWith(EGameMode::Challenge);
    EXPECT_EQ(popup->TargetView()->Id(), "L");
    EXPECT_EQ(popup->TargetView()->NameText(), "Lava");
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"B+C=S", "S+D=G", "G+C=L"}));
    // Stacked top to bottom without overlap.
    const auto rows = popup->Rows();
    // Canvas y grows downwards, so each row's bottom must not pass the top of the next. Rows that
    // just touch are allowed.
    for (size_t i = 1; i < rows.size(); ++i) {
        const engine::Rect above =
            rows[i - 1]->gameObject()->GetComponent<engine::RectTransform>()->CanvasRect();
        const engine::Rect below =
            rows[i]->gameObject()->GetComponent<engine::RectTransform>()->CanvasRect();
        EXPECT_LE(above.Bottom(), below.y) << "row " << i;
    }
}

TEST_F(HintStepPopupTest, AShorterListAfterALongerOneReusesThePooledRows) {
    challenge.target = "R";
    // All six steps are the same on purpose: repeated steps each get a row and are not merged.
    for (int i = 0; i < 6; ++i) {
        challenge.steps.push_back(Step("B", "E", "R"));
    }
    HintStepPopup* popup = OpenWith(EGameMode::Challenge);
    ASSERT_EQ(popup->Rows().size(), 6u);
    Tap(popup->CloseButton());
    // Gives the closing time to finish before the popup is opened again.
    Run(0.3);

    challenge.target = "L";
    challenge.steps = {Step("B", "C", "S"), Step("S", "D", "G"), Step("G", "C", "L")};
    HintStepPopup* again = OpenWith(EGameMode::Challenge);
    EXPECT_EQ(again, popup);
    EXPECT_EQ(Shown(*again), (std::vector<std::string>{"B+C=S", "S+D=G", "G+C=L"}));
    // The pool is looked up by the row template, the same key under which the popup's rows are
    // kept.
    Korvane::Pool* pool = pools->GetPool(StepUI::Template());
    EXPECT_EQ(pool->ActiveCount(), 3u);
    EXPECT_EQ(pool->IdleCount(), 3u);  // six rows made once, three waiting
    EXPECT_EQ(again->List()->ScrollPosition(), 0.0f);
}

TEST_F(HintStepPopupTest, ASecondSetDataDoesNotAddTheStepsTwice) {
    challenge.steps = {Step("B", "C", "S")};
    HintStepPopup* popup = OpenWith(EGameMode::Challenge);
    // OpenWith has already called SetData once. No frame runs before the check, so the first row
    // must be gone as soon as this call returns.
    popup->SetData(EGameMode::Challenge);
    EXPECT_EQ(popup->Rows().size(), 1u);
}

// The steps stay available in both cases, so the empty hot mode result comes from the mode and not
// from missing data.
TEST_F(HintStepPopupTest, TheCountdownStopsWhileOpenInAChallengeOnly) {
    challenge.target = "S";
    challenge.steps = {Step("B", "C", "S")};
    const struct {
        EGameMode mode;
        std::vector<std::string> log;
        size_t rows;
    } cases[] = {
        {EGameMode::Challenge, {"pause", "start"}, 1},
        {EGameMode::HotMode, {}, 0},
    };
    for (const auto& c : cases) {
        // Cleared before opening, because the pause is logged while the popup opens.
        challenge.log.clear();
        HintStepPopup* popup = OpenWith(c.mode);
        EXPECT_EQ(popup->Rows().size(), c.rows);
        EXPECT_EQ(popup->TargetView()->IsShown(), c.mode == EGameMode::Challenge);
        Tap(popup->CloseButton());
        EXPECT_FALSE(views->IsSpecificViewShown(HintStepPopup::IDENTIFIER));
        // Read right after the tap, so the countdown must have restarted by the time the popup
        // stops being shown, without waiting for the run below.
        EXPECT_EQ(challenge.log, c.log) << static_cast<int>(c.mode);
        Run(0.3);
    }
}

TEST_F(HintStepPopupTest, AStepWithFewerThanThreeIdsIsLeftOut) {
    // The short step sits between two good ones, which shows that the rows after it are still
    // built.
    challenge.steps = {Step("B", "C", "S"), RecipeElement{{"B", "C"}}, Step("S", "D", "G")};
    engine::Log::StartCapture();
    HintStepPopup* popup = OpenWith(EGameMode::Challenge);
    // ElementsAre accepts exactly one error line, so the good steps must not log any.
    EXPECT_THAT(test_support::ErrorLines(engine::Log::StopCapture()),
                ::testing::ElementsAre(::testing::HasSubstr("needs three ids, got 2")));
    EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"B+C=S", "S+D=G"}));
}

TEST_F(HintStepPopupTest, ALongListScrollsByDragging) {
    for (int i = 0; i < 10; ++i) {
        challenge.steps.push_back(Step("B", "C", "S"));
    }
    HintStepPopup* popup = OpenWith(EGameMode::Challenge);
    const engine::Rect list =
        popup->List()->gameObject()->GetComponent<engine::RectTransform>()->CanvasRect();
    // The press lands in the middle of the list, 40 units above its bottom edge, which leaves room
    // to drag upwards.
    const engine::Vec2 from{list.x + list.w * 0.5f, list.Bottom() - 40.0f};
    rt.Frame(DT, [from](engine::Input& in) { in.FeedPointerDown(from); });
    // The pointer moves 40 units a frame for ten frames, 400 in all, as a finger would, instead of
    // jumping there at once.
    for (int i = 1; i <= 10; ++i) {
        const engine::Vec2 at{from.x, from.y - 40.0f * static_cast<float>(i)};
        rt.Frame(DT, [at](engine::Input& in) { in.FeedPointerMove(at); });
    }
    // Released at the last point it was moved to, so the release adds no movement of its own.
    rt.Frame(DT, [from](engine::Input& in) { in.FeedPointerUp({from.x, from.y - 400.0f}); });
    // Half of the 400 units dragged is enough to pass, so the test does not depend on the exact
    // share of a drag that becomes scrolling.
    EXPECT_GT(popup->List()->ScrollPosition(), 200.0f);
}

}  // namespace
}  // namespace Varnel
