#pragma once

#include <string_view>

#include "game/content/element_data_so.h"
#include "game/content/element_info.h"

namespace Varnel {

// The main element table of the scene's AllConfig; null, with a log line naming
// `reader`, when there is none (the catalogue must be loaded before the records).
const ElementDataSO* MainCatalogue(std::string_view reader);

// The catalogue entry of `id`; null, with a log line naming `reader`, when the catalogue
// is missing or does not know the id.
const ElementInfo* FindCatalogueElement(std::string_view id, std::string_view reader);

}  // namespace Varnel
