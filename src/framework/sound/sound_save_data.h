#pragma once

#include <nlohmann/json.hpp>

namespace Korvane {

// The player's sound settings as saved: members in this order, volumes 0 to 1.
struct SoundSaveData {
    bool musicStatus = true;
    bool sfxStatus = true;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;
};

void to_json(nlohmann::ordered_json& json, const SoundSaveData& data);
// Reads the members present (missing ones keep their value); volumes are clamped to
// 0..1. Throws on a member of the wrong type (ReadRecord turns that into "unreadable").
void from_json(const nlohmann::ordered_json& json, SoundSaveData& data);

// A float as the JSON number a person would write: 0.7f is saved as 0.7, not
// 0.699999988079071.
nlohmann::ordered_json ShortestJsonFloat(float value);

}  // namespace Korvane
