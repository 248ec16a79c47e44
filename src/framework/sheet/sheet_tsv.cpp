// Tab-separated sheet text to JSON rows keyed by the header line.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "framework/sheet/google_sheet_helper.h"

namespace Korvane {
namespace {

// Splits at "\r\n", "\r" or "\n"; empty lines (a trailing one included) are kept.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

}  // namespace

SheetJson GoogleSheetHelper::ConvertTSVTextToJsonListObject(std::string_view tsvText) {
    const std::vector<std::string_view> lines = SplitLines(tsvText);
    const std::vector<std::string_view> header = SplitCells(lines.front());

    auto rows = nlohmann::ordered_json::array();
    for (std::size_t lineIndex = 1; lineIndex < lines.size(); ++lineIndex) {
        const std::vector<std::string_view> cells = SplitCells(lines[lineIndex]);
        auto row = nlohmann::ordered_json::object();
        // Cells past the end of a short line count as empty.
        const std::size_t filled = std::min(cells.size(), header.size());
        for (std::size_t column = 0; column < filled; ++column) {
            if (cells[column].empty()) {
                continue;
            }
            const std::string name(header[column]);
            if (row.contains(name)) {
                SheetJson failed;
                failed.error = engine::Log::Join("line ", lineIndex + 1, ": two columns named \"",
                                                 name, "\" are both filled");
                engine::Log::Error("Sheet text not converted: ", failed.error);
                return failed;
            }
            row[name] = std::string(cells[column]);
        }
        rows.push_back(std::move(row));
    }
    SheetJson converted;
    // Sheets are UTF-8; a stray invalid byte becomes U+FFFD instead of failing the dump.
    converted.json = rows.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return converted;
}

}  // namespace Korvane
