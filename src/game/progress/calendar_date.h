#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Varnel {

// A day of the player's own calendar, as the daily element counts days: local time, no
// hours. Days are numbered from 1970-01-01 so that neighbours differ by one across month
// and year ends.
using CalendarDate = std::chrono::year_month_day;

// "2027-01-03"; the empty text for a date that is not a real day.
std::string DateText(CalendarDate date);
// Reads exactly "YYYY-MM-DD" of a real day (years 1970 to 9999); nothing for anything else.
std::optional<CalendarDate> ParseDate(std::string_view text);
int DayNumber(CalendarDate date);
CalendarDate DateOfDay(int dayNumber);

// Today on the device's local calendar, unless the development setting "today" names a
// day (--set today=YYYY-MM-DD, for tests); a setting that is not a date is logged and
// ignored.
CalendarDate Today();
inline constexpr const char* TODAY_SETTING = "today";

}  // namespace Varnel
