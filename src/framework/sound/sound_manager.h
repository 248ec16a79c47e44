#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_handle.h"
#include "framework/core/singleton.h"
#include "framework/save/saveable.h"
#include "framework/sound/music_duck.h"
#include "framework/sound/sound_play_options.h"
#include "framework/sound/sound_save_data.h"

namespace Korvane {

struct SoundSO;

// One music track and up to ten overlapping effects, with the player's music and effect
// switches and volumes. The settings drive the two volume parameters of the mixer (see
// MixerVolumeDb) and are saved with the player's record. While an effect played with
// `duckMusic` sounds, the music's parameter sits MusicDuck's dip under the setting.
class SoundManager : public SingletonMono<SoundManager>, public ISaveable {
  public:
    using SaveData = SoundSaveData;

    // The mixer's exposed volume parameters.
    static constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";
    static constexpr const char* SFX_VOLUME_KEY = "SFXVolume";

    static inline engine::ClassEvent<float> OnMusicVolumeChanged;
    static inline engine::ClassEvent<float> OnSfxVolumeChanged;
    static inline engine::ClassEvent<bool> OnMusicStatusChanged;
    static inline engine::ClassEvent<bool> OnSfxStatusChanged;

    // Plays through a mixer with a "Music" and an "SFX" group, whose volumes are the
    // parameters MUSIC_VOLUME_KEY and SFX_VOLUME_KEY.
    explicit SoundManager(int sfxAudioSourceCount = 10);

    // Settings. Assigning a new value stores it, updates the mixer, raises the matching
    // event and marks the record changed; assigning the current value does nothing.
    // Volumes are clamped to 0..1; NaN is refused.
    bool MusicStatus() const { return _saveData.musicStatus; }
    void SetMusicStatus(bool status);
    bool SFXStatus() const { return _saveData.sfxStatus; }
    void SetSFXStatus(bool status);
    float MusicVolume() const { return _saveData.musicVolume; }
    void SetMusicVolume(float volume);
    float SFXVolume() const { return _saveData.sfxVolume; }
    void SetSFXVolume(float volume);

    // Music replaces whatever music plays. A clip path that names no file plays nothing
    // (logged); one whose file is still on its way (AudioSystem::ExpectLateClip) starts
    // when it arrives, unless other music or StopMusic came first.
    void PlayMusicResource(const std::string& audioClipPath, const SoundPlayOptions& options = {});
    void PlayMusic(const std::shared_ptr<const engine::AudioClip>& clip,
                   const SoundPlayOptions& options = {});
    void PlayMusic(const SoundSO& soundSO, const SoundPlayOptions& options = {});
    void PlayMusicResourceSO(const std::string& soundSOPath, const SoundPlayOptions& options = {});

    // An effect plays on the first effect source that is free; with all of them busy it
    // is dropped. The source it plays on, or nullptr. With `duckMusic` the music dips
    // until it ends.
    engine::AudioSource* PlaySFXResource(const std::string& audioClipPath,
                                         const SoundPlayOptions& options = {});
    engine::AudioSource* PlaySFX(const std::shared_ptr<const engine::AudioClip>& clip,
                                 const SoundPlayOptions& options = {});
    engine::AudioSource* PlaySFX(const SoundSO& soundSO, const SoundPlayOptions& options = {});
    engine::AudioSource* PlaySFXResourceSO(const std::string& soundSOPath,
                                           const SoundPlayOptions& options = {});

    // Stops the music, fading it out linearly over `fadeTime` seconds of game time if
    // that is above 0.
    void StopMusic(float fadeTime = 0.0f);
    // Lets go of the clips of every source that is not playing.
    void ClearStoppedSound();

    engine::AudioMixer& audioMixer() { return *_audioMixer; }
    engine::AudioSource* musicAudioSource() const { return _musicAudioSource.source.Get(); }
    std::vector<engine::AudioSource*> sfxAudioSources() const;

    // ISaveable
    std::string SaveKey() const override { return "SoundManager"; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    nlohmann::ordered_json GetData() const override { return _saveData; }
    // Empty text gives the default settings, as does text that is not a readable record
    // (logged; false); the mixer follows the loaded settings.
    bool SetData(const std::string& data) override;
    void OnAllDataLoaded() override {}

  protected:
    void Awake() override;
    void Start() override;
    // Moves the music's dip on real time, so a paused game does not hold it down.
    void Update() override;
    void OnDestroy() override;

  private:
    // A source with the fade currently running on its volume, if any.
    struct SourceSlot {
        engine::Handle<engine::AudioSource> source;
        engine::TweenHandle fade;
    };

    static engine::Routine RefreshMixerNextFrame(engine::Handle<SoundManager> manager);

    void UpdateMusicMixerVolume();
    void UpdateSFXMixerVolume();
    // Sets the clip and options on the slot's source and starts it; a fade already
    // running on that source is dropped, so it cannot act on the new sound.
    void PlaySound(SourceSlot& slot, const std::shared_ptr<const engine::AudioClip>& clip,
                   const SoundPlayOptions& options);
    // Tweens the slot's volume to `to`, then runs `done`.
    void StartFade(SourceSlot& slot, float to, float seconds, std::function<void()> done = {});
    static void KillFade(SourceSlot& slot);
    SourceSlot* FreeSfxSlot();

    // The music asked for while its file was still on its way.
    struct LateMusic {
        std::string path;
        SoundPlayOptions options;
    };
    void LateClipArrived(const std::string& path);

    std::optional<LateMusic> _lateMusic;
    engine::ClassEvent<std::string>::Token _lateClipToken = 0;
    SaveData _saveData;
    std::shared_ptr<engine::AudioMixer> _audioMixer;
    std::shared_ptr<engine::AudioMixerGroup> _musicMixerGroup;
    std::shared_ptr<engine::AudioMixerGroup> _sfxMixerGroup;
    int _sfxAudioSourceCount;
    SourceSlot _musicAudioSource;
    std::vector<SourceSlot> _sfxAudioSources;
    std::vector<engine::Handle<engine::AudioSource>> _musicDuckingCues;  // still playing
    MusicDuck _musicDuck;
    bool _dataChanged = false;
};

}  // namespace Korvane
