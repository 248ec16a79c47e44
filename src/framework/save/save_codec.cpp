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

void SaveCodec::SimpleEncrypt(std::string& bytes) const {
    if (_plain || _key.empty()) {
        return;
    }
    std::size_t k = 0;
    for (char& byte : bytes) {
        byte = static_cast<char>(byte ^ _key[k]);
        if (++k == _key.size()) {
            k = 0;
        }
    }
}

std::optional<DecodedSave> SaveCodec::Decode(std::string bytes) const {
    SimpleEncrypt(bytes);
    std::optional<LoadDictionary> envelope = ReadEnvelope(bytes);
    if (!envelope) {
        return std::nullopt;
    }
    return DecodedSave{std::move(bytes), std::move(*envelope)};
}

}  // namespace Korvane
