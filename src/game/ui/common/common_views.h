#pragma once

namespace Varnel {

// Registers the loading view ("LoadingUI", always on top) and the toast
// ("ToastMessageUI", always on top) with the view registry. Start-up calls it once.
void RegisterCommonViews();

}  // namespace Varnel
