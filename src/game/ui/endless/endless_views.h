#pragma once

namespace Varnel {

struct SceneContext;

// Registers the endless screen ("Menu/EndlessMenu"), built with `ctx`, with the view
// registry.
void RegisterEndlessViews(const SceneContext& ctx);

}  // namespace Varnel
