/*
 * Keeps view templates in an insertion-ordered map under their exact identifier, for lookup when a
 * view is to be made.
 */
#include "framework/views/view_registry.h"

#include "engine/log.h"

namespace Korvane {

void ViewRegistry::Register(const std::string& identifier, ViewTemplate view) {
    // Refused before the map is touched, so a template registered earlier under this identifier
    // stays in force.
    if (!view.build) {
        engine::Log::Error("ViewRegistry: template \"", identifier, "\" has no factory; ignored");
        return;
    }
    if (_templates.contains(identifier)) {
        engine::Log::Warning("ViewRegistry: template \"", identifier, "\" registered again");
    }
    // A replaced template keeps its first place in the order Identifiers returns.
    _templates[identifier] = std::move(view);
}

void ViewRegistry::Unregister(const std::string& identifier) {
    _templates.erase(identifier);
}

// The pointer leads into the map, so use it before the registry changes again.
const ViewTemplate* ViewRegistry::Find(const std::string& identifier) const {
    const auto found = _templates.find(identifier);
    return found == _templates.end() ? nullptr : &found->second;
}

std::vector<std::string> ViewRegistry::Identifiers() const {
    std::vector<std::string> identifiers;
    identifiers.reserve(_templates.size());
    for (const auto& [identifier, view] : _templates) {
        identifiers.push_back(identifier);
    }
    return identifiers;
}

}  // namespace Korvane
