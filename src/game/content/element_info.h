#pragma once

#include <string>

#include "game/content/string_keyed.h"

namespace Varnel {

// One catalogue entry. Drawn as the inline sprite "<sprite index={symbolIndex}>" followed by
// the name.
struct ElementInfo {
    int symbolIndex = 0;
    std::string name;
    int tier = 0;

    bool operator==(const ElementInfo&) const = default;
};

using ElementDic = OrderedStringMap<ElementInfo>;

// Element id -> entry, in authored order.
struct ElementData {
    ElementDic elementDic;
};

}  // namespace Varnel
