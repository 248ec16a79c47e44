#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "framework/core/singleton.h"
#include "game/progress/calendar_date.h"
#include "game/progress/mode_record_participant.h"

namespace Varnel {

// A solved day: the combinations tried against the day's par.
struct DailyResult {
    std::string date;  // "YYYY-MM-DD"
    int tries = 0;
    int par = 0;

    bool operator==(const DailyResult&) const = default;
};

// The day being played: what is on its panel and the combinations tried so far, so that
// leaving and coming back the same day goes on where the player stopped.
struct DailyAttempt {
    std::string date;
    int tries = 0;
    std::vector<std::string> elements;

    bool operator==(const DailyAttempt&) const = default;
};

// DailySaveData's saved record, members in this order.
struct DailyRecord {
    std::vector<DailyResult> results;  // oldest first, one per day
    int bestStreak = 0;
    bool hasTried = false;  // the player has started a daily once
    DailyAttempt attempt;
};

void to_json(nlohmann::ordered_json& json, const DailyResult& data);
void from_json(const nlohmann::ordered_json& json, DailyResult& data);
void to_json(nlohmann::ordered_json& json, const DailyAttempt& data);
void from_json(const nlohmann::ordered_json& json, DailyAttempt& data);
void to_json(nlohmann::ordered_json& json, const DailyRecord& data);
void from_json(const nlohmann::ordered_json& json, DailyRecord& data);

// The daily element's progress; save participant "DailySaveData", registered after the
// older ones. One result per day, and only for a day later than every day already
// solved: a second play the same day, or a clock moved backwards, plays on without
// changing the results or the streak.
class DailySaveData : public Korvane::SingletonMono<DailySaveData>,
                      public ModeRecordParticipant<DailyRecord> {
  public:
    static constexpr const char* SAVE_KEY = "DailySaveData";

    // A day was solved (its result recorded).
    static inline engine::ClassEvent<> OnDaySolved;

    // --- results and streaks ---------------------------------------------------------
    // The day's result; null when it was not solved.
    const DailyResult* ResultOn(CalendarDate date) const;
    // A result can still be recorded for `date`: no day on or after it is solved.
    bool CanRecord(CalendarDate date) const;
    // Records the day as solved; false (nothing changes) when CanRecord says no.
    bool RecordSolved(CalendarDate date, int tries, int par);
    // Consecutive solved days up to `today`: ending today, or yesterday while today is
    // still open. Days after `today` (a clock set back) do not count.
    int StreakOn(CalendarDate today) const;
    // The longest run ever, kept even when results are forgotten.
    int BestStreak() const;
    // Days of the month solved, ascending (1-31).
    std::vector<int> SolvedDaysIn(std::chrono::year_month month) const;
    const std::vector<DailyResult>& Results() const { return _saveData.results; }

    // --- the day in play ------------------------------------------------------------
    // The attempt at `date`: the saved one when it is that day's, otherwise a fresh one
    // holding `start`. Marks the player as having tried a daily.
    const DailyAttempt& BeginAttempt(CalendarDate date, const std::vector<std::string>& start);
    const DailyAttempt& Attempt() const { return _saveData.attempt; }
    void CountTry();
    // Adds an element made during the attempt; one already there changes nothing.
    void AddAttemptElement(const std::string& id);
    bool HasTried() const { return _saveData.hasTried; }

    // Korvane::ISaveable
    std::string SaveKey() const override { return SAVE_KEY; }
    // As ModeRecordParticipant; results with a date that is not a day or with negative
    // counts are dropped (logged), the rest kept in date order, one per day.
    bool SetData(const std::string& data) override;

  private:
    void Changed() { _dataChanged = true; }
};

}  // namespace Varnel
