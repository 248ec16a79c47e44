/*
 * Lays out one month of daily results as a card and refills it from the save data. Build creates
 * the frame with blank labels and an empty grid, and OnOpen then calls Refresh, which sets the
 * texts and rebuilds the grid from scratch through BuildWeekdays and BuildDay. CheckedDays reads
 * the solved days back from the grid's objects, so it relies on the names and the child order
 * BuildDay gives them.
 */
#include "game/ui/daily/daily_calendar_popup.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/runtime.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/progress/daily_save_data.h"
#include "game/ui/daily/daily_look.h"
#include "game/ui/daily/daily_texts.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = DailyLook;

// StreakText and StatusText return references, so their fallback has to outlive the call.
const std::string EMPTY;
// Doubles as the object name by which CheckedDays recognises a solved cell.
constexpr const char* SOLVED_MARK = "Solved";
constexpr std::array<const char*, 7> WEEKDAY_LETTERS = {"M", "T", "W", "T", "F", "S", "S"};

constexpr float ContentWidth() {
    return Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING;
}

// Where a day sits in the grid: its column (Monday first) and row of the month.
engine::Vec2 CellOffset(int column, int row) {
    // Column 3 is the middle, at x 0: with cells of 108, column 0 lies at -324 and column 6 at
    // 324, and row 2 has y 216.
    return {(static_cast<float>(column) - 3.0f) * Look::CALENDAR_CELL,
            static_cast<float>(row) * Look::CALENDAR_CELL};
}

// The letters take a strip 0.6 of a cell high, 64.8 units, and BuildDay moves its cells down by
// the same amount. Change both together, and the grid height in Build with them.
void BuildWeekdays(engine::GameObject& grid) {
    for (int column = 0; column < 7; ++column) {
        CreateLabel(grid, "Weekday", WEEKDAY_LETTERS[static_cast<size_t>(column)],
                    {.size = Look::CALENDAR_WEEKDAY_SIZE, .color = Style::INK_SOFT, .bold = true},
                    TOP, CellOffset(column, 0), {Look::CALENDAR_CELL, Look::CALENDAR_CELL * 0.6f});
    }
}

// A solved day gets the filled disc even when it is today; the ring marks today only while it is
// unsolved, and the number is bold in both cases.
void BuildDay(engine::GameObject& grid, int day, int column, int row, bool solved, bool today) {
    engine::GameObject* cell =
        CreateRect(grid, solved ? SOLVED_MARK : "Day", TOP,
                   CellOffset(column, row) + engine::Vec2{0.0f, 0.6f * Look::CALENDAR_CELL},
                   {Look::CALENDAR_MARK_SIZE, Look::CALENDAR_MARK_SIZE});
    if (solved) {
        // Half the mark size as the radius turns the 92 unit square into a circle of radius 46.
        AddBox(*cell, Look::WITHIN_PAR, Look::CALENDAR_MARK_SIZE * 0.5f)->raycastTarget = false;
    } else if (today) {
        engine::Image* ring = AddBox(*cell, Style::CARD, Look::CALENDAR_MARK_SIZE * 0.5f);
        ring->raycastTarget = false;
        ring->outlineColor = Style::ACCENT;
        ring->outlineWidth = Look::CALENDAR_TODAY_OUTLINE;
    }
    // This label must remain the cell's first child and hold just the number: CheckedDays takes
    // the front child and parses its text.
    CreateLabel(*cell, "Number", std::to_string(day),
                {.size = Look::CALENDAR_DAY_SIZE,
                 .color = solved ? Style::CARD : Style::INK,
                 .bold = solved || today},
                CENTER, {0.0f, 0.0f}, {Look::CALENDAR_MARK_SIZE, Look::CALENDAR_MARK_SIZE});
    if (solved) {
        // The check rides on the disc's corner, so the day stays readable.
        CreateLabel(*cell, "Check", SpriteMarkup(Look::Icon::CHECK),
                    {.size = Look::CALENDAR_WEEKDAY_SIZE, .autoSize = false}, {1.0f, 0.0f},
                    {-4.0f, 4.0f}, {Look::CALENDAR_WEEKDAY_SIZE, Look::CALENDAR_WEEKDAY_SIZE});
    }
}

}  // namespace

DailyCalendarPopup* DailyCalendarPopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<DailyCalendarPopup>();
    // Has to be set before the popup opens, since Refresh dereferences it without a check.
    popup->_ctx = &ctx;
    const PopupFrame frame = CreatePopupFrame(root, Look::CALENDAR_CARD_HEIGHT, "Daily element");
    popup->SetAnimator(frame.animator);
    popup->_streak =
        CreateLabel(*frame.body, "Streak", "", {.size = Style::BODY_SIZE, .bold = true}, TOP,
                    {0.0f, Look::CALENDAR_STREAK_TOP}, {ContentWidth(), Look::LINE_HEIGHT});
    popup->_month =
        CreateLabel(*frame.body, "Month", "", {.size = Style::BODY_SIZE, .color = Style::INK_SOFT},
                    TOP, {0.0f, Look::CALENDAR_MONTH_TOP}, {ContentWidth(), Look::LINE_HEIGHT});
    // Seven columns make 756 units of width; the 6.6 cells of height are the weekday strip plus
    // six weeks, the most a month can span.
    popup->_grid = CreateRect(*frame.body, "Grid", TOP, {0.0f, Look::CALENDAR_GRID_TOP},
                              {7.0f * Look::CALENDAR_CELL, 6.6f * Look::CALENDAR_CELL});
    popup->_status = CreateLabel(
        *frame.body, "Status", "",
        {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT, .wrap = true}, BOTTOM,
        {0.0f, -Look::CALENDAR_STATUS_BOTTOM}, {ContentWidth(), 2.0f * Look::LINE_HEIGHT});
    popup->_close = CreateCardButton(frame, "Close", "Close", ButtonStyle::Secondary, 0, 1).button;
    BindClick(*popup->_close, popup, &DailyCalendarPopup::OnButtonCloseClicked);
    return popup;
}

void DailyCalendarPopup::OnOpen() {
    BasePopup::OnOpen();
    Refresh(Today());
}

// Works without save data too: the streaks read 0, no day is checked and today's element is shown
// as waiting. A part whose object is gone is skipped and the rest still updates.
void DailyCalendarPopup::Refresh(CalendarDate today) {
    const DailySaveData* progress = _ctx->dailySaveData;
    const std::chrono::year_month month{today.year(), today.month()};
    if (engine::Text* streak = _streak.Get()) {
        streak->SetText(SpriteMarkup(Look::Icon::FIRE) + " " +
                        DailyTexts::Streak(progress ? progress->StreakOn(today) : 0) + ", best " +
                        std::to_string(progress ? progress->BestStreak() : 0));
    }
    if (engine::Text* title = _month.Get()) {
        title->SetText(DailyTexts::MonthTitle(month));
    }
    if (engine::GameObject* grid = _grid.Get()) {
        for (const auto& child : grid->Children()) {
            // Hidden as well as destroyed, because CheckedDays looks at active children only and
            // so passes over an old cell that is still in the list.
            child->SetActive(false);
            engine::Runtime::Current()->Destroy(child.get());
        }
        BuildWeekdays(*grid);
        // Must be in ascending order for the binary_search below.
        const std::vector<int> solved =
            progress ? progress->SolvedDaysIn(month) : std::vector<int>{};
        const CalendarDate first{month.year(), month.month(), std::chrono::day{1}};
        // Monday is column 0.
        const int lead = static_cast<int>(
            (std::chrono::weekday(std::chrono::sys_days(first)).iso_encoding() + 6) % 7);
        // The length comes from the calendar itself, so February has 29 days in a leap year.
        const int days = static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day_last{
            month.year(),
            std::chrono::month_day_last{month.month()}}.day()));
        for (int day = 1; day <= days; ++day) {
            // iso_encoding gives Monday as 1, hence the shift in `lead`: for a month starting on a
            // Wednesday it is (3 + 6) % 7 = 2. Day 1 then takes slot 2 in row 0, and day 6 takes
            // slot 7, which is column 0 of row 1.
            const int slot = lead + day - 1;
            BuildDay(*grid, day, slot % 7, slot / 7,
                     std::binary_search(solved.begin(), solved.end(), day),
                     day == static_cast<int>(static_cast<unsigned>(today.day())));
        }
    }
    if (engine::Text* status = _status.Get()) {
        const DailyResult* result = progress ? progress->ResultOn(today) : nullptr;
        status->SetText(result ? "Today: solved, " +
                                     DailyTexts::TriesAgainstPar(result->tries, result->par)
                               : "Today's element is waiting.");
    }
}

const std::string& DailyCalendarPopup::StreakText() const {
    return _streak ? _streak->text() : EMPTY;
}

const std::string& DailyCalendarPopup::StatusText() const {
    return _status ? _status->text() : EMPTY;
}

// The days ascend because Refresh adds the cells from day 1 upwards. Weekday letters and unsolved
// days drop out by their object names.
std::vector<int> DailyCalendarPopup::CheckedDays() const {
    std::vector<int> days;
    if (const engine::GameObject* grid = _grid.Get()) {
        for (const auto& child : grid->Children()) {
            if (child->activeSelf() && child->name() == SOLVED_MARK) {
                if (const auto* number =
                        child->Children().empty()
                            ? nullptr
                            : child->Children().front()->GetComponent<engine::Text>()) {
                    // std::stoi throws when the text does not start with a number.
                    days.push_back(std::stoi(number->text()));
                }
            }
        }
    }
    return days;
}

void DailyCalendarPopup::OnButtonCloseClicked() {
    ViewCalls::PlayClickSound();
    CloseSelf(false);
}

}  // namespace Varnel
