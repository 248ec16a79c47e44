/*
 * Puts the daily figures and dates into English words. Each function works from its arguments
 * alone and keeps no state, so equal input gives equal text on all screens.
 */
#include "game/ui/daily/daily_texts.h"

#include <array>

namespace Varnel::DailyTexts {
namespace {

constexpr std::array<const char*, 12> MONTHS = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> WEEKDAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string MonthName(std::chrono::month month) {
    // A chrono month can hold values outside 1 to 12, which give an empty name.
    const unsigned index = static_cast<unsigned>(month);
    return index >= 1 && index <= 12 ? MONTHS[index - 1] : "";
}

}  // namespace

std::string ShortDate(CalendarDate date) {
    // Checked before the conversion to days, which needs a valid date to give a meaningful
    // weekday.
    if (!date.ok()) {
        return {};
    }
    const std::chrono::weekday weekday{std::chrono::sys_days(date)};
    // c_encoding counts from Sunday as 0, the order of WEEKDAYS.
    return std::string(WEEKDAYS[weekday.c_encoding()]) + " " +
           std::to_string(static_cast<unsigned>(date.day())) + " " +
           MonthName(date.month()).substr(0, 3);
}

std::string MonthTitle(std::chrono::year_month month) {
    return MonthName(month.month()) + " " + std::to_string(static_cast<int>(month.year()));
}

std::string MonthTag(CalendarDate date) {
    std::string tag = MonthName(date.month()).substr(0, 3);
    for (char& c : tag) {
        // Changes ASCII letters only, so the result does not depend on the locale: "Jan" becomes
        // "JAN".
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return tag;
}

std::string Tries(int tries) {
    return std::to_string(tries) + (tries == 1 ? " try" : " tries");
}

std::string TriesAgainstPar(int tries, int par) {
    return Tries(tries) + ", par " + std::to_string(par);
}

std::string Streak(int days) {
    return days <= 0 ? "No streak yet" : std::to_string(days) + "-day streak";
}

}  // namespace Varnel::DailyTexts
