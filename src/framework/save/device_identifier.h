#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/prefs/preference_store.h"

namespace Korvane {

// The preference key that holds this installation's identifier.
inline constexpr const char* kDeviceIdentifierKey = "device_unique_identifier";
// The file in the save folder that keeps a second copy of it: losing or damaging the
// preference file must not make the save unreadable.
inline constexpr const char* kDeviceIdentifierFile = "device_identifier";

// The key that scrambles the save file: fixed per device and installation. Without a
// platform id (desktop, headless) it is a random identifier made on first use and kept
// in the preference store; the store is saved at once, since a save file written
// under an identifier that was then lost could never be read again.
std::string DeviceUniqueIdentifier(engine::PreferenceStore& prefs);

struct DeviceIdentifiers {
    std::string current;              // scrambles what is written
    std::vector<std::string> others;  // may have scrambled files on disk; tried when reading
};

// Every identifier this installation is known to have had: the preference store's, the
// copy in `saveFolder`, and those left in kept-aside copies of a damaged preference
// file. The current one is the first of these that exists (a new one when none does),
// and both the store and the folder are made to hold it.
DeviceIdentifiers KnownDeviceIdentifiers(engine::PreferenceStore& prefs,
                                         const std::filesystem::path& saveFolder,
                                         engine::FileSystem& files = engine::FileSystem::Real());

// Keeps `identifier` in the preference store and in `saveFolder` (a save was read under
// it). Logs what could not be written.
void KeepDeviceIdentifier(engine::PreferenceStore& prefs, const std::filesystem::path& saveFolder,
                          engine::FileSystem& files, const std::string& identifier);

}  // namespace Korvane
