#pragma once

#include <stdexcept>
#include <utility>

#include <tsl/ordered_map.h>
#include <nlohmann/json_fwd.hpp>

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
template <class Key, class Value>
class SerializableDictionary : public tsl::ordered_map<Key, Value> {
  public:
    using tsl::ordered_map<Key, Value>::ordered_map;
};

template <class Json, class Key, class Value>
void to_json(Json& json, const SerializableDictionary<Key, Value>& dictionary) {
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
        values.push_back(value);
    }
    json = Json::object();
    json["reorderableList"] = Json::object();
    json["reqReferences"] = Json{{"instanceID", 0}};
    json["isExpanded"] = false;
    json["_keyValues"] = keys;
    json["_keys"] = std::move(keys);
    json["_values"] = std::move(values);
}

template <class Json, class Key, class Value>
void from_json(const Json& json, SerializableDictionary<Key, Value>& dictionary) {
    if (!json.is_object()) {
        throw std::invalid_argument("a dictionary must be a JSON object");
    }
    dictionary.clear();
    auto keys = json.find("_keys");
    auto values = json.find("_values");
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
