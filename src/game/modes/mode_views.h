#pragma once

#include <string>

namespace Varnel {

// What the new-element popup takes from the endless mode: the element just discovered
// and the two it was made from. The popup's view class implements it.
class INewElementPopup {
  public:
    virtual ~INewElementPopup() = default;
    virtual void Init(const std::string& resultId, const std::string& id1,
                      const std::string& id2) = 0;
};

}  // namespace Varnel
