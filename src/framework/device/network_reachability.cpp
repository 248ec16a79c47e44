/*
 * Judges whether there is a way out of the machine from the kernel's route table and the interface
 * list, without sending anything. IsReachable passes the table's text to the parser together with
 * an interface check, so the parser itself touches no system state. When the table cannot be
 * opened, a live interface with an address is enough.
 */
#include "framework/device/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Korvane {
namespace {

constexpr unsigned ROUTE_UP = 0x1;  // RTF_UP

bool IsLoopbackName(std::string_view name) {
    // The second test covers aliases of the loopback interface, such as "lo:1".
    return name == "lo" || name.starts_with("lo:");
}

// Visits the interfaces that are up, running and not the loopback one.
template <class Visit>
void ForEachLiveInterface(Visit visit) {
    ifaddrs* list = nullptr;
    // On failure nothing is visited, so the callers' flags stay false.
    if (getifaddrs(&list) != 0) {
        return;
    }
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        if (it->ifa_name && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            // Breaks instead of returning, because the list must still be freed.
            if (!visit(*it)) {
                break;
            }
        }
    }
    freeifaddrs(list);
}

bool IsInterfaceUp(std::string_view name) {
    bool up = false;
    ForEachLiveInterface([&](const ifaddrs& entry) {
        // Each entry overwrites the flag, so the visit must stop at the match or a later interface
        // would reset it.
        up = name == entry.ifa_name;
        return !up;
    });
    return up;
}

bool AnyLiveInterfaceWithAddress() {
    bool found = false;
    ForEachLiveInterface([&](const ifaddrs& entry) {
        // getifaddrs may list an interface with a null address.
        found = entry.ifa_addr != nullptr;
        return !found;
    });
    return found;
}

}  // namespace

bool HasRouteThroughNonLoopback(std::string_view procNetRoute,
                                bool (*isInterfaceUp)(std::string_view name)) {
    std::istringstream lines{std::string(procNetRoute)};
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flagsHex;
        if (!(fields >> iface >> destination >> gateway >> flagsHex)) {
            continue;  // a short or garbled row names no route
        }
        unsigned flags = 0;
        try {
            // The flags column is hexadecimal without a prefix: "0003" gives 3, which has the up
            // bit set. Text that is no number throws, and the row is skipped.
            flags = static_cast<unsigned>(std::stoul(flagsHex, nullptr, 16));
        } catch (const std::exception&) {
            continue;
        }
        if ((flags & ROUTE_UP) && !IsLoopbackName(iface) && isInterfaceUp(iface)) {
            return true;
        }
    }
    return false;
}

bool SystemNetworkReachability::IsReachable() {
    std::ifstream file("/proc/net/route");
    if (!file) {
        return AnyLiveInterfaceWithAddress();
    }
    std::stringstream text;
    text << file.rdbuf();
    return HasRouteThroughNonLoopback(text.str(), &IsInterfaceUp);
}

}  // namespace Korvane
