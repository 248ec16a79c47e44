#include "framework/save/save_codec.h"

#include <exception>

#include "engine/files/untrusted_json.h"
#include "framework/save/record_json.h"

namespace Korvane {

std::string WriteEnvelope(const LoadDictionary& envelope) {
    return ToSaveText(nlohmann::ordered_json(envelope));
}

std::optional<LoadDictionary> ReadEnvelope(std::string_view text) {
    std::optional<nlohmann::ordered_json> json =
        engine::ParseUntrustedJson(text, {.maxBytes = kMaxSaveFileBytes});
    if (!json || !json->is_object() || !json->contains("_keys") || !json->contains("_values")) {
        return std::nullopt;
    }
    try {
        return json->get<LoadDictionary>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SaveCodec::Scramble(std::string& bytes, std::string_view key) {
    if (key.empty()) {
        return;
    }
    std::size_t k = 0;
    for (char& byte : bytes) {
        byte = static_cast<char>(byte ^ key[k]);
        if (++k == key.size()) {
            k = 0;
        }
    }
}

void SaveCodec::SimpleEncrypt(std::string& bytes) const {
    if (!_plain) {
        Scramble(bytes, _key);
    }
}

std::optional<DecodedSave> SaveCodec::Decode(std::string bytes) const {
    if (_plain) {
        std::optional<LoadDictionary> envelope = ReadEnvelope(bytes);
        if (!envelope) {
            return std::nullopt;
        }
        return DecodedSave{std::move(bytes), std::move(*envelope), _key};
    }
    for (std::size_t i = 0; i <= _otherKeys.size(); ++i) {
        const std::string& key = i == 0 ? _key : _otherKeys[i - 1];
        std::string text = bytes;
        Scramble(text, key);
        if (std::optional<LoadDictionary> envelope = ReadEnvelope(text)) {
            return DecodedSave{std::move(text), std::move(*envelope), key};
        }
    }
    return std::nullopt;
}

void SaveCodec::UseKey(const std::string& key) {
    if (key == _key) {
        return;
    }
    std::string next = key;  // `key` may be one of _otherKeys
    std::erase(_otherKeys, next);
    _otherKeys.push_back(std::move(_key));
    _key = std::move(next);
}

}  // namespace Korvane
