#include "framework/save/device_identifier.h"

#include <cstdint>
#include <random>

#include "engine/log.h"

namespace Korvane {
namespace {

std::string RandomIdentifier() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string identifier;
    for (int i = 0; i < 4; ++i) {  // 128 bits
        std::uint32_t word = entropy();
        for (int nibble = 0; nibble < 8; ++nibble) {
            identifier.push_back(kHex[word & 0xF]);
            word >>= 4;
        }
    }
    return identifier;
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

}  // namespace Korvane
