#pragma once

namespace Varnel {

// Files the daily element's screen and cards in the view registry.
void RegisterDailyViews();

}  // namespace Varnel
