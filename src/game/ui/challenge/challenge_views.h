#pragma once

namespace Varnel {

struct SceneContext;

// Registers the challenge screen and its result popups, built with `ctx`, with the view
// registry.
void RegisterChallengeViews(const SceneContext& ctx);

}  // namespace Varnel
