#include "game/ui/endless/endless_views.h"

namespace Varnel {

void RegisterEndlessViews() {}

}  // namespace Varnel
