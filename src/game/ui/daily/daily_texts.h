#pragma once

#include <string>

#include "game/progress/calendar_date.h"

// The words the daily element's screens and cards share.
namespace Varnel::DailyTexts {

// "Sun 3 Jan".
std::string ShortDate(CalendarDate date);
// "January 2027".
std::string MonthTitle(std::chrono::year_month month);
// "JAN".
std::string MonthTag(CalendarDate date);
// "1 try", "6 tries".
std::string Tries(int tries);
// "6 tries, par 5".
std::string TriesAgainstPar(int tries, int par);
// "3-day streak", "No streak yet" for 0.
std::string Streak(int days);

}  // namespace Varnel::DailyTexts
