#pragma once

namespace Korvane {

// The one place an optional service's accessor tells the real service from its stand-in:
// `real` when there is one, else a stand-in of type StandIn. Stand-ins are stateless, so
// one for the process serves every runtime.
template <class Interface, class StandIn>
Interface& RealOrStandIn(Interface* real) {
    static StandIn standIn;
    return real ? *real : standIn;
}

}  // namespace Korvane
