#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// A date and time on the device's local clock, to the second. Notifications are
// scheduled in local time ("21:00 on Saturday the 13th"), whatever the time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..days of the month
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalDateTime&) const = default;
};

int DaysInMonth(int year, int month);
// 0 Sunday .. 6 Saturday.
int DayOfWeek(int year, int month, int day);
const char* DayOfWeekName(int dayOfWeek);
// True for a real calendar date and a time within the day.
bool IsValid(const LocalDateTime& time);

// "2026-12-30 21:00:00"; ParseLocalDateTime reads it back (empty for anything else).
std::string ToText(const LocalDateTime& time);
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);

// The local clock, injected so tests run on a fixed date and time.
using LocalClock = std::function<LocalDateTime()>;
LocalClock SystemLocalClock();

}  // namespace services
