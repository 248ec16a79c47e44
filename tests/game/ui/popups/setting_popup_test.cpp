/*
 * Tests the settings popup: its hold on game time, the music, sound and haptic switches, the
 * reminders note, and the comfort rows. The switch tests press a button and then compare what the
 * row shows with the setting held by its manager or by the comfort settings, so a face that
 * changes without its setting fails, and so does the reverse. The managers are reached through
 * global accessors and outlast the popup, which lets a test change a setting while the popup is
 * closed and expect the new state at the next opening. The comfort tests also look in the
 * preference store, where a change must be written at once.
 */
#include "game/ui/popups/setting_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/sound/sound_manager.h"
#include "game/ui/common/colour_blind_cue.h"
#include "game/ui/element/icon_markup.h"
#include "popup_fixture.h"
#include "services/notifications/fake_notification_service.h"
#include "services/notifications/notification_manager.h"
#include "services/notifications/unavailable_notification_service.h"

namespace Varnel {
namespace {

// Counts the game-time seconds a countdown has left, as the challenge screen's does.
class Countdown : public engine::Component {
  public:
    double left = 10.0;

  protected:
    // Subtracts the clock's scaled frame time, so a time scale of 0 freezes the countdown although
    // frames go on.
    void Update() override { left -= engine::Runtime::Current()->clock().DeltaTime(); }
};

// Holds what the plain setting tests and the comfort tests share; the comfort fixture derives from
// it.
class SettingPopupTest : public testing::PopupFixture {
  protected:
    SettingPopup* Open() { return OpenSettled<SettingPopup>(SettingPopup::IDENTIFIER); }
    Korvane::SoundManager* Sound() const { return Korvane::SoundManager::I(); }
    Korvane::VibrationManager* Vibration() const { return Korvane::VibrationManager::I(); }
    FakeNotificationService::Calls calls;
};

TEST_F(SettingPopupTest, StopsGameTimeWhileOpenAndRestartsItAtFullSpeed) {
    Countdown* countdown = rt.CreateGameObject("Countdown")->AddComponent<Countdown>();
    rt.clock().SetTimeScale(0.5f);  // whatever it was, closing puts it back to 1
    Seconds(1.0);
    // Read after a second at half speed, when about 9.5 of the 10 seconds are left.
    const double before = countdown->left;

    SettingPopup* popup = Open();
    EXPECT_FLOAT_EQ(rt.clock().TimeScale(), 0.0f);
    Seconds(3.0);
    EXPECT_DOUBLE_EQ(countdown->left, before) << "the countdown ran while the popup was open";

    Click(popup->CloseButton());
    EXPECT_FALSE(IsShown(SettingPopup::IDENTIFIER));
    EXPECT_FLOAT_EQ(rt.clock().TimeScale(), 1.0f);
    Seconds(1.0);
    // At full speed one second takes off 1.0. Had the old scale of 0.5 come back, only about 0.5
    // would be gone, far outside the tolerance.
    EXPECT_NEAR(countdown->left, before - 1.0, 0.11);
}

// Time has to restart however the popup is closed, not only through its own button; otherwise the
// game would stay frozen.
TEST_F(SettingPopupTest, ClosingThroughTheManagerAlsoRestartsTime) {
    Open();
    views->Close(SettingPopup::IDENTIFIER);
    EXPECT_FLOAT_EQ(rt.clock().TimeScale(), 1.0f);
}

TEST_F(SettingPopupTest, EachSwitchFlipsItsSettingAndFaceAndTwoPressesRestoreIt) {
    // One row of the table: how to reach its button, the state its face shows, the state its
    // manager holds, and the saveable record that a press must mark as changed. Music and sound
    // effects share the sound manager as their record.
    struct Switch {
        const char* name;
        std::function<engine::Button*(SettingPopup*)> button;
        std::function<bool(SettingPopup*)> showsOn;
        std::function<bool()> status;
        std::function<Korvane::ISaveable*()> record;
    };
    const Switch switches[] = {
        {"music", &SettingPopup::MusicButton, &SettingPopup::ShowsMusicOn,
         [this] { return Sound()->MusicStatus(); }, [this] { return Sound(); }},
        {"sound effects", &SettingPopup::SFXButton, &SettingPopup::ShowsSFXOn,
         [this] { return Sound()->SFXStatus(); }, [this] { return Sound(); }},
        {"haptics", &SettingPopup::HapticButton, &SettingPopup::ShowsHapticOn,
         [this] { return Vibration()->Status(); }, [this] { return Vibration(); }},
    };
    SettingPopup* popup = Open();
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        // The starting state is read and not assumed; the presses are judged against it.
        const bool initial = s.status();
        EXPECT_EQ(s.showsOn(popup), initial);
        for (int press = 1; press <= 2; ++press) {
            // Cleared before each press, so the mark left by the first cannot satisfy the check
            // after the second.
            s.record()->SetDataChanged(false);
            Click(s.button(popup));
            const bool expected = press == 1 ? !initial : initial;
            EXPECT_EQ(s.status(), expected) << "press " << press;
            EXPECT_EQ(s.showsOn(popup), expected) << "press " << press;
            EXPECT_TRUE(s.record()->DataChanged()) << "press " << press;
        }
    }
}

// The picture a row shows: the markup and opacity of its one visible icon.
struct ShownIcon {
    std::string markup;
    // Set when the icon's colour is less than fully opaque, whatever its markup.
    bool greyed = false;
    bool operator==(const ShownIcon&) const = default;
};

// Lets GoogleTest print the icons in a failed comparison in readable form.
void PrintTo(const ShownIcon& icon, std::ostream* os) {
    *os << icon.markup << (icon.greyed ? " (greyed)" : "");
}

// Walks the tree below `object` depth first and adds each visible icon to `out`, which is not
// cleared first.
void CollectShownIcons(const engine::GameObject& object, std::vector<ShownIcon>& out) {
    for (const auto& child : object.Children()) {
        // An inactive child is skipped with everything below it, since nothing under a hidden
        // object is drawn.
        if (!child->activeSelf()) {
            continue;
        }
        // Both conditions are needed: a row may hold other texts, and only the one on an object
        // named "Icon" is its picture.
        if (const auto* text = child->GetComponent<engine::Text>();
            text && child->name() == "Icon") {
            out.push_back({text->text(), text->color.a < 255});
        }
        CollectShownIcons(*child, out);
    }
}

TEST_F(SettingPopupTest, EachRowsIconShowsWhetherItsSettingIsOn) {
    struct Row {
        const char* name;
        std::function<engine::Button*(SettingPopup*)> button;
        ShownIcon on, off;
    };
    // Each row is greyed when off. Sound and haptics change to another picture as well, while
    // music keeps the same one, so for music the opacity alone tells the two states apart.
    const Row rows[] = {
        {"Music",
         &SettingPopup::MusicButton,
         {IconMarkup("🎵", ""), false},
         {IconMarkup("🎵", ""), true}},
        {"SFX",
         &SettingPopup::SFXButton,
         {IconMarkup("🔊", ""), false},
         {IconMarkup("🔇", ""), true}},
        {"Haptic",
         &SettingPopup::HapticButton,
         {IconMarkup("📳", ""), false},
         {IconMarkup("📴", ""), true}},
    };
    SettingPopup* popup = Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Collects afresh at each call, because a press changes which icon is active. Comparing
        // with a list of one also fails a row that shows both icons or none.
        auto shown = [&] {
            std::vector<ShownIcon> icons;
            CollectShownIcons(*row.button(popup)->gameObject(), icons);
            return icons;
        };
        EXPECT_EQ(shown(), std::vector<ShownIcon>{row.on}) << "a fresh install has it on";
        Click(row.button(popup));
        EXPECT_EQ(shown(), std::vector<ShownIcon>{row.off});
        Click(row.button(popup));
        EXPECT_EQ(shown(), std::vector<ShownIcon>{row.on});
    }
}

TEST_F(SettingPopupTest, ReopeningShowsTheSettingsAsTheyAreNow) {
    SettingPopup* popup = Open();
    Click(popup->CloseButton());
    // Changed while the popup is closed, so no button press can update the faces. Sound effects
    // are left on to show that each row reads its own setting.
    Sound()->SetMusicStatus(false);
    Vibration()->SetStatus(false);
    popup = Open();
    EXPECT_FALSE(popup->ShowsMusicOn());
    EXPECT_TRUE(popup->ShowsSFXOn());
    EXPECT_FALSE(popup->ShowsHapticOn());
}

// The settings say so where the platform sends no reminders, and nothing where it does.
TEST_F(SettingPopupTest, NamesRemindersAsOffOnlyWhereThePlatformHasNone) {
    struct Case {
        const char* name;
        std::unique_ptr<services::INotificationService> service;
        std::string note;
    };
    // Not const, because each case owns its service and hands it over to the manager in the loop.
    Case cases[] = {
        {"no notifications",
         std::make_unique<services::UnavailableNotificationService>("Reminders are off"),
         "Reminders are off"},
        {"notifications", std::make_unique<FakeNotificationService>(calls), ""},
    };
    auto* notifications =
        rt.CreateGameObject("notifications")->AddComponent<services::NotificationManager>();
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The service is replaced before the popup opens, so each opening has to show the note of
        // the service now in place. An empty note stands for a platform that does send reminders.
        notifications->SetService(std::move(c.service));
        SettingPopup* popup = Open();
        EXPECT_EQ(popup->NotificationsNote(), c.note);
        views->Close(SettingPopup::IDENTIFIER);
        Settle();
    }
}

// The comfort rows over settings kept in the fixture's preference store.
class ComfortRowsTest : public SettingPopupTest {
  protected:
    // The base fixture is set up first. Then come the settings over its preference store, and last
    // the scope that puts them in force.
    void SetUp() override {
        SettingPopupTest::SetUp();
        comfort = std::make_unique<Korvane::ComfortSettings>(prefs);
        scope = std::make_unique<Korvane::ScopedComfortSettings>(*comfort);
    }
    void TearDown() override {
        // Taken down in the reverse order: the scope was given these settings, so it has to go
        // before they do.
        scope.reset();
        comfort.reset();
        SettingPopupTest::TearDown();
    }

    std::unique_ptr<Korvane::ComfortSettings> comfort;
    std::unique_ptr<Korvane::ScopedComfortSettings> scope;
};

TEST_F(ComfortRowsTest, EachComfortSwitchFlipsItsSettingAndFaceAndIsSavedAtOnce) {
    using Switch = SettingPopup::ComfortSwitch;
    // The row and the setting are pointers to member functions, so one loop can serve all the
    // comfort switches.
    struct Row {
        const char* name;
        const Switch& (SettingPopup::*row)() const;
        bool (Korvane::ComfortSettings::*setting)() const;
        std::string_view key;
    };
    const Row rows[] = {
        {"reduced motion", &SettingPopup::ReducedMotionSwitch,
         &Korvane::ComfortSettings::ReducedMotion, Korvane::ComfortKeys::REDUCED_MOTION},
        {"colour-blind", &SettingPopup::ColourBlindSwitch, &Korvane::ComfortSettings::ColourBlind,
         Korvane::ComfortKeys::COLOUR_BLIND},
        {"hide finished", &SettingPopup::HideFinishedSwitch,
         &Korvane::ComfortSettings::HideFinishedElements, Korvane::ComfortKeys::HIDE_FINISHED},
    };
    SettingPopup* popup = Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Switch& shown = (popup->*row.row)();
        EXPECT_FALSE(shown.ShowsOn()) << "off on a fresh install";
        Click(shown.button.Get());
        // Calls the getter through its member pointer on the settings object and not on the popup,
        // so this checks the stored state apart from the face.
        EXPECT_TRUE(((*comfort).*row.setting)());
        EXPECT_TRUE(shown.ShowsOn());
        EXPECT_EQ(prefs.GetInt(row.key), 1);
        // The value is in the store and nothing waits to be written, so the press itself has saved
        // it.
        EXPECT_FALSE(prefs.HasUnsavedChanges());
        Click(shown.button.Get());
        EXPECT_FALSE(((*comfort).*row.setting)());
        EXPECT_FALSE(shown.ShowsOn());
    }
}

TEST_F(ComfortRowsTest, TheTextSizeRowStepsThroughTheSizesAndEveryLabelFollows) {
    SettingPopup* popup = Open();
    EXPECT_EQ(popup->TextSizeShown(), "100%");
    // The sizes go round: 100 to 115 to 130 and back to 100. The fourth press ends on 115, so the
    // checks below look at a value that differs from the default.
    for (const char* expected : {"115%", "130%", "100%", "115%"}) {
        Click(popup->TextSizeButton());
        EXPECT_EQ(popup->TextSizeShown(), expected);
    }
    EXPECT_EQ(comfort->TextScalePercent(), 115);
    // The scale used by the labels is the percentage over 100, so 115 becomes 1.15.
    EXPECT_FLOAT_EQ(engine::Text::PlayerScale(), 1.15f);
    EXPECT_EQ(prefs.GetInt(Korvane::ComfortKeys::TEXT_SCALE), 115);
}

// The colour-blind look: every switch's knob carries a tick when on and a cross when off,
// shown as soon as the look is chosen.
TEST_F(ComfortRowsTest, TheColourBlindLookMarksEverySwitchWithATickOrACross) {
    SettingPopup* popup = Open();
    auto shownCues = [popup] {
        std::vector<std::string> glyphs;
        // A std::function and not a plain lambda, because the walk has to call itself by name for
        // each child.
        std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& go) {
            for (const auto& child : go.Children()) {
                const auto* cue = child->GetComponent<ColourBlindCue>();
                // Cues exist on the switches even when the look is off, so it is their shown state
                // that counts and not their presence.
                if (cue && cue->IsShown()) {
                    glyphs.push_back(child->GetComponent<engine::Text>()->text());
                }
                walk(*child);
            }
        };
        walk(*popup->gameObject());
        return glyphs;
    };
    // With the look off no cue may show, so those counted later come from the press on the
    // colour-blind switch.
    EXPECT_TRUE(shownCues().empty());
    Click(popup->ColourBlindSwitch().button.Get());
    Click(popup->MusicButton());  // music off: its knob shows the cross
    const std::vector<std::string> cues = shownCues();
    // Music, sound, vibration and three comfort switches; only colour-blind is on among
    // the comfort ones, and music is off.
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "✓"), 3);
    // The crosses are music, reduced motion and hide finished; the ticks are sound, vibration and
    // colour-blind. Three and three account for all six switches.
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "✕"), 3);
}

}  // namespace
}  // namespace Varnel
