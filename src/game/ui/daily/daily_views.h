#pragma once

namespace Varnel {

struct SceneContext;

// Files the daily element's screen and cards in the view registry, built with `ctx`.
void RegisterDailyViews(const SceneContext& ctx);

}  // namespace Varnel
