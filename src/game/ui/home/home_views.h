#pragma once

namespace Varnel {

struct SceneContext;

// Registers the home screen ("Menu/HomeMenu"), built with `ctx`, with the view registry.
void RegisterHomeViews(const SceneContext& ctx);

}  // namespace Varnel
