#include "game/ui/home/home_views.h"

namespace Varnel {

void RegisterHomeViews() {}

}  // namespace Varnel
