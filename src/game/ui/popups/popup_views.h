#pragma once

namespace Varnel {

// Registers every popup and tutorial view this folder builds (settings, profile,
// progression, clear notice, no-connection popup and banner, five-pack, challenge and hot
// craft unlock, rating, combine and library tutorials) with the view registry. Start-up
// calls it once.
void RegisterPopupViews();

}  // namespace Varnel
