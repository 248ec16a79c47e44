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
    std::unique_ptr<AudioBackend> previous = std::move(_backend);
    _backend = std::move(backend);
    if (_backend) {
        _backend->EnsureChannels(_channelCount);
    }
    return previous;
}

AudioBackend& AudioSystem::backend() {
    if (!_backend) {
        _backend = std::make_unique<SdlAudioBackend>();
        _backend->EnsureChannels(_channelCount);
    }
    return *_backend;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::string& resourcePath) {
    if (const auto it = _clips.find(resourcePath); it != _clips.end()) {
        return it->second;
    }
    std::shared_ptr<const AudioClip> clip;
    if (auto file = ResolveAudioClipFile(resourcePath, Paths::AssetsDir())) {
        clip = std::make_shared<const AudioClip>(AudioClip{resourcePath, std::move(*file)});
    } else {
        Log::Error("No audio clip '", resourcePath, "' under ", Paths::AssetsDir().string());
    }
    _clips.emplace(resourcePath, clip);
    return clip;
}

VoiceId AudioSystem::AcquireChannel() {
    if (!_freeChannels.empty()) {
        const VoiceId channel = _freeChannels.back();
        _freeChannels.pop_back();
        return channel;
    }
    const VoiceId channel = _channelCount++;
    backend().EnsureChannels(_channelCount);
    return channel;
}

void AudioSystem::ReleaseChannel(VoiceId channel) {
    if (channel < 0 || channel >= _channelCount) {
        return;
    }
    if (_backend) {
        _backend->Stop(channel);
    }
    _freeChannels.push_back(channel);
}

bool AudioSystem::AcquireMusic() {
    if (_musicTaken) {
        return false;
    }
    _musicTaken = true;
    return true;
}

}  // namespace engine
