#pragma once

#include <stdexcept>
#include <utility>

#include <tsl/ordered_map.h>
#include <nlohmann/json_fwd.hpp>

#include "framework/save/save_text_writer.h"
#include "framework/save/save_value.h"

namespace Korvane {

// The map type of the saved records: enumerates in insertion order, and reads and writes
// the save file's dictionary layout, one JSON object with exactly these members in this
// order:
//   {"reorderableList":{},"reqReferences":{"instanceID":0},"isExpanded":false,
//    "_keyValues":[keys...],"_keys":[keys...],"_values":[values...]}
// Only `_keys` and `_values` are read. Entry i maps _keys[i] to _values[i], or to an
// empty value when _values is shorter; a repeated key keeps the later value; a missing
// `_keys` or `_values` gives an empty map. Use it with nlohmann::ordered_json so the
// members keep that order.
//
// Keys and values are written by type: text as strings, whole numbers, enumerations (as
// their whole-number value) and floats as numbers, records through their to_json.
// Keys and values are read with ReadSaveValue: numbers must fit their type exactly, and
// any mismatch throws.
//
// WriteSaveText writes the same text as ToSaveText of to_json, straight (see
// SaveTextWriter).
template <class Key, class Value>
class SerializableDictionary : public tsl::ordered_map<Key, Value> {
  public:
    using tsl::ordered_map<Key, Value>::ordered_map;
};

// The member names of the layout, in their order.
namespace dictionary_layout {
inline constexpr const char* kReorderableList = "reorderableList";
inline constexpr const char* kReqReferences = "reqReferences";
inline constexpr const char* kInstanceId = "instanceID";
inline constexpr const char* kIsExpanded = "isExpanded";
inline constexpr const char* kKeyValues = "_keyValues";
inline constexpr const char* kKeys = "_keys";
inline constexpr const char* kValues = "_values";
}  // namespace dictionary_layout

template <class Json, class Key, class Value>
void to_json(Json& json, const SerializableDictionary<Key, Value>& dictionary) {
    using namespace dictionary_layout;
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
        values.push_back(value);
    }
    json = Json::object();
    json[kReorderableList] = Json::object();
    json[kReqReferences] = Json{{kInstanceId, 0}};
    json[kIsExpanded] = false;
    json[kKeyValues] = keys;
    json[kKeys] = std::move(keys);
    json[kValues] = std::move(values);
}

// Writes the layout for the entries of `entries`, whatever their shape (the envelope's
// entries are not a dictionary): `writeKey(writer, entry)` and `writeValue(writer,
// entry)` write one entry's key and value.
template <class Entries, class WriteKey, class WriteValue>
void WriteDictionaryLayout(SaveTextWriter& writer, const Entries& entries, WriteKey writeKey,
                           WriteValue writeValue) {
    using namespace dictionary_layout;
    writer.BeginObject();
    writer.Key(kReorderableList);
    writer.BeginObject();
    writer.EndObject();
    writer.Key(kReqReferences);
    writer.BeginObject();
    WriteSaveMember(writer, kInstanceId, 0);
    writer.EndObject();
    WriteSaveMember(writer, kIsExpanded, false);
    for (const char* keyList : {kKeyValues, kKeys}) {
        writer.Key(keyList);
        writer.BeginArray();
        for (const auto& entry : entries) {
            writeKey(writer, entry);
        }
        writer.EndArray();
    }
    writer.Key(kValues);
    writer.BeginArray();
    for (const auto& entry : entries) {
        writeValue(writer, entry);
    }
    writer.EndArray();
    writer.EndObject();
}

template <class Key, class Value>
void WriteSaveText(SaveTextWriter& writer, const SerializableDictionary<Key, Value>& dictionary) {
    WriteDictionaryLayout(
        writer, dictionary,
        [](SaveTextWriter& w, const auto& entry) { WriteSaveValue(w, entry.first); },
        [](SaveTextWriter& w, const auto& entry) { WriteSaveValue(w, entry.second); });
}

template <class Json, class Key, class Value>
void from_json(const Json& json, SerializableDictionary<Key, Value>& dictionary) {
    if (!json.is_object()) {
        throw std::invalid_argument("a dictionary must be a JSON object");
    }
    dictionary.clear();
    auto keys = json.find(dictionary_layout::kKeys);
    auto values = json.find(dictionary_layout::kValues);
    if (keys == json.end() || values == json.end()) {
        return;
    }
    if (!keys->is_array() || !values->is_array()) {
        throw std::invalid_argument("dictionary _keys and _values must be arrays");
    }
    for (std::size_t i = 0; i < keys->size(); ++i) {
        Key key = ReadSaveValue<Key>((*keys)[i]);
        Value value = i < values->size() ? ReadSaveValue<Value>((*values)[i]) : Value{};
        dictionary.insert_or_assign(std::move(key), std::move(value));
    }
}

}  // namespace Korvane
