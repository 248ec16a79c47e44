#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <tsl/ordered_map.h>
#include <nlohmann/json.hpp>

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
// Reading checks numbers strictly (a whole number must fit the key or value type
// exactly) and throws on a mismatch, as nlohmann's get<>() does for other types.
template <class Key, class Value>
class SerializableDictionary : public tsl::ordered_map<Key, Value> {
  public:
    using tsl::ordered_map<Key, Value>::ordered_map;
};

namespace save_detail {

template <class T, class Json>
T ReadChecked(const Json& json) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadChecked<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_same_v<T, bool>) {
        return json.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            auto number = json.template get<std::uint64_t>();
            if (std::in_range<T>(number)) {
                return static_cast<T>(number);
            }
        } else if (json.is_number_integer()) {
            auto number = json.template get<std::int64_t>();
            if (std::in_range<T>(number)) {
                return static_cast<T>(number);
            }
        }
        throw std::invalid_argument("expected a whole number in range, got " +
                                    std::string(json.type_name()));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number()) {
            auto number = json.template get<double>();
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<T>::max()) {
                return static_cast<T>(number);
            }
        }
        throw std::invalid_argument("expected a number in range, got " +
                                    std::string(json.type_name()));
    } else {
        return json.template get<T>();
    }
}

}  // namespace save_detail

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
        Key key = save_detail::ReadChecked<Key>((*keys)[i]);
        Value value = i < values->size() ? save_detail::ReadChecked<Value>((*values)[i]) : Value{};
        dictionary.insert_or_assign(std::move(key), std::move(value));
    }
}

}  // namespace Korvane
