/*
 * Checks, prints and parses local dates and times on top of the std::chrono calendar, and reads
 * the system clock. Parsing relies on the other two: a text must give a valid time and print back
 * to itself.
 */
#include "services/notifications/local_date_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace services {

namespace {

// Builds the date without checking it: 31 April is kept as given, and ok() then reports false.
std::chrono::year_month_day Date(int year, int month, int day) {
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(day)};
}

}  // namespace

int DaysInMonth(int year, int month) {
    // The month must be 1 to 12; leap years are counted, so February has 29 days in 2028 and 28 in
    // 2027.
    const std::chrono::year_month_day_last last{
        std::chrono::year{year} /
        std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DayOfWeek(int year, int month, int day) {
    // 2026-12-30 is a Wednesday and gives 3.
    return static_cast<int>(
        std::chrono::weekday{std::chrono::sys_days{Date(year, month, day)}}.c_encoding());
}

const char* DayOfWeekName(int dayOfWeek) {
    static constexpr const char* NAMES[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    return dayOfWeek >= 0 && dayOfWeek < 7 ? NAMES[dayOfWeek] : "";
}

bool IsValid(const LocalDateTime& t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           Date(t.year, t.month, t.day).ok() && t.hour >= 0 && t.hour < 24 && t.minute >= 0 &&
           t.minute < 60 && t.second >= 0 && t.second < 60;
}

std::string ToText(const LocalDateTime& t) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
    if (text.size() != 19) {
        return std::nullopt;
    }
    LocalDateTime t;
    char tail = 0;
    const std::string copy(text);
    // Six fields mean the trailing character found nothing to read. Printing again refuses loose
    // forms that scanf takes, such as "+5" for "05".
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6 ||
        !IsValid(t) || ToText(t) != copy) {
        return std::nullopt;
    }
    return t;
}

LocalClock SystemLocalClock() {
    return [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Years count from 1900 and months from 0, so 126 and 11 become 2026 and 12. A leap second
        // of 60 is held at 59, which IsValid accepts.
        return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
    };
}

}  // namespace services
