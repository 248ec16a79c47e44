#pragma once

#include <stdexcept>

#include "framework/device/device_info.h"
#include "framework/device/network_reachability.h"
#include "framework/device/platform_bridge.h"

namespace Varnel::testing {

// A network the test switches on and off.
class SwitchedNetwork : public Korvane::NetworkReachability {
  public:
    bool IsReachable() override { return online; }
    bool online = true;
};

// A phone whose Wi-Fi settings open, refuse, or throw, as the test says.
class CountingBridge : public Korvane::PlatformBridge {
  public:
    enum class Answer { Opens, Refuses, Throws };

    bool OpenWifiSettings() override {
        ++opened;
        if (answer == Answer::Throws) {
            throw std::runtime_error("no settings activity");
        }
        return answer == Answer::Opens;
    }
    int opened = 0;
    Answer answer = Answer::Opens;
};

// Puts both stand-ins in for the device for the life of the object.
struct DeviceStandIns {
    DeviceStandIns() {
        Korvane::DeviceInfo::UseReachability(&network);
        Korvane::DeviceInfo::UseBridge(&bridge);
    }
    ~DeviceStandIns() {
        Korvane::DeviceInfo::UseReachability(nullptr);
        Korvane::DeviceInfo::UseBridge(nullptr);
    }
    DeviceStandIns(const DeviceStandIns&) = delete;
    DeviceStandIns& operator=(const DeviceStandIns&) = delete;

    SwitchedNetwork network;
    CountingBridge bridge;
};

}  // namespace Varnel::testing
