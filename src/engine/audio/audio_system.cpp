/*
 * Hands out clips, effect channels and the single music slot, and creates the backend on first
 * need. Channel numbers are counted here and not in the backend, so they outlive a backend swap
 * and each new backend is told the current count. LoadClip remembers hits and misses alike, while
 * a clip marked as late stays unremembered until LateClipArrived clears the way and tells the
 * listeners.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/sdl_audio_backend.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace engine {

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    return system;
}

std::unique_ptr<AudioBackend> AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    std::unique_ptr<AudioBackend> previous = std::move(backend_);
    backend_ = std::move(backend);
    if (backend_) {
        backend_->EnsureChannels(channelCount_);
    }
    return previous;
}

AudioBackend& AudioSystem::backend() {
    if (!backend_) {
        backend_ = std::make_unique<SdlAudioBackend>();
        backend_->EnsureChannels(channelCount_);
    }
    return *backend_;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::string& resourcePath) {
    if (const auto it = clips_.find(resourcePath); it != clips_.end()) {
        return it->second;
    }
    std::shared_ptr<const AudioClip> clip;
    if (auto file = ResolveAudioClipFile(resourcePath, Paths::AssetsDir())) {
        clip = std::make_shared<const AudioClip>(AudioClip{resourcePath, std::move(*file)});
    } else if (IsLate(resourcePath)) {
        Log::Info("Audio clip '", resourcePath, "' is still on its way");
        // Returns before the emplace below: a remembered null would hide the file once it comes.
        return nullptr;
    } else {
        Log::Error("No audio clip '", resourcePath, "' under ", Paths::AssetsDir().string());
    }
    clips_.emplace(resourcePath, clip);
    return clip;
}

void AudioSystem::LateClipArrived(const std::string& resourcePath) {
    if (lateClips_.erase(resourcePath) == 0) {
        Log::Warning("Audio clip '", resourcePath, "' arrived but was not expected");
        return;
    }
    // A LoadClip made before the clip was marked late may have stored null; dropping it lets
    // listeners load the file from inside the event.
    clips_.erase(resourcePath);
    OnLateClipArrived.Invoke(resourcePath);
}

VoiceId AudioSystem::AcquireChannel() {
    if (!freeChannels_.empty()) {
        const VoiceId channel = freeChannels_.back();
        freeChannels_.pop_back();
        return channel;
    }
    const VoiceId channel = channelCount_++;
    backend().EnsureChannels(channelCount_);
    return channel;
}

void AudioSystem::ReleaseChannel(VoiceId channel) {
    if (channel < 0 || channel >= channelCount_) {
        return;
    }
    // Tests backend_ directly, since backend() would open a device just to stop a voice.
    if (backend_) {
        backend_->Stop(channel);
    }
    freeChannels_.push_back(channel);
}

bool AudioSystem::AcquireMusic() {
    if (musicTaken_) {
        return false;
    }
    musicTaken_ = true;
    return true;
}

}  // namespace engine
