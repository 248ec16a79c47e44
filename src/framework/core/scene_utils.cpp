#include "framework/core/scene_utils.h"

#include "engine/core/runtime.h"
#include "engine/log.h"

namespace Korvane::SceneUtils {

engine::Routine CRLoadSceneAsync(std::string sceneName, bool isAdditive, bool setActive,
                                 std::function<void()> onLoadSceneCompleted) {
    if (sceneName.empty()) {
        engine::Log::Error("Invalid sceneName: ", sceneName);
        co_return;
    }
    engine::Runtime* rt = engine::Runtime::Current();
    auto op = rt->LoadSceneAsync(
        sceneName, isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    if (!op) {
        co_return;  // unknown scene: the runtime has logged it
    }
    // Named, not written inside the co_await: g++ 12 destroys a lambda's captures twice
    // when the lambda expression is part of the awaited expression.
    auto loaded = [op] { return op->isDone; };
    co_await engine::WaitUntil{loaded};
    if (setActive) {
        co_await engine::WaitForEndOfFrame{};
        rt = engine::Runtime::Current();
        rt->SetActiveScene(rt->GetSceneByName(sceneName));
    }
    if (onLoadSceneCompleted) {
        onLoadSceneCompleted();
    }
}

engine::Routine CRUnloadScene(std::string sceneName, std::function<void()> onUnloadSceneCompleted) {
    auto op = engine::Runtime::Current()->UnloadSceneAsync(sceneName);
    if (!op) {
        co_return;
    }
    while (!op->isDone) {
        co_await engine::NextFrame();
    }
    if (onUnloadSceneCompleted) {
        onUnloadSceneCompleted();
    }
}

}  // namespace Korvane::SceneUtils
