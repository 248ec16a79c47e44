/*
 * Checks what changing a music or effects setting does to a live manager: the stored value, the
 * mixer level in decibels, the event and the changed flag. A table reaches the four settings
 * through the same float accessors, so one loop can put them through the same steps while a spy
 * records the event. The remaining tests cover how switch and volume combine, the limits on
 * volumes, and the mixer refresh after Start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "framework/sound/sound_manager.h"
#include "sound_fixture.h"

using namespace Korvane;
using namespace sound_test;

namespace {

using SettingsTest = SoundFixture;

// One of the four settings, reached the same way for every case.
struct Setting {
    const char* name;
    std::function<void(SoundManager&, float)> set;  // bools: 0 or 1
    std::function<float(SoundManager&)> get;
    // Exactly one of the two event pointers is set: volumes announce a float, switches a bool.
    // EventSpy chooses by testing volumeEvent.
    engine::ClassEvent<float>* volumeEvent;
    engine::ClassEvent<bool>* statusEvent;
    // The switch and the volume of one channel act on the same mixer parameter.
    const char* parameter;
    // Must differ from the default of 1, since setting the current value announces nothing.
    float changedTo;
};

std::vector<Setting> Settings() {
    return {
        {"MusicStatus", [](SoundManager& s, float v) { s.SetMusicStatus(v != 0.0f); },
         [](SoundManager& s) { return s.MusicStatus() ? 1.0f : 0.0f; }, nullptr,
         &SoundManager::OnMusicStatusChanged, SoundManager::MUSIC_VOLUME_KEY, 0.0f},
        {"SFXStatus", [](SoundManager& s, float v) { s.SetSFXStatus(v != 0.0f); },
         [](SoundManager& s) { return s.SFXStatus() ? 1.0f : 0.0f; }, nullptr,
         &SoundManager::OnSfxStatusChanged, SoundManager::SFX_VOLUME_KEY, 0.0f},
        {"MusicVolume", [](SoundManager& s, float v) { s.SetMusicVolume(v); },
         [](SoundManager& s) { return s.MusicVolume(); }, &SoundManager::OnMusicVolumeChanged,
         nullptr, SoundManager::MUSIC_VOLUME_KEY, 0.5f},
        {"SFXVolume", [](SoundManager& s, float v) { s.SetSFXVolume(v); },
         [](SoundManager& s) { return s.SFXVolume(); }, &SoundManager::OnSfxVolumeChanged, nullptr,
         SoundManager::SFX_VOLUME_KEY, 0.5f},
    };
}

// Counts what one setting's event reports while alive.
class EventSpy {
  public:
    explicit EventSpy(const Setting& s) : _setting(s) {
        if (s.volumeEvent) {
            _token = s.volumeEvent->Subscribe([this](float v) { values.push_back(v); });
        } else {
            _token =
                s.statusEvent->Subscribe([this](bool v) { values.push_back(v ? 1.0f : 0.0f); });
        }
    }
    // The events are static and outlive the spy, while the callbacks capture this; left
    // subscribed, they would write into a destroyed object.
    ~EventSpy() {
        if (_setting.volumeEvent) {
            _setting.volumeEvent->Unsubscribe(_token);
        } else {
            _setting.statusEvent->Unsubscribe(_token);
        }
    }
    std::vector<float> values;

  private:
    // Held by reference, so the setting must outlive the spy. In the loop below, the vector from
    // Settings() lives until the loop ends.
    const Setting& _setting;
    uint64_t _token = 0;
};

}  // namespace

TEST_F(SettingsTest, NewValueIsStoredAppliedAnnouncedAndMarkedChanged) {
    for (const Setting& s : Settings()) {
        SCOPED_TRACE(s.name);
        // Returns to the defaults so that one case does not leak into the next. The flag is
        // cleared after that, and the spy comes last, so neither picks up the reset itself.
        sound->SetData("");
        sound->SetDataChanged(false);
        EventSpy spy(s);

        s.set(*sound, s.get(*sound));
        EXPECT_TRUE(spy.values.empty()) << "the current value changes nothing";
        EXPECT_FALSE(sound->DataChanged());

        s.set(*sound, s.changedTo);
        EXPECT_EQ(s.get(*sound), s.changedTo);
        EXPECT_EQ(spy.values, std::vector<float>{s.changedTo});
        EXPECT_TRUE(sound->DataChanged());
        // Half volume is 20 * log10(0.5) = -6.0206 dB. Zero has no finite logarithm, so silence is
        // written as -80 dB.
        EXPECT_NEAR(MixerDb(s.parameter), s.changedTo == 0.0f ? -80.0f : -6.0206f, 1e-3f);
    }
}

TEST_F(SettingsTest, SwitchingMusicOffSilencesItAndKeepsTheVolumeForLater) {
    sound->SetMusicVolume(0.5f);
    sound->SetMusicStatus(false);
    EXPECT_FLOAT_EQ(MixerDb(SoundManager::MUSIC_VOLUME_KEY), -80.0f);
    // Switch and volume are stored apart and meet only in the mixer level, which is why switching
    // on again brings back -6.02 dB.
    EXPECT_FLOAT_EQ(sound->MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(MixerDb(SoundManager::SFX_VOLUME_KEY), 0.0f) << "effects are untouched";

    sound->SetMusicStatus(true);
    EXPECT_NEAR(MixerDb(SoundManager::MUSIC_VOLUME_KEY), -6.0206f, 1e-3f);
}

TEST_F(SettingsTest, ZeroVolumeWithTheSwitchOnIsSilent) {
    sound->PlayMusicResource("Sound/BGM", {.loop = true});
    sound->SetMusicVolume(0.0f);
    EXPECT_FLOAT_EQ(MixerDb(SoundManager::MUSIC_VOLUME_KEY), -80.0f);
    // Exactly zero, although -80 dB converts to a factor of 0.0001: the bottom level counts as
    // full silence. The voice itself keeps running.
    EXPECT_EQ(MusicVoice().gain, 0.0f);
    EXPECT_TRUE(MusicVoice().playing);
}

TEST_F(SettingsTest, VolumesAreClampedAndNaNIsRefused) {
    sound->SetSFXVolume(3.0f);
    EXPECT_EQ(sound->SFXVolume(), 1.0f);
    sound->SetSFXVolume(-2.0f);
    EXPECT_EQ(sound->SFXVolume(), 0.0f);
    engine::Log::StartCapture();
    // NaN compares false with everything, so clamping alone may let it through. The value set
    // before, 0, has to stay.
    sound->SetSFXVolume(NAN);
    engine::Log::StopCapture();
    EXPECT_EQ(sound->SFXVolume(), 0.0f);
}

TEST_F(SettingsTest, MixerIsRefreshedOneFrameAfterStart) {
    rt.Frame(kDt);  // Start
    // A level written past the manager stands in for a stale mixer. The next frame must replace
    // -30 dB with the 0 dB that belongs to full volume.
    sound->audioMixer().SetFloat(SoundManager::MUSIC_VOLUME_KEY, -30.0f);
    rt.Frame(kDt);
    EXPECT_FLOAT_EQ(MixerDb(SoundManager::MUSIC_VOLUME_KEY), 0.0f);
}
