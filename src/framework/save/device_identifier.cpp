/*
 * Finds or makes the identifier that keys the save, and stores it in two places so that one can
 * restore the other. KnownDeviceIdentifiers gathers candidates from the preference store, the save
 * folder and kept-aside preference files, then has KeepDeviceIdentifier write the first one back
 * to both places. DeviceUniqueIdentifier is the shorter path, which uses the preference store
 * alone.
 */
#include "framework/save/device_identifier.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <random>
#include <regex>

#include "engine/files/atomic_write.h"
#include "engine/files/keep_aside.h"
#include "engine/log.h"
#include "engine/prefs/prefs_file.h"
#include "framework/save/identifier_shape.h"

namespace Korvane {
namespace {

std::string RandomIdentifier() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string identifier;
    for (int i = 0; i < 4; ++i) {  // 128 bits
        // Each 32-bit word gives eight hex digits, lowest nibble first, so 0x1234abcd is written
        // as "dcba4321"; four words make 32 characters, all of which LooksLikeDeviceIdentifier
        // accepts.
        std::uint32_t word = entropy();
        for (int nibble = 0; nibble < 8; ++nibble) {
            identifier.push_back(kHex[word & 0xF]);
            word >>= 4;
        }
    }
    return identifier;
}

std::string ReadIdentifierFile(engine::FileSystem& files, const std::filesystem::path& file) {
    std::string text;
    // The extra byte is for the newline KeepDeviceIdentifier writes: a 128-character identifier
    // makes a 129-byte file. One newline is dropped, and text with anything else left over, such
    // as a carriage return, fails the shape check and reads as empty.
    if (files.Read(file, kMaxDeviceIdentifierBytes + 1, text) != engine::ReadStatus::Ok) {
        return {};
    }
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return LooksLikeDeviceIdentifier(text) ? text : std::string();
}

// A damaged preference file was kept aside whole; its identifier may still be legible.
std::vector<std::string> IdentifiersInKeptAsidePrefs(engine::FileSystem& files,
                                                     const std::filesystem::path& prefsFile) {
    static const std::regex member(std::string("\"") + kDeviceIdentifierKey +
                                   "\"\\s*:\\s*\"([0-9A-Za-z_-]+)\"");
    std::vector<std::filesystem::path> copies = engine::KeptAsideCopies(files, prefsFile);
    std::vector<std::string> identifiers;
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {  // newest first
        std::string text;
        if (files.Read(*copy, engine::kMaxPrefsFileBytes, text) != engine::ReadStatus::Ok) {
            continue;
        }
        for (std::sregex_iterator found(text.begin(), text.end(), member), end; found != end;
             ++found) {
            // The pattern sets no upper length, so a run of more than 128 matching characters is
            // refused here.
            if (LooksLikeDeviceIdentifier((*found)[1].str())) {
                identifiers.push_back((*found)[1]);
            }
        }
    }
    return identifiers;
}

}  // namespace

std::string DeviceUniqueIdentifier(engine::PreferenceStore& prefs) {
    std::string identifier = prefs.GetString(kDeviceIdentifierKey);
    if (!identifier.empty()) {
        return identifier;
    }
    identifier = RandomIdentifier();
    prefs.SetString(kDeviceIdentifierKey, identifier);
    if (!prefs.Save()) {
        engine::Log::Error("Could not store the device identifier; saves made now may not ",
                           "read back after a restart");
    }
    return identifier;
}

DeviceIdentifiers KnownDeviceIdentifiers(engine::PreferenceStore& prefs,
                                         const std::filesystem::path& saveFolder,
                                         engine::FileSystem& files) {
    std::vector<std::string> known;
    // Empty strings fail the shape check, so a source with nothing to give adds no entry, and an
    // identifier found twice keeps its first place. With B in the store, A in the folder and A, C
    // in a kept-aside file, the list is B, A, C: B becomes current, A and C the others.
    auto add = [&known](std::string identifier) {
        if (LooksLikeDeviceIdentifier(identifier) &&
            std::find(known.begin(), known.end(), identifier) == known.end()) {
            known.push_back(std::move(identifier));
        }
    };
    add(prefs.GetString(kDeviceIdentifierKey));
    add(ReadIdentifierFile(files, saveFolder / kDeviceIdentifierFile));
    for (std::string& identifier : IdentifiersInKeptAsidePrefs(files, prefs.File())) {
        add(std::move(identifier));
    }
    if (known.empty()) {
        known.push_back(RandomIdentifier());
    }
    DeviceIdentifiers identifiers{known.front(), {known.begin() + 1, known.end()}};
    // Runs after all sources are read, because it overwrites the folder's copy when that differs;
    // a valid old value is by then held in `others`.
    KeepDeviceIdentifier(prefs, saveFolder, files, identifiers.current);
    return identifiers;
}

void KeepDeviceIdentifier(engine::PreferenceStore& prefs, const std::filesystem::path& saveFolder,
                          engine::FileSystem& files, const std::string& identifier) {
    if (prefs.GetString(kDeviceIdentifierKey) != identifier) {
        prefs.SetString(kDeviceIdentifierKey, identifier);
        if (!prefs.Save()) {
            engine::Log::Error("Could not store the device identifier in ", prefs.File().string());
        }
    }
    const std::filesystem::path file = saveFolder / kDeviceIdentifierFile;
    if (ReadIdentifierFile(files, file) == identifier) {
        return;
    }
    if (std::error_code error = files.CreateFolder(saveFolder);
        error || !engine::WriteFileAtomically(files, file, identifier + "\n")) {
        engine::Log::Error("Could not keep the device identifier beside the save in ",
                           file.string());
    }
}

}  // namespace Korvane
