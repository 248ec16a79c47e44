/*
 * Each routine waits, then runs its action unless that is empty; parameters are taken by value so
 * that they live in the coroutine through the wait.
 */
#include "framework/core/coroutine_helper.h"

namespace Korvane::CoroutineHelper {

engine::Routine CRDelayAction(float delay, std::function<void()> action) {
    co_await engine::WaitForSeconds{delay};
    if (action) {
        action();
    }
}

engine::Routine CRDelayRealtimeAction(float delay, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime{delay};
    if (action) {
        action();
    }
}

engine::Routine CRDelayFrameAction(int frameCount, std::function<void()> action) {
    // A count of 2 resumes twice before the action.
    for (int i = 0; i < frameCount; ++i) {
        co_await engine::NextFrame();
    }
    if (action) {
        action();
    }
}

}  // namespace Korvane::CoroutineHelper
