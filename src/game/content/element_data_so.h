#pragma once

#include <utility>

#include <tsl/ordered_map.h>
#include "game/content/element_info.h"

namespace Varnel {

using TierGroupDic = tsl::ordered_map<int, int>;

// The main element table: the catalogue plus the counts the content builder computed.
class ElementDataSO {
  public:
    ElementDataSO() = default;
    ElementDataSO(int elementCount, Varnel::ElementData elementData, TierGroupDic tierGroupDict)
        : _elementCount(elementCount),
          _elementData(std::move(elementData)),
          _tierGroupDict(std::move(tierGroupDict)) {}

    const Varnel::ElementData& ElementData() const { return _elementData; }
    // As authored; not recounted from the table.
    int ElementCount() const { return _elementCount; }
    // Number of catalogue elements in a tier band. A band the table lacks is logged and
    // counts 0, so a progress screen shows an empty bar instead of stopping the game.
    int GetGroupElementCount(int group) const;
    const TierGroupDic& TierGroupDict() const { return _tierGroupDict; }

  private:
    int _elementCount = 0;
    Varnel::ElementData _elementData;
    TierGroupDic _tierGroupDict;
};

}  // namespace Varnel
