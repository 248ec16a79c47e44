/*
 * Builds the daily card as a button and fills in the date, the streak and the state of the day on
 * request. Create lays out the parts and leaves the month, day, subtitle and status blank, so
 * Refresh has to run before the card says anything about today. Refresh writes through the handles
 * Create stored, and must be called again when the date or the progress changes.
 */
#include "game/ui/daily/daily_home_card.h"

#include "engine/core/game_object.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/progress/daily_save_data.h"
#include "game/ui/daily/daily_look.h"
#include "game/ui/daily/daily_texts.h"
#include "game/ui/element/icon_markup.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = DailyLook;

// Anchors are fractions of the parent: x 0 is its left edge and y 0.5 the middle of its height.
constexpr engine::Vec2 LEFT{0.0f, 0.5f};
constexpr engine::Vec2 RIGHT{1.0f, 0.5f};
// Returned by reference from the text getters when a label is gone, so it cannot be a local.
const std::string EMPTY;

}  // namespace

DailyHomeCard* DailyHomeCard::Create(engine::GameObject& parent, engine::Vec2 anchor,
                                     engine::Vec2 offset) {
    const ButtonParts parts = CreateButton(parent, "BtnDaily", "", ButtonStyle::Secondary, anchor,
                                           offset, Look::HOME_CARD_SIZE);
    auto* card = parts.object->AddComponent<DailyHomeCard>();
    card->_button = parts.button;
    parts.face->color = Style::CARD;
    parts.face->cornerRadius = Look::HOME_CARD_RADIUS;

    // The tear-off date: a red band with the month over a white day.
    engine::GameObject* date =
        CreateRect(*parts.object, "Date", LEFT, {Look::HOME_DATE_LEFT, 0.0f}, Look::HOME_DATE_SIZE);
    // The date's boxes do not take touches, so a tap on the date still presses the card.
    AddBox(*date, Style::CARD, Look::SQUARE_RADIUS)->raycastTarget = false;
    // AddBox has to come first: it puts the Image on `date` that these two lines fetch and use
    // unchecked.
    date->GetComponent<engine::Image>()->outlineColor = Style::TRACK;
    date->GetComponent<engine::Image>()->outlineWidth = 3.0f;
    engine::GameObject* band = CreateRect(*date, "Band", TOP, {0.0f, 0.0f},
                                          {Look::HOME_DATE_SIZE.x, Look::HOME_DATE_BAND});
    AddBox(*band, Style::LOSS, Look::SQUARE_RADIUS)->raycastTarget = false;
    card->_month =
        AddLabel(*band, "", {.size = Look::HOME_MONTH_SIZE, .color = Style::CARD, .bold = true});
    // The day gets the height the band leaves: 112 - 36 = 76 units.
    card->_day = CreateLabel(
        *date, "Day", "", {.size = Look::HOME_DAY_SIZE, .bold = true}, BOTTOM, {0.0f, 0.0f},
        {Look::HOME_DATE_SIZE.x, Look::HOME_DATE_SIZE.y - Look::HOME_DATE_BAND});

    // The room between the text's left edge and the status column: 840 - 168 - 220 = 452 units.
    const float textWidth = Look::HOME_CARD_SIZE.x - Look::HOME_TEXT_LEFT - Look::HOME_STATUS_WIDTH;
    engine::Text* title =
        CreateLabel(*parts.object, "Title", "Daily", {.size = Look::HOME_TITLE_SIZE, .bold = true},
                    LEFT, {Look::HOME_TEXT_LEFT, -28.0f}, {textWidth, 70.0f});
    title->alignment = engine::TextAlign::Left;
    card->_subtitle = CreateLabel(*parts.object, "Subtitle", "",
                                  {.size = Look::HOME_SUBTITLE_SIZE, .color = Style::INK_SOFT},
                                  LEFT, {Look::HOME_TEXT_LEFT, 34.0f}, {textWidth, 50.0f});
    card->_subtitle->alignment = engine::TextAlign::Left;
    // The inset of 28 from the right edge is taken off the width too, 220 - 28 = 192, so the label
    // stays inside its column and clear of the title.
    card->_status =
        CreateLabel(*parts.object, "Status", "",
                    {.size = Look::HOME_STATUS_SIZE, .color = Style::ACCENT, .bold = true}, RIGHT,
                    {-28.0f, 0.0f}, {Look::HOME_STATUS_WIDTH - 28.0f, 70.0f});
    card->_status->alignment = engine::TextAlign::Right;
    return card;
}

void DailyHomeCard::Refresh(const DailySaveData& progress, CalendarDate today) {
    if (engine::Text* month = _month.Get()) {
        month->SetText(DailyTexts::MonthTag(today));
    }
    if (engine::Text* day = _day.Get()) {
        day->SetText(std::to_string(static_cast<unsigned>(today.day())));
    }
    if (engine::Text* subtitle = _subtitle.Get()) {
        const int streak = progress.StreakOn(today);
        subtitle->SetText(DailyTexts::ShortDate(today) + "   " + SpriteMarkup(Look::Icon::FIRE) +
                          " " + std::to_string(streak));
    }
    if (engine::Text* status = _status.Get()) {
        // Having a stored result is enough to count as solved, however many tries it took.
        const bool solved = progress.ResultOn(today) != nullptr;
        status->SetText(solved ? SpriteMarkup(Look::Icon::CHECK) + " Solved" : "Play");
        // Set in both cases, because the same card goes from solved back to "Play" when `today`
        // moves on to a day without a result.
        status->color = solved ? Style::SUCCESS : Style::ACCENT;
    }
}

const std::string& DailyHomeCard::SubtitleText() const {
    return _subtitle ? _subtitle->text() : EMPTY;
}

const std::string& DailyHomeCard::StatusText() const {
    return _status ? _status->text() : EMPTY;
}

}  // namespace Varnel
