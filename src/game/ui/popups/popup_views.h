#pragma once

namespace Varnel {

struct SceneContext;

// Registers every popup and tutorial view this folder builds (settings, profile,
// progression, clear notice, no-connection popup and banner, five-pack, challenge and hot
// craft unlock, rating, combine and library tutorials), built with `ctx`, with the view
// registry.
void RegisterPopupViews(const SceneContext& ctx);

}  // namespace Varnel
