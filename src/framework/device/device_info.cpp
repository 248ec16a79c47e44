/*
 * Answers device queries by forwarding them to an installed object or, without one, to a shared
 * system default. The two installed pointers are process-wide and read afresh by each query, so a
 * replacement takes effect at the next call.
 */
#include "framework/device/device_info.h"

#include "framework/device/network_reachability.h"
#include "framework/device/platform_bridge.h"

namespace Korvane {
namespace {

// Returned by reference so that UseReachability can assign through it. The object is not owned:
// whoever installs it keeps it alive until it is replaced.
NetworkReachability*& ReachabilityInUse() {
    static NetworkReachability* used = nullptr;
    return used;
}

PlatformBridge*& BridgeInUse() {
    static PlatformBridge* used = nullptr;
    return used;
}

PlatformBridge& Bridge() {
    if (PlatformBridge* custom = BridgeInUse()) {
        return *custom;
    }
    static DesktopPlatformBridge desktop;
    return desktop;
}

}  // namespace

bool DeviceInfo::HasInternet() {
    if (NetworkReachability* custom = ReachabilityInUse()) {
        return custom->IsReachable();
    }
    static SystemNetworkReachability system;
    return system.IsReachable();
}

bool DeviceInfo::OpenDeviceWifiSetting() {
    return Bridge().OpenWifiSettings();
}

bool DeviceInfo::OpenStorePage() {
    return Bridge().OpenStorePage();
}

void DeviceInfo::UseReachability(NetworkReachability* reachability) {
    ReachabilityInUse() = reachability;
}

void DeviceInfo::UseBridge(PlatformBridge* bridge) {
    BridgeInUse() = bridge;
}

}  // namespace Korvane
