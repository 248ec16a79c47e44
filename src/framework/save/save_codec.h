#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/serializable_dictionary.h"

namespace Korvane {

// The envelope: each participant's save key to its record's JSON text.
using LoadDictionary = SerializableDictionary<std::string, std::string>;

// A save of 1,000 elements is about 100 KB; the cap keeps a hostile or broken file
// from costing unbounded memory at load, and a save that would exceed it is refused
// (it could never be loaded back).
inline constexpr std::size_t kMaxSaveFileBytes = 8 * 1024 * 1024;

struct DecodedSave {
    std::string text;  // the envelope's JSON text, unscrambled
    LoadDictionary envelope;
    std::string key;            // the key that unscrambled it
    bool keyRecovered = false;  // found in the file itself, no known key read it
};

// One participant's entry of an envelope: its save key and its record's JSON text.
struct EnvelopeEntry {
    std::string key;
    std::string text;
};

// Appends the compact JSON text of the envelope holding `entries` in their order,
// written straight, without a JSON tree.
void AppendEnvelope(std::string& out, std::span<const EnvelopeEntry> entries);
// The envelope's compact JSON text: the same bytes AppendEnvelope writes for its entries.
std::string WriteEnvelope(const LoadDictionary& envelope);
// The first bytes of every envelope text, whatever its entries.
std::string_view EnvelopeOpening();
// Reads an unscrambled envelope text. nullopt unless it is a complete JSON object with
// `_keys` and `_values` arrays of texts (every file the store writes has both).
std::optional<LoadDictionary> ReadEnvelope(std::string_view text);

// Turns envelope text into the bytes on disk and back: XOR with the device key, so a
// file reads only on the device that wrote it. The development setting `plain` leaves
// the bytes as they are, so a developer can open the file.
//
// Writing uses one key; reading tries it first, then every other key this installation
// is known to have used (the identifier is kept in more than one place, and one of them
// may have been lost or replaced). When none of them reads the file, the key is
// recovered from the file itself: every envelope starts with the same fixed opening, so
// XOR with it gives the key's bytes, and a key no longer than that opening is found
// whole (every identifier this game makes is).
class SaveCodec {
  public:
    SaveCodec(std::string key, bool plain, std::vector<std::string> otherKeys = {})
        : _key(std::move(key)), _otherKeys(std::move(otherKeys)), _plain(plain) {}

    // Scrambles or unscrambles in place with the writing key (its own inverse).
    void SimpleEncrypt(std::string& bytes) const;
    // Bytes as read from disk -> the envelope, or nullopt when no known key reads them.
    std::optional<DecodedSave> Decode(std::string bytes) const;

    const std::string& Key() const { return _key; }
    bool IsPlain() const { return _plain; }
    // Writes from now on with `key` (a save read under it); the old one is still tried.
    void UseKey(const std::string& key);

  private:
    static void Scramble(std::string& bytes, std::string_view key);
    static std::optional<DecodedSave> DecodeWith(const std::string& bytes, const std::string& key);
    // The shortest key that turns the opening of `bytes` into the envelope's fixed
    // opening and then reads the whole file.
    static std::optional<DecodedSave> RecoverKey(const std::string& bytes);

    std::string _key;
    std::vector<std::string> _otherKeys;
    bool _plain;
};

}  // namespace Korvane
