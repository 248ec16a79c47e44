#pragma once

#include <array>
#include <string_view>

#include "engine/core/class_event.h"

namespace engine {
class PreferenceStore;
}

namespace Korvane {

// The keys the comfort settings keep in the preference store. Added next to the other
// keys, never renamed: a store written before they existed reads as every setting off.
namespace ComfortKeys {
inline constexpr std::string_view TEXT_SCALE = "comfort_text_scale_percent";
inline constexpr std::string_view REDUCED_MOTION = "comfort_reduced_motion";
inline constexpr std::string_view COLOUR_BLIND = "comfort_colour_blind";
inline constexpr std::string_view HIDE_FINISHED = "comfort_hide_finished_elements";
}  // namespace ComfortKeys

// The player's comfort switches: a larger text size, reduced motion, a colour-blind
// friendly look for right/wrong states, and hiding finished elements from the panel.
// Every change is written to its preference store at once (these are rare taps, and a
// setting must survive a crash) and raises OnChanged.
//
// The game reads the installed settings through Current(); with none installed (tests,
// tools) it reads the defaults, every switch off. The text scale is pushed to every label
// (engine::Text) whenever the current settings change it.
class ComfortSettings {
  public:
    static constexpr std::array<int, 3> TEXT_SCALE_STEPS{100, 115, 130};

    // Raised after any setting of the current settings changed, and when others are
    // installed.
    static inline engine::ClassEvent<> OnChanged;

    static ComfortSettings& Current();
    // The installed settings; null when the defaults are current.
    static ComfortSettings* Installed();
    // `settings` becomes current and its text scale applies; null goes back to the
    // defaults. The caller keeps `settings` alive while it is installed.
    static void Install(ComfortSettings* settings);

    // Defaults, kept nowhere.
    ComfortSettings() = default;
    // Reads the store's values; a missing or unusable one reads as its default.
    explicit ComfortSettings(engine::PreferenceStore& prefs);
    ~ComfortSettings();
    ComfortSettings(const ComfortSettings&) = delete;
    ComfortSettings& operator=(const ComfortSettings&) = delete;

    // One of TEXT_SCALE_STEPS.
    int TextScalePercent() const { return _textScalePercent; }
    float TextScale() const { return static_cast<float>(_textScalePercent) / 100.0f; }
    // Snaps to the nearest step.
    void SetTextScalePercent(int percent);
    // The step after the current one, back to the first after the last.
    int NextTextScalePercent() const;

    bool ReducedMotion() const { return _reducedMotion; }
    void SetReducedMotion(bool on);
    bool ColourBlind() const { return _colourBlind; }
    void SetColourBlind(bool on);
    bool HideFinishedElements() const { return _hideFinished; }
    void SetHideFinishedElements(bool on);
    // The largest text and every switch on: how the gallery shows the comfort looks.
    void TurnEverythingOn();

    // The step nearest `percent` (the smallest on a tie).
    static int SnapTextScale(int percent);

  private:
    void SetSwitch(bool& stored, bool on, std::string_view key);
    void Changed();

    engine::PreferenceStore* _prefs = nullptr;
    int _textScalePercent = TEXT_SCALE_STEPS.front();
    bool _reducedMotion = false;
    bool _colourBlind = false;
    bool _hideFinished = false;
};

// Installs `settings` for a scope and puts back what was installed before at its end
// (tests, the gallery).
class ScopedComfortSettings {
  public:
    explicit ScopedComfortSettings(ComfortSettings& settings)
        : _previous(ComfortSettings::Installed()) {
        ComfortSettings::Install(&settings);
    }
    ~ScopedComfortSettings() { ComfortSettings::Install(_previous); }
    ScopedComfortSettings(const ScopedComfortSettings&) = delete;
    ScopedComfortSettings& operator=(const ScopedComfortSettings&) = delete;

  private:
    ComfortSettings* _previous;
};

}  // namespace Korvane
