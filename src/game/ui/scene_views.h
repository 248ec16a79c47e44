#pragma once

#include <string>
#include <type_traits>

#include "framework/views/ui_layer.h"
#include "framework/views/view_registry.h"
#include "game/playfield/scene_context.h"

namespace engine {
class GameObject;
}

namespace Varnel {

// The builder of a view that works with its scene's context.
template <class T>
using SceneViewBuild = T* (*)(engine::GameObject& root, const SceneContext& ctx);

// Registers view class T with the scene's templates; each view is built by `build` with
// `ctx`, which the template keeps: the context outlives every view of its scene.
template <class T>
void RegisterView(const SceneContext& ctx, const std::string& identifier, Korvane::EUILayer layer,
                  SceneViewBuild<T> build) {
    ctx.viewTemplates.Register<T>(
        identifier, layer, [&ctx, build](engine::GameObject& root) { return build(root, ctx); });
}

// The same with T::Build, which takes the context...
template <class T>
requires std::is_invocable_r_v<T*, decltype(&T::Build), engine::GameObject&, const SceneContext&>
void RegisterView(const SceneContext& ctx, const std::string& identifier, Korvane::EUILayer layer) {
    RegisterView<T>(ctx, identifier, layer, SceneViewBuild<T>{&T::Build});
}

// ...or, for a view that needs nothing of its scene, the root only.
template <class T>
requires std::is_invocable_r_v<T*, decltype(&T::Build), engine::GameObject&>
void RegisterView(const SceneContext& ctx, const std::string& identifier, Korvane::EUILayer layer) {
    ctx.viewTemplates.Register<T>(identifier, layer, &T::Build);
}

}  // namespace Varnel
