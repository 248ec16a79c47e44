/*
 * Turns authored tab-separated text into trimmed rows in one pass. Each line is cut out as a view,
 * dropped if blank or a comment, split by SplitCellList, and then taken as the header or checked
 * for its number of cells. A wrong or missing header ends the read without a result, while a bad
 * row costs only itself.
 */
#include "game/content/tsv_reader.h"

namespace Varnel {

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> SplitCellList(std::string_view cell, char separator) {
    std::vector<std::string> items;
    // A blank cell is an empty list, not a list holding one empty item.
    if (TrimSpaces(cell).empty()) {
        return items;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = cell.find(separator, start);
        // For the last item `end` is npos, and substr cuts the huge length down to what remains.
        // "a; ;b" split at ';' gives "a", "" and "b".
        items.emplace_back(TrimSpaces(cell.substr(start, end - start)));
        if (end == std::string_view::npos) {
            return items;
        }
        start = end + 1;
    }
}

namespace {

std::string JoinColumns(const std::vector<std::string>& columns) {
    std::string text;
    for (const std::string& column : columns) {
        text += (text.empty() ? "" : ", ") + column;
    }
    return text;
}

}  // namespace

std::optional<std::vector<TsvRow>> ReadTsv(const TsvSource& source,
                                           const std::vector<std::string>& columns,
                                           ContentDiagnostics& diagnostics) {
    std::string_view text = source.text;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);  // spreadsheet exports often start with a byte order mark
    }
    std::vector<TsvRow> rows;
    bool haveHeader = false;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        // Counted before the skips below, so diagnostics give the line's position in the file,
        // blanks and comments included.
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Only a '#' in the very first column makes a comment; an indented one is read as a cell.
        if (TrimSpaces(line).empty() || line.starts_with('#')) {
            continue;
        }
        TsvRow row{SourceLine{source.file, lineNumber}, SplitCellList(line, '\t')};
        if (!haveHeader) {
            if (row.cells != columns) {
                diagnostics.Error(row.where, "",
                                  "header must be the columns " + JoinColumns(columns));
                return std::nullopt;
            }
            haveHeader = true;
            continue;
        }
        // With three columns, a row of a, b, c and two empty cells shrinks to three and passes.
        // Popping stops at the header's width, so an empty last column survives.
        while (row.cells.size() > columns.size() && row.cells.back().empty()) {
            row.cells.pop_back();
        }
        if (row.cells.size() != columns.size()) {
            diagnostics.Error(row.where, row.cells.empty() ? "" : row.cells.front(),
                              "expected " + std::to_string(columns.size()) + " cells (" +
                                  JoinColumns(columns) + "), found " +
                                  std::to_string(row.cells.size()));
            // Reading goes on, so one run reports the other bad rows too.
            continue;
        }
        rows.push_back(std::move(row));
    }
    if (!haveHeader) {
        diagnostics.Error(SourceLine{source.file, 0}, "",
                          "no header line (" + JoinColumns(columns) + ")");
        return std::nullopt;
    }
    return rows;
}

}  // namespace Varnel
