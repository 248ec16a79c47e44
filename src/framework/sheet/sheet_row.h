#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/sheet/sheet_field.h"

namespace Korvane {

// Reading a row of a SheetRow type (see sheet_field.h) from a sheet row's JSON.
namespace sheet_detail {

inline std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
    text = TrimSpaces(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

bool ParseBool(std::string_view text, bool& out);

// Reads one cell into `out`; false when the cell does not fit the member's type.
template <class Member>
bool ReadCell(const nlohmann::json& cell, Member& out) {
    if constexpr (std::is_same_v<Member, std::string>) {
        if (!cell.is_string()) {
            return false;
        }
        out = cell.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<Member, bool>) {
        if (cell.is_boolean()) {
            out = cell.get<bool>();
            return true;
        }
        return cell.is_string() && ParseBool(cell.get_ref<const std::string&>(), out);
    } else if constexpr (std::is_arithmetic_v<Member>) {
        // JSON numbers go through their text too, so range and fraction checks are the same.
        if (cell.is_string()) {
            return ParseNumber(cell.get_ref<const std::string&>(), out);
        }
        return cell.is_number() && ParseNumber(cell.dump(), out);
    } else {
        static_assert(std::is_arithmetic_v<Member>, "sheet members are strings, numbers or bools");
        return false;
    }
}

// Fills one member from the object's cell of the same name, if it has one.
template <class Row, class Member>
bool ReadField(const nlohmann::json& object, const SheetField<Row, Member>& field, Row& row,
               std::string& error) {
    const auto cell = object.find(field.name);
    if (cell == object.end() || ReadCell(*cell, row.*(field.member))) {
        return true;
    }
    error = std::string("column \"") + field.name + "\": cannot read " + cell->dump();
    return false;
}

}  // namespace sheet_detail

// Reads a JSON array of row objects into rows. On the first cell that does not fit, stops,
// describes it in `error` (row number counted from 1, column, cell) and returns nothing.
template <SheetRow T>
std::optional<std::vector<T>> ReadSheetRows(const nlohmann::json& array, std::string& error) {
    if (!array.is_array()) {
        error = "sheet rows are not a JSON array";
        return std::nullopt;
    }
    std::vector<T> rows;
    rows.reserve(array.size());
    for (std::size_t index = 0; index < array.size(); ++index) {
        const nlohmann::json& object = array[index];
        if (!object.is_object()) {
            error = "sheet row " + std::to_string(index + 1) + " is not a JSON object";
            return std::nullopt;
        }
        T row{};
        std::string fieldError;
        const bool read = std::apply(
            [&](const auto&... field) {
                return (sheet_detail::ReadField(object, field, row, fieldError) && ...);
            },
            T::SheetFields());
        if (!read) {
            error = "sheet row " + std::to_string(index + 1) + ", " + fieldError;
            return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Korvane
