#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Calendar time for names and stamps on disk (not for gameplay timing, which uses
// engine::Clock). Injected so tests get fixed, repeatable names.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

inline WallClock SystemWallClock() {
    return [] { return std::chrono::system_clock::now(); };
}

}  // namespace engine
