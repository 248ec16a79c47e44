#pragma once

namespace Varnel {

// Registers the home screen ("Menu/HomeMenu") and its tutorial panel with the view
// registry. Start-up calls it once.
void RegisterHomeViews();

}  // namespace Varnel
