/*
 * Checks the parser that decides from a routing table whether the device has a usable connection,
 * and the DeviceInfo front that passes questions on to injected services. The parser takes the
 * table as text and a predicate for interface state, so no real network is involved. The second
 * test registers local services and has to clear them again at the end.
 */
#include "framework/device/network_reachability.h"

#include <gtest/gtest.h>

#include "framework/device/device_info.h"
#include "framework/device/platform_bridge.h"

namespace Korvane {
namespace {

// Column line of the Linux route table, placed before the rows in the table cases.
constexpr const char* HEADER =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

bool OnlyWlanUp(std::string_view name) {
    return name == "wlan0";
}

TEST(HasRouteThroughNonLoopback, ReadsTheRouteTable) {
    // A row counts only if its flags have the lowest bit set and its interface is up: 0003 passes
    // where 0002 fails. The garbled case shows that short or non-hex rows do not end the scan, and
    // that its last row, a subnet route with no default route, is enough.
    const struct {
        const char* name;
        std::string rows;
        bool reachable;
    } cases[] = {
        {"default route on wifi", "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
         true},
        {"only loopback", "lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n", false},
        {"route not up", "wlan0\t00000000\t0101A8C0\t0002\t0\t0\t600\t00000000\t0\t0\t0\n", false},
        {"interface down", "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n", false},
        {"garbled rows are skipped",
         "wlan0\n\tzz\nwlan0\tx\ty\tnot-hex\n"
         "wlan0\t0000A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n",
         true},
        {"empty table", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasRouteThroughNonLoopback(HEADER + c.rows, &OnlyWlanUp), c.reachable) << c.name;
    }
    // Without even the column line the answer is still a plain false.
    EXPECT_FALSE(HasRouteThroughNonLoopback("", &OnlyWlanUp));
}

TEST(DeviceInfo, AsksTheInjectedServices) {
    struct Fixed : NetworkReachability {
        bool up = false;
        bool IsReachable() override { return up; }
    } network;
    struct Recorder : PlatformBridge {
        int opened = 0;
        bool OpenWifiSettings() override {
            ++opened;
            return false;  // a failing bridge is reported, not hidden
        }
    } bridge;
    DeviceInfo::UseReachability(&network);
    DeviceInfo::UseBridge(&bridge);
    EXPECT_FALSE(DeviceInfo::HasInternet());
    network.up = true;
    // The second answer differs without registering again, so the service is asked on each call
    // and no result is kept.
    EXPECT_TRUE(DeviceInfo::HasInternet());
    EXPECT_FALSE(DeviceInfo::OpenDeviceWifiSetting());
    EXPECT_EQ(bridge.opened, 1);
    // The services are locals of this test, so DeviceInfo must let go of their addresses before
    // they are destroyed.
    DeviceInfo::UseReachability(nullptr);
    DeviceInfo::UseBridge(nullptr);
}

}  // namespace
}  // namespace Korvane
