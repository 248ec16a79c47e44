#pragma once

#include "engine/core/object.h"

namespace Varnel {

class ElementObject;

// Keeps highlighted pieces drawn above the others: counts the sparkle highlights running
// and remembers the piece highlighted last, which stays on top when its sparkle ends. The
// play field keeps one for its pieces.
class ElementSortingOrderController {
  public:
    ElementObject* LastHighlightObject() const;
    // Assigning null first gives the previously highlighted piece its normal state back.
    void SetLastHighlightObject(ElementObject* elementObject);

    int CurHighlightObject() const { return _curHighlightObject; }
    // +1, or -1 but never below 0.
    void UpdateCurHighlightObject(bool isHighlight);

  private:
    int _curHighlightObject = 0;
    engine::Handle<ElementObject> _lastHighlightObject;
};

}  // namespace Varnel
