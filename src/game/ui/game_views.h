#pragma once

namespace Varnel {

struct SceneContext;

// Registers the templates of every screen and popup of the game that "Main" opens, each
// built with `ctx`: what the game opens, the gallery pictures and the tests that walk
// every view. The common views (loading, toasts) are not among them: they need nothing
// of the scene and the loading view shows before the scene is composed
// (RegisterCommonViews).
void RegisterGameViews(const SceneContext& ctx);

}  // namespace Varnel
