/*
 * Supplies the data reminders are made from: the entries that tie each schedule slot to a channel
 * and its icons, and the pool of texts. The two are independent, since an entry carries no text of
 * its own and a text is not bound to a slot. What the player has unlocked is kept as three
 * integers in the preference store, and those flags filter the texts, so StoreReminderUnlocks has
 * to run before the texts are next built for a new unlock to count.
 */
#include "services/notifications/notification_content.h"

namespace services {

namespace {

struct Channel {
    const char* id;
    const char* name;
    const char* description;
};

constexpr Channel DAILY = {"daily_crafting", "Daily crafting",
                           "A reminder at lunch and one in the evening"};
constexpr Channel WEEKEND = {"weekend_crafting", "Weekend crafting",
                             "A few weekend reminders, spread over the day"};

// Icon names of the desktop's icon theme (the installed one); a phone build maps them to
// its drawables.
constexpr const char* SMALL_ICON = APP_ID;
constexpr const char* LARGE_ICON = APP_ID;

// These keys name values already kept on players' devices. Under a changed key the stored unlock
// would no longer be found.
constexpr const char* CHALLENGE_UNLOCKED_KEY = "reminder_challenge_unlocked";
constexpr const char* HOT_CRAFT_UNLOCKED_KEY = "reminder_hot_craft_unlocked";
constexpr const char* DAILY_TRIED_KEY = "reminder_daily_tried";

// What a reminder text speaks of, which the player must have opened up to read it.
enum class Needs { Nothing, Challenge, HotCraft, Daily };

// A table row that gives only a text keeps Needs::Nothing and is offered to every player.
struct ReminderText {
    const char* text;
    Needs needs = Needs::Nothing;
};

// The default branch covers Nothing. It would also take in a newly added Needs value that has no
// case here, and its texts would go to everybody.
bool Fits(Needs needs, const ReminderUnlocks& unlocks) {
    switch (needs) {
        case Needs::Challenge:
            return unlocks.challenge;
        case Needs::HotCraft:
            return unlocks.hotCraft;
        case Needs::Daily:
            return unlocks.daily;
        default:
            return true;
    }
}

// The channel id doubles as the group. Title and content stay empty here, because the manager
// sends its product name as the title and draws the body from the text list.
NotificationConfig::NotiData Entry(const Channel& channel, NotiType type) {
    NotificationConfig::NotiData entry;
    entry.channelID = channel.id;
    entry.channelName = channel.name;
    entry.channelDes = channel.description;
    entry.group = channel.id;
    entry.smallIconName = SMALL_ICON;
    entry.largeIconName = LARGE_ICON;
    entry.notiType = type;
    return entry;
}

}  // namespace

// One entry per slot in use. The manager looks entries up by type and sends nothing for a type
// that has none, so a new slot needs an entry here as well as an hour in the schedule.
NotificationConfig AuthoredNotificationConfig() {
    NotificationConfig config;
    config.dataList = {
        Entry(DAILY, NotiType::DAILY_12_AM),    Entry(DAILY, NotiType::DAILY_9_PM),
        Entry(WEEKEND, NotiType::WEEKEND_11AM), Entry(WEEKEND, NotiType::WEEKEND_15PM),
        Entry(WEEKEND, NotiType::WEEKEND_19PM), Entry(WEEKEND, NotiType::WEEKEND_22PM),
    };
    return config;
}

// Only an exact 1 counts as unlocked; any other stored number reads as locked.
ReminderUnlocks StoredReminderUnlocks(engine::PreferenceStore& prefs) {
    return {prefs.GetInt(CHALLENGE_UNLOCKED_KEY) == 1, prefs.GetInt(HOT_CRAFT_UNLOCKED_KEY) == 1,
            prefs.GetInt(DAILY_TRIED_KEY) == 1};
}

// All three flags are written on each call, so a false replaces an earlier 1. Pass the full
// current state, not just what changed.
void StoreReminderUnlocks(engine::PreferenceStore& prefs, const ReminderUnlocks& unlocks) {
    prefs.SetInt(CHALLENGE_UNLOCKED_KEY, unlocks.challenge ? 1 : 0);
    prefs.SetInt(HOT_CRAFT_UNLOCKED_KEY, unlocks.hotCraft ? 1 : 0);
    prefs.SetInt(DAILY_TRIED_KEY, unlocks.daily ? 1 : 0);
}

// Invitations, never reproaches: the player owes the game nothing. Any text may land
// on any slot, so none names a time of day. A text about a mode says so in `needs`.
std::vector<std::string> AuthoredNotificationContents(const ReminderUnlocks& unlocks) {
    // Of these 26 texts, 23 need nothing and three need one unlock each: a new player gets 23, one
    // with only the challenge open gets 24. Keep some texts without a need, since the manager
    // cannot send a slot when the list is empty.
    static constexpr ReminderText TEXTS[] = {
        {"Water and Fire are still sitting side by side. Curious what they make?"},
        {"A little steam, a little air... a cloud could be one drop away."},
        {"Your library has room for a few more discoveries today."},
        {"Five minutes, two elements, one surprise. Fancy a quick craft?"},
        {"Somewhere in the panel, a new element is waiting to be found."},
        {"Got a minute? Mix something while the kettle boils."},
        {"A calm moment is a good time to see what Earth and Air become."},
        {"Try two elements you have never put together. Anything can happen!"},
        {"Stuck on a recipe? A hint is always there when you want one."},
        {"Mud, lava, dust... the world is yours to build, one drop at a time."},
        {"A fresh challenge level is ready whenever you are.", Needs::Challenge},
        {"Whatever the day holds, a sprinkle of crafting fits in nicely."},
        {"Every element you unlock opens a few more doors. Come and peek."},
        {"Fire likes company. See who it gets along with today."},
        {"Your discoveries are right where you left them."},
        {"Coffee, a comfy seat and a handful of elements. Sounds nice, doesn't it?"},
        {"The next tier is a few crafts away. Take your time."},
        {"Rain, sea, storm... which one will you make first?"},
        {"A quiet moment? Drop one piece on another and see what blooms."},
        {"Hundreds of elements, and you choose the order. What will it be today?"},
        {"The play field is tidy and ready for your ideas."},
        {"Life might be one clever combination away. Shall we look?"},
        {"The craft table is open: no rush, no rules, just mixing."},
        {"Something new could bubble up from your next pair."},
        {"A themed kitchen of hot craft recipes is waiting to be cooked up.", Needs::HotCraft},
        {"Today's element is waiting. How few tries will it take you?", Needs::Daily},
    };
    std::vector<std::string> texts;
    for (const ReminderText& entry : TEXTS) {
        if (Fits(entry.needs, unlocks)) {
            texts.emplace_back(entry.text);
        }
    }
    return texts;
}

}  // namespace services
