// The daily element played on the real play field: the screen's top bar and panel, a
// result per day, the day kept across leaving, the hint, the calendar and the home card.

#include <gtest/gtest.h>

#include <algorithm>

#include "daily_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/daily/daily_calendar_popup.h"
#include "game/ui/daily/daily_home_card.h"
#include "game/ui/daily/daily_result_popup.h"
#include "game/ui/daily/daily_texts.h"

namespace Varnel::testing {
namespace {

class DailyScreensTest : public DailyFixture {};

TEST_F(DailyScreensTest, TheDayIsPlayedFromTheBasicsToTheResultCard) {
    // A copy, because the session it comes from keeps changing as the day is played.
    const DailyPuzzle puzzle = *Session().puzzle;
    const std::string targetName =
        config->ElementConfig().ElementData().elementDic.at(puzzle.targetId).name;
    const DailyMenu::Parts& parts = menu->GetParts();
    EXPECT_EQ(parts.panel->Datas(), Define::TIER_1_ELEMENTS) << "a fresh field of the basics";
    EXPECT_EQ(parts.targetName->text(), targetName);
    EXPECT_EQ(parts.tries->text(), "0 tries");
    EXPECT_NE(parts.date->text().find("Wed 10 Mar"), std::string::npos) << parts.date->text();
    EXPECT_FALSE(user->IsUnlocked(puzzle.targetId));

    TryInVain();
    EXPECT_EQ(Session().tries, 1);
    EXPECT_EQ(parts.tries->text(), "1 try");
    PlayToTheTarget();
    const int tries = Session().tries;
    // The vain try costs one and the hinted route costs par: with a par of 5 the day ends at 6
    // tries.
    EXPECT_EQ(tries, 1 + puzzle.par) << "the hints follow a shortest route";
    // What was made is on the panel and in the collection, the target among it.
    for (const std::string& id : Session().elements) {
        EXPECT_TRUE(user->IsUnlocked(id)) << id;
    }
    EXPECT_NE(std::find(parts.panel->Datas().begin(), parts.panel->Datas().end(), puzzle.targetId),
              parts.panel->Datas().end());

    auto* result = Shown<DailyResultPopup>(DailyResultPopup::IDENTIFIER);
    ASSERT_NE(result, nullptr) << "making the target ends the day with its card";
    EXPECT_EQ(result->ScoreText(), DailyTexts::TriesAgainstPar(tries, puzzle.par));
    ASSERT_NE(daily->ResultOn(Day(DAILY_TODAY)), nullptr);
    EXPECT_EQ(*daily->ResultOn(Day(DAILY_TODAY)), (DailyResult{DAILY_TODAY, tries, puzzle.par}));
    EXPECT_EQ(daily->StreakOn(Day(DAILY_TODAY)), 1);
    // More drops after the target do not count.
    TryInVain();
    // The drop after the solve leaves the count where it was, so the score on the card and in the
    // record cannot drift.
    EXPECT_EQ(Session().tries, tries);
}

TEST_F(DailyScreensTest, ASecondPlayTheSameDayKeepsTheFirstResult) {
    PlayToTheTarget();
    const DailyResult first = *daily->ResultOn(Day(DAILY_TODAY));
    // Closes the first card, so that the one found at the end must have been opened by the second
    // play.
    views->CloseAll(DailyResultPopup::IDENTIFIER, true);

    Enter();
    // Entering again after a solved day starts a fresh field, whereas an unsolved day is resumed
    // with its tries and panel.
    EXPECT_EQ(Session().tries, 0);
    EXPECT_EQ(Session().elements, Define::TIER_1_ELEMENTS);
    // Two vain tries make the second play worse than the first: with a par of 5 it takes 7 tries
    // against 5, so an overwritten result would show.
    TryInVain();
    TryInVain();
    PlayToTheTarget();
    EXPECT_FALSE(Session().recorded);
    EXPECT_EQ(*daily->ResultOn(Day(DAILY_TODAY)), first);
    EXPECT_EQ(daily->Results().size(), 1u);
    auto* result = Shown<DailyResultPopup>(DailyResultPopup::IDENTIFIER);
    ASSERT_NE(result, nullptr);
    // The card shows the score of the recorded first play, not the tries just made.
    EXPECT_EQ(result->ScoreText(), DailyTexts::TriesAgainstPar(first.tries, first.par));
    EXPECT_NE(result->NoteText().find("first result stands"), std::string::npos);
}

TEST_F(DailyScreensTest, LeavingAndComingBackTheSameDayKeepsTheTriesAndThePanel) {
    TryInVain();
    const std::optional<HintPair> step = mode->NextStep();
    ASSERT_TRUE(step.has_value());
    Combine(step->first, step->second);
    // Copied before leaving, so the comparison after coming back is with the panel as it was and
    // not with the live session.
    const std::vector<std::string> elements = Session().elements;
    ASSERT_EQ(elements.size(), Define::TIER_1_ELEMENTS.size() + 1);

    controller->ChangeGameMode(EGameMode::Endless);
    EXPECT_EQ(Shown<DailyMenu>(DailyMenu::IDENTIFIER), nullptr);
    // Enter also fetches the mode and menu pointers again, so the checks below read the screen
    // that is open now.
    Enter();
    EXPECT_EQ(Session().tries, 2);
    EXPECT_EQ(Session().elements, elements);
    EXPECT_EQ(menu->GetParts().tries->text(), "2 tries");
}

TEST_F(DailyScreensTest, TheHintShowsTheNextStepOfAShortRouteBehindTheVideo) {
    // The expected step is taken before the tap; asking for it makes no move, so the popup must
    // show the same pair and result.
    const std::optional<HintPair> step = mode->NextStep();
    ASSERT_TRUE(step.has_value());
    const engine::Button* hint = menu->GetParts().hint.Get();
    ASSERT_NE(hint, nullptr);
    hint->onClick.Invoke();
    Frame();
    auto* popup = Shown<FormulaPopup>(FormulaPopup::IDENTIFIER);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsGroupShown());
    const ElementDic& elements = config->ElementConfig().ElementData().elementDic;
    EXPECT_EQ(popup->ResultView()->NameText(), elements.at(step->result).name);
    EXPECT_EQ(popup->Element1View()->NameText(), elements.at(step->first).name);
    EXPECT_EQ(Session().tries, 0) << "a hint is not a try";
}

TEST_F(DailyScreensTest, TheCalendarChecksTheSolvedDaysOfTheMonthAndTheStreak) {
    // The first three days are consecutive, since February 2027 has 28 days, and give the best
    // streak of 3. The 9th stands alone after a gap.
    for (const char* day : {"2027-02-27", "2027-02-28", "2027-03-01", "2027-03-09"}) {
        ASSERT_TRUE(daily->RecordSolved(Day(day), 6, 5));
    }
    auto* calendar = views->Open<DailyCalendarPopup>(DailyCalendarPopup::IDENTIFIER);
    ASSERT_NE(calendar, nullptr);
    Frame();
    EXPECT_EQ(calendar->CheckedDays(), (std::vector<int>{1, 9}));
    // Today is not solved yet, but the streak that reached yesterday still counts: the 9th alone
    // makes 1.
    EXPECT_NE(calendar->StreakText().find("1-day streak, best 3"), std::string::npos)
        << calendar->StreakText();
    EXPECT_EQ(calendar->StatusText(), "Today's element is waiting.");

    PlayToTheTarget();
    // The calendar was opened before the solve, so it is refreshed to take in the new result. The
    // 9th and 10th now make a streak of 2, still below the best of 3.
    calendar->Refresh(Day(DAILY_TODAY));
    Frame();
    EXPECT_EQ(calendar->CheckedDays(), (std::vector<int>{1, 9, 10}));
    EXPECT_NE(calendar->StreakText().find("2-day streak, best 3"), std::string::npos);
    EXPECT_NE(calendar->StatusText().find("Today: solved"), std::string::npos);
    // The given day selects the month shown: the 15th itself is unsolved, and only February's
    // solved days are checked.
    calendar->Refresh(Day("2027-02-15"));
    Frame();
    EXPECT_EQ(calendar->CheckedDays(), (std::vector<int>{27, 28}));
}

TEST_F(DailyScreensTest, TheHomeCardShowsTheDayTheStreakAndWhetherItIsSolved) {
    // The card is built on a bare canvas, without the home screen, and gets its content through
    // Refresh, which is given the record and the day.
    engine::Canvas* canvas = engine::CreateCanvas(rt, "Home", engine::SortingLayer::UIMenu);
    DailyHomeCard* card = DailyHomeCard::Create(*canvas->gameObject(), {0.5f, 0.5f}, {});
    ASSERT_TRUE(daily->RecordSolved(Day("2027-03-09"), 6, 5));
    card->Refresh(*daily, Day(DAILY_TODAY));
    EXPECT_NE(card->SubtitleText().find("Wed 10 Mar"), std::string::npos);
    EXPECT_NE(card->SubtitleText().find(" 1"), std::string::npos) << card->SubtitleText();
    EXPECT_EQ(card->StatusText(), "Play");
    PlayToTheTarget();
    // The card is refreshed again after the solve; the 9th and the 10th now form a streak of 2.
    card->Refresh(*daily, Day(DAILY_TODAY));
    EXPECT_NE(card->SubtitleText().find(" 2"), std::string::npos) << card->SubtitleText();
    EXPECT_NE(card->StatusText().find("Solved"), std::string::npos);
}

}  // namespace
}  // namespace Varnel::testing
