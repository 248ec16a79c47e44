#pragma once

namespace Korvane {

class NetworkReachability;
class PlatformBridge;

// Build flags and the two device queries the game makes.
class DeviceInfo {
  public:
    // The build targets Android (ad adapters pick their Android unit ids); desktop and
    // headless runs stand in for it.
    static constexpr bool IsAndroid = true;
    static constexpr bool IsIOS = false;
    static constexpr bool IsWebGL = false;
    // Development build: start-up keeps the debug console, screenshots by key.
    static constexpr bool IsDevelopment = false;
    // The framework's adapter-based ads layer is off.
    static constexpr bool IsAdsOff = true;
    // The framework's analytics layer is off.
    static constexpr bool IsNoTracking = false;

    // True unless the operating system reports the network as not reachable.
    static bool HasInternet();
    // Opens the Wi-Fi settings through the platform bridge; false when it could not.
    static bool OpenDeviceWifiSetting();
    // Opens the game's store page through the platform bridge; false when it could not.
    static bool OpenStorePage();

    // Tests and platforms put in their own; null goes back to the system's.
    static void UseReachability(NetworkReachability* reachability);
    static void UseBridge(PlatformBridge* bridge);
};

}  // namespace Korvane
