#pragma once

namespace Varnel {

// Registers the endless screen ("Menu/EndlessMenu") with the view registry.
// Start-up calls it once.
void RegisterEndlessViews();

}  // namespace Varnel
