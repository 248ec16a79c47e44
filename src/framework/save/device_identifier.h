#pragma once

#include <string>

#include "engine/prefs/preference_store.h"

namespace Korvane {

// The preference key that holds this installation's identifier.
inline constexpr const char* kDeviceIdentifierKey = "device_unique_identifier";

// The key that scrambles the save file: fixed per device and installation. Without a
// platform id (desktop, headless) it is a random identifier made on first use and kept
// in the preference store; the store is saved at once, since a save file written
// under an identifier that was then lost could never be read again.
std::string DeviceUniqueIdentifier(engine::PreferenceStore& prefs);

}  // namespace Korvane
