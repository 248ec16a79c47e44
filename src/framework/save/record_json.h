#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/files/untrusted_json.h"

namespace Korvane {

// The compact JSON text the save file holds for a record or an envelope. Invalid UTF-8
// in a text (a name from a broken keyboard, a truncated buffer) is replaced by U+FFFD
// instead of failing the whole save; valid text, emoji and bidirectional marks
// included, is written as it is.
inline std::string ToSaveText(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Reads a record from the text SetData received. `record` should hold a fresh record:
// members missing from the text keep its values when the record's from_json only
// assigns the members it finds. The text is parsed with engine::ParseUntrustedJson
// (bounded depth and size, overflowing numbers refused). False when the text is not a
// readable record; `record` is then left as it was.
template <class Record>
bool ReadRecord(std::string_view text, Record& record) {
    std::optional<nlohmann::ordered_json> json = engine::ParseUntrustedJson(text);
    if (!json || !json->is_object()) {
        return false;
    }
    try {
        Record parsed = record;
        json->get_to(parsed);
        record = std::move(parsed);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Korvane
