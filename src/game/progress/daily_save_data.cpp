/*
 * Stores one result per solved day plus the attempt in play, and works out streaks by turning the
 * date texts into day numbers. The results stay in date order with one per day: SetData restores
 * that after a load, and RecordSolved keeps it by appending only a day later than the last. The
 * streak and record checks read neighbours or the last entry and rely on this order. BeginAttempt
 * has to come before CountTry and AddAttemptElement, which change whatever attempt is stored
 * without looking at its date.
 */
#include "game/progress/daily_save_data.h"

#include <algorithm>

#include "engine/log.h"
#include "framework/save/save_value.h"

namespace Varnel {
namespace {

// The results as days, in order (valid dates only, as SetData keeps them).
std::vector<int> SolvedDayNumbers(const std::vector<DailyResult>& results) {
    std::vector<int> days;
    days.reserve(results.size());
    for (const DailyResult& result : results) {
        if (const std::optional<CalendarDate> date = ParseDate(result.date)) {
            days.push_back(DayNumber(*date));
        }
    }
    return days;
}

// Needs ascending days without duplicates, as an equal neighbour would restart the run. Days 3, 4,
// 5, 9, 10 give runs 1, 2, 3, 1, 2, so the answer is 3; no days give 0.
int LongestRun(const std::vector<int>& days) {
    int best = 0;
    int run = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        run = (i > 0 && days[i] == days[i - 1] + 1) ? run + 1 : 1;
        best = std::max(best, run);
    }
    return best;
}

}  // namespace

// The pointer leads into the results vector, so it must not be kept across RecordSolved or
// SetData, which can move or replace the entries.
const DailyResult* DailySaveData::ResultOn(CalendarDate date) const {
    const std::string text = DateText(date);
    const auto found = std::find_if(_saveData.results.begin(), _saveData.results.end(),
                                    [&](const DailyResult& r) { return r.date == text; });
    return found == _saveData.results.end() ? nullptr : &*found;
}

bool DailySaveData::CanRecord(CalendarDate date) const {
    const std::vector<int> days = SolvedDayNumbers(_saveData.results);
    // Checking the last day is enough because the results are in date order. The validity test
    // comes first, so an invalid date is never turned into a day number here.
    return date.ok() && (days.empty() || days.back() < DayNumber(date));
}

bool DailySaveData::RecordSolved(CalendarDate date, int tries, int par) {
    if (!CanRecord(date)) {
        engine::Log::Info("DAILY ", DateText(date), " played again, result kept as it was");
        return false;
    }
    // Counts are held at zero or more because SetData drops a result with a negative one at the
    // next load.
    _saveData.results.push_back({DateText(date), std::max(0, tries), std::max(0, par)});
    // The result has to be in the list before this call, or StreakOn would leave the new day out:
    // with days 4 and 5 solved, recording 6 gives 3.
    _saveData.bestStreak = std::max(_saveData.bestStreak, StreakOn(date));
    // An empty attempt matches no day, so a replay of the same date starts afresh in BeginAttempt.
    _saveData.attempt = {};
    Changed();
    engine::Log::Info("DAILY solved ", DateText(date), " in ", tries, " tries, par ", par);
    // Invoked last, so listeners already see the new result, the updated best streak and the
    // cleared attempt.
    OnDaySolved.Invoke();
    return true;
}

int DailySaveData::StreakOn(CalendarDate today) const {
    const std::vector<int> days = SolvedDayNumbers(_saveData.results);
    const int now = DayNumber(today);
    // The newest solved day not after today.
    auto last = std::upper_bound(days.begin(), days.end(), now);
    if (last == days.begin()) {
        return 0;
    }
    --last;
    // With 10, 11 and 12 solved, today 13 still gives 3 since yesterday counts; today 14 gives 0.
    if (*last < now - 1) {
        return 0;  // a day was missed
    }
    int streak = 1;
    while (last != days.begin() && *(last - 1) == *last - 1) {
        --last;
        ++streak;
    }
    return streak;
}

int DailySaveData::BestStreak() const {
    // The stored best covers runs whose results are gone, the recount covers results that hold a
    // longer run than the stored number.
    return std::max(_saveData.bestStreak, LongestRun(SolvedDayNumbers(_saveData.results)));
}

std::vector<int> DailySaveData::SolvedDaysIn(std::chrono::year_month month) const {
    std::vector<int> days;
    for (const DailyResult& result : _saveData.results) {
        const std::optional<CalendarDate> date = ParseDate(result.date);
        // The day comes out ascending without a sort because the results are in date order.
        if (date && date->year() == month.year() && date->month() == month.month()) {
            days.push_back(static_cast<int>(static_cast<unsigned>(date->day())));
        }
    }
    return days;
}

const DailyAttempt& DailySaveData::BeginAttempt(CalendarDate date,
                                                const std::vector<std::string>& start) {
    const std::string text = DateText(date);
    // Another date replaces the whole attempt, so the tries and elements of an unfinished earlier
    // day are lost here.
    if (_saveData.attempt.date != text) {
        _saveData.attempt = {text, 0, start};
        Changed();
    }
    if (!_saveData.hasTried) {
        _saveData.hasTried = true;
        Changed();
    }
    return _saveData.attempt;
}

void DailySaveData::CountTry() {
    ++_saveData.attempt.tries;
    Changed();
}

void DailySaveData::AddAttemptElement(const std::string& id) {
    std::vector<std::string>& elements = _saveData.attempt.elements;
    if (std::find(elements.begin(), elements.end(), id) == elements.end()) {
        elements.push_back(id);
        Changed();
    }
}

bool DailySaveData::SetData(const std::string& data) {
    const bool read = ModeRecordParticipant::SetData(data);
    // The clean-up runs whatever the base class returned, so the rules hold for the record in
    // either case; only the return value passes on how the read went.
    std::vector<DailyResult> kept;
    for (const DailyResult& result : _saveData.results) {
        if (!ParseDate(result.date) || result.tries < 0 || result.par < 0) {
            // The text comes from the save and may be of any length, so only its first 16
            // characters are logged.
            engine::Log::Warning(SAVE_KEY, ": a result of \"", result.date.substr(0, 16),
                                 "\" is not readable, dropped");
            continue;
        }
        kept.push_back(result);
    }
    // Year, month, day text sorts as dates do. The sort is stable and unique keeps the first of
    // equals, so of two results for one day the one saved earlier stays.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const DailyResult& a, const DailyResult& b) { return a.date < b.date; });
    kept.erase(
        std::unique(kept.begin(), kept.end(),
                    [](const DailyResult& a, const DailyResult& b) { return a.date == b.date; }),
        kept.end());
    // Compared first, so that a record already in order is not marked as changed merely by loading
    // it.
    if (kept != _saveData.results) {
        _saveData.results = std::move(kept);
        Changed();
    }
    _saveData.bestStreak = std::max(0, _saveData.bestStreak);
    // A negative count discards the whole attempt, elements included, and the next BeginAttempt
    // builds a new one.
    if (_saveData.attempt.tries < 0) {
        _saveData.attempt = {};
        Changed();
    }
    return read;
}

void to_json(nlohmann::ordered_json& json, const DailyResult& data) {
    json = nlohmann::ordered_json::object();
    json["date"] = data.date;
    json["tries"] = data.tries;
    json["par"] = data.par;
}

void from_json(const nlohmann::ordered_json& json, DailyResult& data) {
    Korvane::ReadSaveMember(json, "date", data.date);
    Korvane::ReadSaveMember(json, "tries", data.tries);
    Korvane::ReadSaveMember(json, "par", data.par);
}

void to_json(nlohmann::ordered_json& json, const DailyAttempt& data) {
    json = nlohmann::ordered_json::object();
    json["date"] = data.date;
    json["tries"] = data.tries;
    json["elements"] = data.elements;
}

void from_json(const nlohmann::ordered_json& json, DailyAttempt& data) {
    Korvane::ReadSaveMember(json, "date", data.date);
    Korvane::ReadSaveMember(json, "tries", data.tries);
    Korvane::ReadSaveMember(json, "elements", data.elements);
}

// ordered_json keeps members in the order they are assigned, so these lines fix the order in the
// save; the results and the attempt go through their own to_json above.
void to_json(nlohmann::ordered_json& json, const DailyRecord& data) {
    json = nlohmann::ordered_json::object();
    json["results"] = data.results;
    json["bestStreak"] = data.bestStreak;
    json["hasTried"] = data.hasTried;
    json["attempt"] = data.attempt;
}

void from_json(const nlohmann::ordered_json& json, DailyRecord& data) {
    Korvane::ReadSaveMember(json, "results", data.results);
    Korvane::ReadSaveMember(json, "bestStreak", data.bestStreak);
    Korvane::ReadSaveMember(json, "hasTried", data.hasTried);
    Korvane::ReadSaveMember(json, "attempt", data.attempt);
}

}  // namespace Varnel
