#include "game/ui/library/library_views.h"

namespace Varnel {

void RegisterLibraryViews() {}

}  // namespace Varnel
