/*
 * Turns save entries into envelope JSON text, and the bytes of a save file back into a parsed
 * envelope. Scrambling is XOR with a repeating key, so one routine serves both directions.
 * Decoding tries the writing key, then the other known keys, and last a key worked out of the
 * bytes themselves; an attempt succeeds only when its result parses as an envelope. A plain codec
 * skips the XOR and the search for a key.
 */
#include "framework/save/save_codec.h"

#include <algorithm>
#include <exception>

#include "engine/files/untrusted_json.h"
#include "framework/save/identifier_shape.h"
#include "framework/save/record_json.h"
#include "framework/save/save_text_writer.h"

namespace Korvane {

void AppendEnvelope(std::string& out, std::span<const EnvelopeEntry> entries) {
    SaveTextWriter writer(out);
    WriteDictionaryLayout(
        writer, entries, [](SaveTextWriter& w, const EnvelopeEntry& entry) { w.String(entry.key); },
        [](SaveTextWriter& w, const EnvelopeEntry& entry) { w.String(entry.text); });
}

std::string WriteEnvelope(const LoadDictionary& envelope) {
    std::string text;
    SaveTextWriter writer(text);
    WriteSaveText(writer, envelope);
    return text;
}

// Cut from an empty envelope made by WriteEnvelope, so it follows the writer's own layout. The
// static string keeps the returned view valid.
std::string_view EnvelopeOpening() {
    // Up to the first key: `{"reorderableList":{},...,"_keyValues":[`.
    static const std::string opening = [] {
        std::string empty = WriteEnvelope({});
        const std::string members = std::string("\"") + dictionary_layout::kKeyValues + "\":[";
        return empty.substr(0, empty.find(members) + members.size());
    }();
    return opening;
}

std::optional<LoadDictionary> ReadEnvelope(std::string_view text) {
    std::optional<nlohmann::ordered_json> json =
        engine::ParseUntrustedJson(text, {.maxBytes = kMaxSaveFileBytes});
    if (!json || !json->is_object() || !json->contains(dictionary_layout::kKeys) ||
        !json->contains(dictionary_layout::kValues)) {
        return std::nullopt;
    }
    // An exception from the conversion becomes nullopt like a failed parse, so a wrong key just
    // moves Decode on to its next attempt.
    try {
        return json->get<LoadDictionary>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SaveCodec::Scramble(std::string& bytes, std::string_view key) {
    // Also keeps the modulo below from dividing by zero.
    if (key.empty()) {
        return;
    }
    // Key-long blocks: the inner loop has no wrap-around test, so it vectorises.
    const std::size_t whole = bytes.size() - bytes.size() % key.size();
    for (std::size_t block = 0; block < whole; block += key.size()) {
        for (std::size_t k = 0; k < key.size(); ++k) {
            bytes[block + k] = static_cast<char>(bytes[block + k] ^ key[k]);
        }
    }
    // The tail shorter than a key: 10 bytes with a 4-byte key give `whole` = 8, and bytes 8 and 9
    // take key[0] and key[1].
    for (std::size_t i = whole; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ key[i - whole]);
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
        // Reports the writing key, so AdoptKeyOf sees no change of key for a plain save.
        return DecodedSave{std::move(bytes), std::move(*envelope), _key};
    }
    // Index 0 is the writing key and i is _otherKeys[i - 1], hence `<=`: two other keys make three
    // attempts.
    for (std::size_t i = 0; i <= _otherKeys.size(); ++i) {
        if (std::optional<DecodedSave> save =
                DecodeWith(bytes, i == 0 ? _key : _otherKeys[i - 1])) {
            return save;
        }
    }
    return RecoverKey(bytes);
}

std::optional<DecodedSave> SaveCodec::DecodeWith(const std::string& bytes, const std::string& key) {
    // A copy, so that a failed attempt leaves the bytes untouched for the next key.
    std::string text = bytes;
    Scramble(text, key);
    std::optional<LoadDictionary> envelope = ReadEnvelope(text);
    if (!envelope) {
        return std::nullopt;
    }
    return DecodedSave{std::move(text), std::move(*envelope), key};
}

std::optional<DecodedSave> SaveCodec::RecoverKey(const std::string& bytes) {
    const std::string_view opening = EnvelopeOpening();
    const std::size_t known = std::min(opening.size(), bytes.size());
    std::string keyBytes(known, '\0');
    for (std::size_t i = 0; i < known; ++i) {
        keyBytes[i] = static_cast<char>(bytes[i] ^ opening[i]);
    }
    for (std::size_t length = 1; length <= known; ++length) {
        const std::string_view key(keyBytes.data(), length);
        if (!LooksLikeDeviceIdentifier(key)) {
            continue;
        }
        // The rest of the opening must repeat the key, or the file has another one.
        bool repeats = true;
        // With length 3, byte 3 must equal key[0], byte 4 key[1] and so on. This cheap test spares
        // a full parse for most wrong lengths; at length == known nothing is left to compare and
        // the parse alone decides.
        for (std::size_t i = length; i < known && repeats; ++i) {
            repeats = keyBytes[i] == key[i % length];
        }
        if (!repeats) {
            continue;
        }
        if (std::optional<DecodedSave> save = DecodeWith(bytes, std::string(key))) {
            save->keyRecovered = true;
            return save;
        }
    }
    return std::nullopt;
}

void SaveCodec::UseKey(const std::string& key) {
    if (key == _key) {
        return;
    }
    std::string next = key;  // `key` may be one of _otherKeys
    // Keeps the writing key out of the other keys: A with others B, C becomes C with others B, A
    // after UseKey(C).
    std::erase(_otherKeys, next);
    _otherKeys.push_back(std::move(_key));
    _key = std::move(next);
}

}  // namespace Korvane
