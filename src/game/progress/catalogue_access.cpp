/*
 * Looks up the element catalogue and its entries for code that must cope with their absence,
 * logging the reason for each null it returns.
 */
#include "game/progress/catalogue_access.h"

#include "engine/log.h"
#include "game/content/all_config.h"

namespace Varnel {

const ElementDataSO* MainCatalogue(std::string_view reader) {
    if (!AllConfig::IsSingletonAlive()) {
        engine::Log::Error(reader, ": the element catalogue is not loaded");
        return nullptr;
    }
    return &AllConfig::I()->ElementConfig();
}

const ElementInfo* FindCatalogueElement(std::string_view id, std::string_view reader) {
    // MainCatalogue has already logged a missing catalogue, so no second line is written here.
    const ElementDataSO* catalogue = MainCatalogue(reader);
    if (!catalogue) {
        return nullptr;
    }
    const ElementDic& elements = catalogue->ElementData().elementDic;
    const auto found = elements.find(id);
    if (found == elements.end()) {
        engine::Log::Error(reader, ": element \"", id, "\" is not in the catalogue");
        return nullptr;
    }
    // Points into the catalogue's own table; the caller does not own the entry.
    return &found->second;
}

}  // namespace Varnel
