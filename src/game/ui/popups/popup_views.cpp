#include "game/ui/popups/popup_views.h"

namespace Varnel {

void RegisterPopupViews() {}

}  // namespace Varnel
