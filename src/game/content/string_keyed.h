#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

namespace Varnel {

// Hash that lets the content tables be searched with a string_view, so lookups on the hot
// path (recipe results, hints) never build a temporary std::string.
struct StringKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

// Dictionary keyed by element id that enumerates in insertion (authored) order.
template <class Value>
using OrderedStringMap = tsl::ordered_map<std::string, Value, StringKeyHash, std::equal_to<>>;

}  // namespace Varnel
