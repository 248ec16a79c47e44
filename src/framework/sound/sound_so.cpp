/*
 * Turns a JSON sound description into a shared SoundSO and plays it through the sound manager.
 * Load looks in a static map first and reads the file on a miss. The play methods pass the
 * description itself to the manager. The map has no lock, so Load is for one thread at a time.
 */
#include "framework/sound/sound_so.h"

#include <exception>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio/audio_system.h"
#include "engine/files/untrusted_json.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "framework/save/save_value.h"
#include "framework/sound/sound_manager.h"

namespace Korvane {

namespace {

std::shared_ptr<const SoundSO> ReadSoundSO(const std::string& soundSOPath) {
    const auto file = engine::ResolveAudioAsset(soundSOPath, engine::Paths::AssetsDir(), {".json"});
    if (!file) {
        engine::Log::Error("No sound description '", soundSOPath, "'");
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto json = engine::ParseUntrustedJson(text.str());
    // An array or a bare value parses too, but the members below are looked up by name, so it is
    // refused.
    if (!json || !json->is_object()) {
        engine::Log::Error("Unreadable sound description ", file->string());
        return nullptr;
    }
    // Absent members keep the struct's defaults, while a wrongly typed one throws and drops the
    // whole description rather than leaving it half filled.
    auto so = std::make_shared<SoundSO>();
    std::string clipPath;
    try {
        ReadSaveMember(*json, "identifier", so->identifier);
        ReadSaveMember(*json, "clip", clipPath);
        ReadSaveMember(*json, "volume", so->volume);
        ReadSaveMember(*json, "pitch", so->pitch);
    } catch (const std::exception& e) {
        engine::Log::Error("Bad sound description ", file->string(), ": ", e.what());
        return nullptr;
    }
    so->clip = engine::AudioSystem::Get().LoadClip(clipPath);
    return so;
}

}  // namespace

std::shared_ptr<const SoundSO> SoundSO::Load(const std::string& soundSOPath) {
    static std::map<std::string, std::shared_ptr<const SoundSO>> loaded;
    if (const auto it = loaded.find(soundSOPath); it != loaded.end()) {
        return it->second;
    }
    std::shared_ptr<const SoundSO> so = ReadSoundSO(soundSOPath);
    // Null is stored too: a missing or broken description is read and logged once, and a file
    // added later is not picked up during this run.
    loaded.emplace(soundSOPath, so);
    return so;
}

void SoundSO::PlayMusic(const SoundPlayOptions& options) const {
    if (SoundManager* manager = SoundManager::I()) {
        manager->PlayMusic(*this, options);
    }
}

engine::AudioSource* SoundSO::PlaySFX(const SoundPlayOptions& options) const {
    SoundManager* manager = SoundManager::I();
    return manager ? manager->PlaySFX(*this, options) : nullptr;
}

}  // namespace Korvane
