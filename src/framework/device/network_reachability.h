#pragma once

#include <string_view>

namespace Korvane {

// The operating system's view of the network: is any way out there?
class NetworkReachability {
  public:
    virtual ~NetworkReachability() = default;
    virtual bool IsReachable() = 0;
};

// Linux: reachable while a non-loopback interface that is up has a route
// (/proc/net/route); where that table cannot be read, while a non-loopback interface is
// up and running with an address.
class SystemNetworkReachability : public NetworkReachability {
  public:
    bool IsReachable() override;
};

// Whether the text of /proc/net/route names a route that is up through an interface
// other than the loopback one. `isInterfaceUp` answers for an interface name.
bool HasRouteThroughNonLoopback(std::string_view procNetRoute,
                                bool (*isInterfaceUp)(std::string_view name));

}  // namespace Korvane
