#pragma once

namespace engine {

// Whether this build may start threads of its own. The web build runs on the page's
// one thread (set by its CMake through ELEMIX_NO_WORKER_THREADS): work that would go to
// a worker runs in place there, or through the browser's own asynchronous calls.
#ifdef ELEMIX_NO_WORKER_THREADS
inline constexpr bool WORKER_THREADS = false;
#else
inline constexpr bool WORKER_THREADS = true;
#endif

}  // namespace engine
