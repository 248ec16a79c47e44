#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/class_event.h"

namespace engine {

// The game's audio: the backend in use, the clips loaded by resource path, and which
// voices the audio sources hold. Made on first use; the backend is the SDL one unless
// another was installed (tests install a recording one). Main thread only.
class AudioSystem {
  public:
    static AudioSystem& Get();

    // Replaces the backend; returns the previous one (null if none was made yet).
    std::unique_ptr<AudioBackend> SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend();
    // Closes the device (at quit); a later use opens a new SDL backend.
    void Shutdown() { backend_.reset(); }
    // Silences every voice, opening no device when none is open yet.
    void StopAll() {
        if (backend_) {
            backend_->StopAll();
        }
    }

    // The clip of a resource path such as "Sound/click", under Paths::AssetsDir(). Loaded
    // once: later calls return the same clip. Null, with one log line, when no file
    // matches.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& resourcePath);
    // Forgets loaded clips (after the assets folder changed).
    void ClearClips() {
        clips_.clear();
        lateClips_.clear();
    }

    // A clip whose file comes after start-up (the browser downloads the music once the
    // first screen shows). Until it arrives LoadClip gives null without an error and
    // remembers no answer; LateClipArrived tells OnLateClipArrived's listeners.
    void ExpectLateClip(const std::string& resourcePath) { lateClips_.insert(resourcePath); }
    bool IsLate(const std::string& resourcePath) const {
        return lateClips_.count(resourcePath) != 0;
    }
    void LateClipArrived(const std::string& resourcePath);
    static inline ClassEvent<std::string> OnLateClipArrived;

    // Effect channels are handed out one per source and come back when it goes.
    VoiceId AcquireChannel();
    void ReleaseChannel(VoiceId channel);
    // The music stream has one holder at a time; false when it is taken.
    bool AcquireMusic();
    void ReleaseMusic() { musicTaken_ = false; }

  private:
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;  // null: no such file
    std::set<std::string> lateClips_;
    std::vector<VoiceId> freeChannels_;
    int channelCount_ = 0;
    bool musicTaken_ = false;
};

// Installs a backend for the length of a scope (tests) and puts the previous one back.
class ScopedAudioBackend {
  public:
    explicit ScopedAudioBackend(std::unique_ptr<AudioBackend> backend)
        : previous_(AudioSystem::Get().SetBackend(std::move(backend))) {}
    ~ScopedAudioBackend() { AudioSystem::Get().SetBackend(std::move(previous_)); }
    ScopedAudioBackend(const ScopedAudioBackend&) = delete;
    ScopedAudioBackend& operator=(const ScopedAudioBackend&) = delete;

  private:
    std::unique_ptr<AudioBackend> previous_;
};

}  // namespace engine
