/*
 * Polls the connection from a routine and raises an event when the status changes.
 */
#include "framework/device/internet_checker.h"

#include "framework/device/device_info.h"

namespace Korvane {

void InternetChecker::SetInternetStatus(bool status) {
    if (status == _internetStatus) {
        return;
    }
    // Stored before the event, so a listener that asks InternetStatus sees the new value.
    _internetStatus = status;
    OnStatusChanged.Invoke(status);
}

void InternetChecker::Start() {
    // Only the singleton's own instance polls; a duplicate stays silent.
    if (I() == this) {
        StartRoutine(Poll(this));
    }
}

engine::Routine InternetChecker::Poll(engine::Handle<InternetChecker> checker) {
    const engine::WaitForSecondsRealtime wait{POLL_SECONDS};
    while (checker) {
        checker->SetInternetStatus(DeviceInfo::HasInternet());
        co_await wait;
    }
}

}  // namespace Korvane
