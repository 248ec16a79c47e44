#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/content_diagnostics.h"

namespace Varnel {

// One authored TSV file as text, with the name diagnostics print for it.
struct TsvSource {
    std::string file;
    std::string text;
};

struct TsvRow {
    SourceLine where;
    std::vector<std::string> cells;  // one per header column, spaces around each trimmed
};

// Reads a tab-separated table: the first line that is neither empty nor a '#' comment is
// the header and must name exactly `columns`, in order. Rows with cells beyond the header
// or fewer than it are reported and left out (empty trailing cells are fine). Nothing when
// the header is wrong.
std::optional<std::vector<TsvRow>> ReadTsv(const TsvSource& source,
                                           const std::vector<std::string>& columns,
                                           ContentDiagnostics& diagnostics);

// Splits a cell list at `separator`, trimming spaces; empty items are kept as "" so that
// the caller can report them.
std::vector<std::string> SplitCellList(std::string_view cell, char separator);

std::string_view TrimSpaces(std::string_view text);

}  // namespace Varnel
