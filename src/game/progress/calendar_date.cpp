/*
 * Converts calendar days to and from text and day numbers, and finds the current day. Today
 * prefers a valid date from the development setting, read with ParseDate, and otherwise takes the
 * device's local time.
 */
#include "game/progress/calendar_date.h"

#include <cstdio>
#include <ctime>

#include "engine/app/dev_settings.h"
#include "engine/log.h"

namespace Varnel {

std::string DateText(CalendarDate date) {
    if (!date.ok()) {
        return {};
    }
    // Ten characters and the terminator for a four-digit year; 16 also holds the longest year the
    // type allows, sign included.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<CalendarDate> ParseDate(std::string_view text) {
    // The length test comes first, so the fixed positions read here and in the loop are inside the
    // text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (std::size_t i = 0; i < lengths[p]; ++i) {
            const char c = text[starts[p] + i];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            // Builds the number digit by digit: "2027" goes 2, 20, 202, 2027.
            parts[p] = parts[p] * 10 + (c - '0');
        }
    }
    const CalendarDate date{std::chrono::year{parts[0]},
                            std::chrono::month{static_cast<unsigned>(parts[1])},
                            std::chrono::day{static_cast<unsigned>(parts[2])}};
    // Digits alone do not make a real day: 2027-02-29 gets this far and is turned away by ok().
    if (!date.ok() || parts[0] < 1970) {
        return std::nullopt;
    }
    return date;
}

int DayNumber(CalendarDate date) {
    // 1970-01-01 is day 0 and 1970-02-01 is day 31; earlier days are negative, and DateOfDay
    // reverses this.
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

CalendarDate DateOfDay(int dayNumber) {
    return CalendarDate{std::chrono::sys_days{std::chrono::days{dayNumber}}};
}

CalendarDate Today() {
    if (const std::optional<std::string> set = engine::DevSettings::Get(TODAY_SETTING)) {
        if (const std::optional<CalendarDate> date = ParseDate(*set)) {
            return *date;
        }
        engine::Log::Warning("The setting ", TODAY_SETTING, "=", *set,
                             " is not a YYYY-MM-DD date; using the device's calendar");
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 127 and 0 mean January 2027.
    return CalendarDate{std::chrono::year{local.tm_year + 1900},
                        std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                        std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace Varnel
