/*
 * Plays music on one audio source and effects on a fixed pool, all created in Awake and routed to
 * two mixer groups. Play calls by path, description or clip converge on PlayMusic and PlaySFX,
 * which pass a slot to PlaySound. PlaySFX also records ducking cues, which Update watches to move
 * the dip that is added to the music level. Music whose file is late waits in _lateMusic until
 * LateClipArrived plays it. Setting changes go through ChangeSetting, while SetData replaces them
 * all at once.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/tween/shortcuts.h"
#include "framework/save/record_json.h"
#include "framework/sound/mixer_volume.h"
#include "framework/sound/sound_so.h"

namespace Korvane {

namespace {

// Stores a changed setting, then lets the mixer follow and tells the listeners.
template <class T, class Apply>
bool ChangeSetting(T& stored, T value, engine::ClassEvent<T>& changed, Apply apply) {
    if (stored == value) {
        return false;
    }
    // The store comes first because `apply` recomputes the mixer level from the stored field.
    // Listeners run last and so find both the setting and the mixer up to date.
    stored = value;
    apply();
    changed.Invoke(value);
    return true;
}

// Clamps to 0..1, so 1.7 becomes 1. NaN is refused because std::clamp would let it through, and
// since it never equals itself, ChangeSetting would see a change on every call.
bool ReadVolume(float volume, const char* what, float& out) {
    if (std::isnan(volume)) {
        engine::Log::Error("SoundManager: ", what, " volume NaN ignored");
        return false;
    }
    out = std::clamp(volume, 0.0f, 1.0f);
    return true;
}

// A description's play: its volume and pitch scaled by the options'.
SoundPlayOptions Scaled(const SoundSO& soundSO, SoundPlayOptions options) {
    // The factors multiply: a description at 0.5 played with option volume 0.8 sounds at 0.4.
    // Fade, loop and the other options pass through unchanged.
    options.volume = soundSO.volume * options.volume;
    options.pitch = soundSO.pitch * options.pitch;
    return options;
}

}  // namespace

// The groups are made from the mixer, and members initialise in declaration order, so _audioMixer
// must stay declared before both groups. A negative source count becomes 0, which leaves no effect
// sources.
SoundManager::SoundManager(int sfxAudioSourceCount)
    : _audioMixer(std::make_shared<engine::AudioMixer>()),
      _musicMixerGroup(_audioMixer->AddGroup("Music", MUSIC_VOLUME_KEY)),
      _sfxMixerGroup(_audioMixer->AddGroup("SFX", SFX_VOLUME_KEY)),
      _sfxAudioSourceCount(std::max(0, sfxAudioSourceCount)) {}

void SoundManager::Awake() {
    SingletonMono<SoundManager>::Awake();
    // A manager that is not the singleton stops here, with no sources and no subscription.
    if (I() != this) {
        return;
    }
    auto* music = gameObject()->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Music);
    music->SetOutput(_musicMixerGroup);
    _musicAudioSource.source = music;
    for (int i = 0; i < _sfxAudioSourceCount; ++i) {
        auto* sfx =
            gameObject()->AddComponent<engine::AudioSource>(engine::AudioSourceKind::Effect);
        sfx->SetOutput(_sfxMixerGroup);
        // The pool is filled only here, so the slot pointers FreeSfxSlot hands out later are not
        // invalidated by the vector growing.
        _sfxAudioSources.push_back({sfx, {}});
    }
    UpdateMusicMixerVolume();
    UpdateSFXMixerVolume();
    // The callback holds a handle rather than `this`, so it does nothing once the manager is gone.
    // The token is kept for OnDestroy to unsubscribe with.
    _lateClipToken = engine::AudioSystem::OnLateClipArrived.Subscribe(
        [manager = engine::Handle<SoundManager>(this)](const std::string& path) {
            if (manager) {
                manager->LateClipArrived(path);
            }
        });
}

void SoundManager::OnDestroy() {
    engine::AudioSystem::OnLateClipArrived.Unsubscribe(_lateClipToken);
    SingletonMono<SoundManager>::OnDestroy();
}

void SoundManager::Start() {
    StartRoutine(RefreshMixerNextFrame(engine::Handle<SoundManager>(this)));
}

// Static, with the handle passed by value: the coroutine keeps its own copy across the wait and
// touches the manager only if it still exists a frame later.
engine::Routine SoundManager::RefreshMixerNextFrame(engine::Handle<SoundManager> manager) {
    co_await engine::NextFrame();
    if (manager) {
        manager->UpdateMusicMixerVolume();
        manager->UpdateSFXMixerVolume();
    }
}

// --- settings ----------------------------------------------------------------------

void SoundManager::SetMusicStatus(bool status) {
    // `|=` keeps an earlier unsaved change marked when this call changes nothing. Listeners run
    // inside ChangeSetting, so they run before the flag is set.
    _dataChanged |= ChangeSetting(_saveData.musicStatus, status, OnMusicStatusChanged,
                                  [this] { UpdateMusicMixerVolume(); });
}

void SoundManager::SetSFXStatus(bool status) {
    _dataChanged |= ChangeSetting(_saveData.sfxStatus, status, OnSfxStatusChanged,
                                  [this] { UpdateSFXMixerVolume(); });
}

void SoundManager::SetMusicVolume(float volume) {
    float v = 0.0f;
    if (ReadVolume(volume, "music", v)) {
        _dataChanged |= ChangeSetting(_saveData.musicVolume, v, OnMusicVolumeChanged,
                                      [this] { UpdateMusicMixerVolume(); });
    }
}

void SoundManager::SetSFXVolume(float volume) {
    float v = 0.0f;
    if (ReadVolume(volume, "effects", v)) {
        _dataChanged |= ChangeSetting(_saveData.sfxVolume, v, OnSfxVolumeChanged,
                                      [this] { UpdateSFXMixerVolume(); });
    }
}

void SoundManager::UpdateMusicMixerVolume() {
    _audioMixer->SetFloat(
        MUSIC_VOLUME_KEY,
        MixerVolumeDb(_saveData.musicStatus, _saveData.musicVolume) + _musicDuck.LevelDb());
}

void SoundManager::Update() {
    // Finished or destroyed cues go first, so the dip starts to recover in the same update that
    // finds the last one ended.
    std::erase_if(_musicDuckingCues, [](const engine::Handle<engine::AudioSource>& cue) {
        return !cue || !cue->IsPlaying();
    });
    const auto seconds = static_cast<float>(engine::CurrentRun::clock().UnscaledDeltaTime());
    // Step returns false once the level rests at its target, so the mixer is written only while
    // the dip moves.
    if (_musicDuck.Step(!_musicDuckingCues.empty(), seconds)) {
        UpdateMusicMixerVolume();
    }
}

void SoundManager::UpdateSFXMixerVolume() {
    _audioMixer->SetFloat(SFX_VOLUME_KEY, MixerVolumeDb(_saveData.sfxStatus, _saveData.sfxVolume));
}

// --- music ---------------------------------------------------------------------------

void SoundManager::PlayMusicResource(const std::string& audioClipPath,
                                     const SoundPlayOptions& options) {
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    std::shared_ptr<const engine::AudioClip> clip = audio.LoadClip(audioClipPath);
    if (!clip && audio.IsLate(audioClipPath)) {
        // StopMusic clears _lateMusic, so it has to run before the new request is stored; the
        // other way round the request would be lost. The old music goes silent now, not when the
        // file arrives.
        StopMusic();
        _lateMusic = LateMusic{audioClipPath, options};
        return;
    }
    PlayMusic(clip, options);
}

void SoundManager::LateClipArrived(const std::string& path) {
    if (_lateMusic && _lateMusic->path == path) {
        // The request is moved out and cleared before replaying, because PlayMusicResource resets
        // or refills _lateMusic while it still reads the path and options. If the clip is late
        // again, it is simply stored anew.
        const LateMusic music = std::move(*_lateMusic);
        _lateMusic.reset();
        PlayMusicResource(music.path, music.options);
    }
}

void SoundManager::PlayMusic(const std::shared_ptr<const engine::AudioClip>& clip,
                             const SoundPlayOptions& options) {
    // Cleared before the null check, so even a request without a clip cancels waiting music. The
    // music already playing goes on in that case.
    _lateMusic.reset();
    if (clip && _musicAudioSource.source) {
        PlaySound(_musicAudioSource, clip, options);
    }
}

void SoundManager::PlayMusic(const SoundSO& soundSO, const SoundPlayOptions& options) {
    PlayMusic(soundSO.clip, Scaled(soundSO, options));
}

void SoundManager::PlayMusicResourceSO(const std::string& soundSOPath,
                                       const SoundPlayOptions& options) {
    // A description that does not load changes nothing: unlike PlayMusic with a null clip, it
    // leaves waiting music in place.
    if (std::shared_ptr<const SoundSO> so = SoundSO::Load(soundSOPath)) {
        PlayMusic(*so, options);
    }
}

void SoundManager::StopMusic(float fadeTime) {
    _lateMusic.reset();
    engine::AudioSource* music = _musicAudioSource.source.Get();
    if (!music) {
        return;
    }
    // A running fade must end first, or it would keep writing the volume alongside the fade-out.
    // The volume it leaves behind does not matter, since PlaySound sets it afresh.
    KillFade(_musicAudioSource);
    if (fadeTime <= 0.0f) {
        music->Stop();
        return;
    }
    engine::Handle<engine::AudioSource> handle = music;
    StartFade(_musicAudioSource, 0.0f, fadeTime, [handle] {
        if (handle) {
            handle->Stop();
        }
    });
}

// --- effects -------------------------------------------------------------------------

engine::AudioSource* SoundManager::PlaySFXResource(const std::string& audioClipPath,
                                                   const SoundPlayOptions& options) {
    // Effects are not kept for later as music is: a clip that is not there yet gives nullptr and
    // the effect is skipped.
    return PlaySFX(engine::AudioSystem::Get().LoadClip(audioClipPath), options);
}

engine::AudioSource* SoundManager::PlaySFX(const std::shared_ptr<const engine::AudioClip>& clip,
                                           const SoundPlayOptions& options) {
    if (!clip) {
        return nullptr;
    }
    SourceSlot* slot = FreeSfxSlot();
    if (!slot) {
        return nullptr;  // every source is busy: the effect is dropped
    }
    PlaySound(*slot, clip, options);
    engine::AudioSource* source = slot->source.Get();
    // The source may have carried a cue before: only what it plays now counts.
    std::erase_if(_musicDuckingCues, [source](const engine::Handle<engine::AudioSource>& cue) {
        return cue.Get() == source;
    });
    // After the erase a source is listed at most once. Update could not drop the old entry by
    // itself, because the reused source is playing again.
    if (options.duckMusic) {
        _musicDuckingCues.push_back(slot->source);
    }
    return source;
}

engine::AudioSource* SoundManager::PlaySFX(const SoundSO& soundSO,
                                           const SoundPlayOptions& options) {
    return PlaySFX(soundSO.clip, Scaled(soundSO, options));
}

engine::AudioSource* SoundManager::PlaySFXResourceSO(const std::string& soundSOPath,
                                                     const SoundPlayOptions& options) {
    std::shared_ptr<const SoundSO> so = SoundSO::Load(soundSOPath);
    return so ? PlaySFX(*so, options) : nullptr;
}

// Scans from the front, so the earliest free source is reused first; destroyed sources are passed
// over.
SoundManager::SourceSlot* SoundManager::FreeSfxSlot() {
    for (SourceSlot& slot : _sfxAudioSources) {
        if (slot.source && !slot.source->IsPlaying()) {
            return &slot;
        }
    }
    return nullptr;
}

// Destroyed sources are left out, so an index in the result need not match the slot's index in the
// pool.
std::vector<engine::AudioSource*> SoundManager::sfxAudioSources() const {
    std::vector<engine::AudioSource*> out;
    for (const SourceSlot& slot : _sfxAudioSources) {
        if (engine::AudioSource* source = slot.source.Get()) {
            out.push_back(source);
        }
    }
    return out;
}

void SoundManager::ClearStoppedSound() {
    auto clear = [](SourceSlot& slot) {
        if (slot.source && !slot.source->IsPlaying()) {
            slot.source->SetClip(nullptr);
        }
    };
    clear(_musicAudioSource);
    std::for_each(_sfxAudioSources.begin(), _sfxAudioSources.end(), clear);
}

// --- playing on a source ---------------------------------------------------------------

void SoundManager::PlaySound(SourceSlot& slot, const std::shared_ptr<const engine::AudioClip>& clip,
                             const SoundPlayOptions& options) {
    // The slot's source must exist: PlayMusic checks it beforehand, and FreeSfxSlot returns only
    // slots with a live one.
    engine::AudioSource* source = slot.source.Get();
    KillFade(slot);
    source->SetClip(clip);
    source->SetLoop(options.loop);
    source->SetPitch(options.pitch);
    source->SetIgnoreListenerPause(options.ignoreListnerPause);
    source->SetIgnoreListenerVolume(options.ignoreLisnerVolume);
    if (options.fadeTime <= 0.0f) {
        source->SetVolume(options.volume);
    } else {
        // Silenced before Play, so a fade-in does not begin with the volume left from the source's
        // previous sound.
        source->SetVolume(0.0f);
        StartFade(slot, options.volume, options.fadeTime);
    }
    source->Play();
}

void SoundManager::StartFade(SourceSlot& slot, float to, float seconds,
                             std::function<void()> done) {
    // The tween's callbacks capture this handle, not the slot, and each checks it, so a source
    // destroyed during the fade is left alone.
    engine::Handle<engine::AudioSource> handle = slot.source;
    auto fade = engine::DOFloat(
        gameObject(), [handle] { return handle ? handle->volume() : 0.0f; },
        [handle](float v) {
            if (handle) {
                handle->SetVolume(v);
            }
        },
        to, seconds);
    fade->SetEase(engine::Ease::Linear);
    if (done) {
        fade->OnComplete(std::move(done));
    }
    // This is the only handle kept to the fade. Callers run KillFade first, since overwriting a
    // running one here would leave it with nothing to stop it.
    slot.fade = fade->Handle();
}

void SoundManager::KillFade(SourceSlot& slot) {
    slot.fade.Kill();
}

// --- saving ----------------------------------------------------------------------------

bool SoundManager::SetData(const std::string& data) {
    SaveData loaded;
    // Empty text skips the parser and counts as a successful read of the defaults.
    const bool read = data.empty() || ReadRecord(data, loaded);
    if (!read) {
        engine::Log::Error("SoundManager: unreadable sound settings, using the defaults");
    }
    // Assigned directly rather than through the setters, so loading raises no change events and
    // does not mark the record changed. The mixer therefore has to be refreshed here.
    _saveData = loaded;
    UpdateMusicMixerVolume();
    UpdateSFXMixerVolume();
    return read;
}

}  // namespace Korvane
