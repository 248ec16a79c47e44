#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Korvane {

// Reads one value of a saved record. Unlike nlohmann's get<>(), numbers are checked:
// a whole number must fit the target type exactly (a float 1e300 read as an int is
// undefined behaviour in C++; 2^40 read as an int would wrap), a float must be finite
// and in range, and a flag must be a JSON boolean. Enumerations read as their
// whole-number value, lists element by element. Anything else goes to get<T>().
// Throws std::invalid_argument (or nlohmann's type_error) on a mismatch, which
// ReadRecord turns into "not a readable record".
template <class T, class Json>
T ReadSaveValue(const Json& json);

namespace save_value_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

[[noreturn]] inline void Mismatch(const char* expected, const char* found) {
    throw std::invalid_argument(std::string("expected ") + expected + ", found " + found);
}

}  // namespace save_value_detail

template <class T, class Json>
T ReadSaveValue(const Json& json) {
    using save_value_detail::Mismatch;
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadSaveValue<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            Mismatch("a boolean", json.type_name());
        }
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
        Mismatch("a whole number in range", json.type_name());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number()) {
            auto number = json.template get<double>();
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<T>::max()) {
                return static_cast<T>(number);
            }
        }
        Mismatch("a number in range", json.type_name());
    } else if constexpr (save_value_detail::IsVector<T>::value) {
        if (!json.is_array()) {
            Mismatch("an array", json.type_name());
        }
        T list;
        list.reserve(json.size());
        for (const auto& element : json) {
            list.push_back(ReadSaveValue<typename T::value_type>(element));
        }
        return list;
    } else {
        return json.template get<T>();
    }
}

// Reads member `name` into `member` when the object has it; a missing member keeps the
// value `member` already holds (the fresh record's).
template <class T, class Json>
void ReadSaveMember(const Json& object, const char* name, T& member) {
    auto found = object.find(name);
    if (found != object.end()) {
        member = ReadSaveValue<T>(*found);
    }
}

}  // namespace Korvane
