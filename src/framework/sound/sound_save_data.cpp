/*
 * Converts the player's sound settings to and from JSON; both directions name the members by the
 * same literal keys, which must stay in step.
 */
#include "framework/sound/sound_save_data.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "framework/save/save_value.h"

namespace Korvane {

namespace {

void ReadVolume(const nlohmann::ordered_json& json, const char* name, float& volume) {
    ReadSaveMember(json, name, volume);
    // The clamp also covers a value kept because its member is absent; a saved 1.7 becomes 1.
    volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

nlohmann::ordered_json ShortestJsonFloat(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
    // Reading the short text as a double gives the double nearest 0.7; converting the float
    // directly would carry its rounding error into the file.
    return std::strtod(text, nullptr);
}

void to_json(nlohmann::ordered_json& json, const SoundSaveData& data) {
    json = nlohmann::ordered_json::object();
    json["musicStatus"] = data.musicStatus;
    json["sfxStatus"] = data.sfxStatus;
    json["musicVolume"] = ShortestJsonFloat(data.musicVolume);
    json["sfxVolume"] = ShortestJsonFloat(data.sfxVolume);
}

void from_json(const nlohmann::ordered_json& json, SoundSaveData& data) {
    ReadSaveMember(json, "musicStatus", data.musicStatus);
    ReadSaveMember(json, "sfxStatus", data.sfxStatus);
    ReadVolume(json, "musicVolume", data.musicVolume);
    ReadVolume(json, "sfxVolume", data.sfxVolume);
}

}  // namespace Korvane
