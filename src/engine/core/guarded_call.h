#pragma once

#include <exception>

#include "engine/log.h"

namespace engine {

// Runs a game hook; an exception it throws is logged with `what` and goes no further,
// so one failing component never stops the frame.
template <class Hook>
void GuardedCall(const char* what, Hook hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Log::Error(what, " failed: ", e.what());
    }
}

}  // namespace engine
