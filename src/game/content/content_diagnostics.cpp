#include "game/content/content_diagnostics.h"

#include <utility>

namespace Varnel {

std::string ContentDiagnostic::ToString() const {
    std::string text = where.file;
    if (where.line > 0) {
        text += ":" + std::to_string(where.line);
    }
    text += severity == Severity::Error ? ": error: " : ": warning: ";
    if (!id.empty()) {
        text += "[" + id + "] ";
    }
    return text + message;
}

void ContentDiagnostics::Error(const SourceLine& where, std::string id, std::string message) {
    _all.push_back({ContentDiagnostic::Severity::Error, where, std::move(id), std::move(message)});
    ++_errorCount;
}

void ContentDiagnostics::Warning(const SourceLine& where, std::string id, std::string message) {
    _all.push_back(
        {ContentDiagnostic::Severity::Warning, where, std::move(id), std::move(message)});
}

}  // namespace Varnel
