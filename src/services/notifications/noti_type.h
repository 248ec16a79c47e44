#pragma once

namespace services {

// Schedule slots. Only the weekday and weekend slots are used; the others keep their
// numbers for the authored configuration.
enum class NotiType {
    NONE = 0,
    DAILY_12_AM = 1,  // 12:00, noon
    DAILY_9_PM = 2,
    DAILY_RW_AVAILABLE_12 = 3,
    DAILY_RW_AVAILABLE_9 = 4,
    OFFLINE_3_DAY = 5,
    STAGE_REQUIRE_12 = 6,
    STAGE_REQUIRE_9 = 7,
    WEEKEND_11AM = 8,
    WEEKEND_15PM = 9,
    WEEKEND_19PM = 10,
    WEEKEND_22PM = 11,
};

// One slot of a day: which type fires at which hour.
struct NotiDataConfig {
    NotiDataConfig(NotiType type_, int time_) : time(time_), type(type_) {}
    int time;
    NotiType type;
};

}  // namespace services
