/*
 * Reads comfort settings from a preference store, writes changes back and announces them. A
 * file-local pointer marks the one installed object; Current() falls back to a shared default
 * object while it is null. A setter that really changes a value updates memory, then the store,
 * then ends in Changed(). An object that isn't installed still saves its changes, but it raises no
 * event and leaves the labels' scale alone.
 */
#include "framework/comfort/comfort_settings.h"

#include <algorithm>
#include <cstdlib>

#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"

namespace Korvane {
namespace {

ComfortSettings* installed = nullptr;

}  // namespace

ComfortSettings& ComfortSettings::Current() {
    static ComfortSettings defaults;
    return installed ? *installed : defaults;
}

ComfortSettings* ComfortSettings::Installed() {
    return installed;
}

void ComfortSettings::Install(ComfortSettings* settings) {
    installed = settings;
    // Labels are rescaled before the event, so listeners already find the new text scale in force.
    engine::Text::SetPlayerScale(Current().TextScale());
    OnChanged.Invoke();
}

// The stored percent is snapped too, so _textScalePercent is a valid step whatever the store held:
// 0 becomes 100.
ComfortSettings::ComfortSettings(engine::PreferenceStore& prefs)
    : _prefs(&prefs),
      _textScalePercent(SnapTextScale(prefs.GetInt(ComfortKeys::TEXT_SCALE, TEXT_SCALE_STEPS[0]))),
      _reducedMotion(prefs.GetInt(ComfortKeys::REDUCED_MOTION) != 0),
      _colourBlind(prefs.GetInt(ComfortKeys::COLOUR_BLIND) != 0),
      _hideFinished(prefs.GetInt(ComfortKeys::HIDE_FINISHED) != 0) {}

ComfortSettings::~ComfortSettings() {
    // Stops Current() from handing out a dead object; listeners hear of the return to the
    // defaults.
    if (installed == this) {
        Install(nullptr);
    }
}

int ComfortSettings::SnapTextScale(int percent) {
    int best = TEXT_SCALE_STEPS.front();
    for (const int step : TEXT_SCALE_STEPS) {
        // The strict comparison keeps the earlier, smaller step on a tie. 108 is 8 from 100 and 7
        // from 115, so it gives 115.
        if (std::abs(step - percent) < std::abs(best - percent)) {
            best = step;
        }
    }
    return best;
}

int ComfortSettings::NextTextScalePercent() const {
    const auto* at = std::find(TEXT_SCALE_STEPS.begin(), TEXT_SCALE_STEPS.end(), _textScalePercent);
    const auto* next = at == TEXT_SCALE_STEPS.end() ? TEXT_SCALE_STEPS.begin() : at + 1;
    return next == TEXT_SCALE_STEPS.end() ? TEXT_SCALE_STEPS.front() : *next;
}

void ComfortSettings::SetTextScalePercent(int percent) {
    const int snapped = SnapTextScale(percent);
    // With 115 held, a request for 120 snaps to 115 and ends here, with no write and no event.
    if (snapped == _textScalePercent) {
        return;
    }
    _textScalePercent = snapped;
    if (_prefs) {
        _prefs->SetInt(ComfortKeys::TEXT_SCALE, snapped);
    }
    if (installed == this) {
        engine::Text::SetPlayerScale(TextScale());
    }
    Changed();
}

void ComfortSettings::SetReducedMotion(bool on) {
    SetSwitch(_reducedMotion, on, ComfortKeys::REDUCED_MOTION);
}

void ComfortSettings::SetColourBlind(bool on) {
    SetSwitch(_colourBlind, on, ComfortKeys::COLOUR_BLIND);
}

void ComfortSettings::SetHideFinishedElements(bool on) {
    SetSwitch(_hideFinished, on, ComfortKeys::HIDE_FINISHED);
}

void ComfortSettings::TurnEverythingOn() {
    SetTextScalePercent(TEXT_SCALE_STEPS.back());
    SetReducedMotion(true);
    SetColourBlind(true);
    SetHideFinishedElements(true);
}

void ComfortSettings::SetSwitch(bool& stored, bool on, std::string_view key) {
    if (stored == on) {
        return;
    }
    stored = on;
    if (_prefs) {
        _prefs->SetInt(key, on ? 1 : 0);
    }
    Changed();
}

void ComfortSettings::Changed() {
    if (_prefs) {
        _prefs->Save();
    }
    if (installed == this) {
        OnChanged.Invoke();
    }
}

}  // namespace Korvane
