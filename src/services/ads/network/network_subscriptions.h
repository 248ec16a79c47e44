#pragma once

#include <utility>

#include "engine/core/event_subscriptions.h"
#include "engine/core/object.h"
#include "services/ads/network/ad_network_host.h"

namespace services {

// Listeners on the events of the ad network's SDKs. At the end of a run objects go in any
// order: when the network has gone first, the listeners are dropped without touching its
// events.
class NetworkSubscriptions {
  public:
    NetworkSubscriptions() = default;
    NetworkSubscriptions(const NetworkSubscriptions&) = delete;
    NetworkSubscriptions& operator=(const NetworkSubscriptions&) = delete;
    ~NetworkSubscriptions() { Clear(); }

    template <class Event, class Listener>
    void Add(AdNetworkHost& network, Event& event, Listener&& listener) {
        _network = &network;
        _subscriptions.Add(event, std::forward<Listener>(listener));
    }

    void Clear() {
        if (_network.IsAlive()) {
            _subscriptions.Clear();
        } else {
            _subscriptions.Forget();
        }
    }

  private:
    engine::Handle<AdNetworkHost> _network;
    engine::EventSubscriptions _subscriptions;
};

}  // namespace services
