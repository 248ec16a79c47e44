#pragma once

#include <string>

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

// Registers view class T with the scene's templates; each view is built by `build`
// (T::Build unless told) with `ctx`, which the template keeps: the context outlives every
// view of its scene.
template <class T>
void RegisterView(const SceneContext& ctx, const std::string& identifier, Korvane::EUILayer layer,
                  SceneViewBuild<T> build = &T::Build) {
    ctx.viewTemplates.Register<T>(
        identifier, layer, [&ctx, build](engine::GameObject& root) { return build(root, ctx); });
}

}  // namespace Varnel
