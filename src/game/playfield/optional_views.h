#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/content/view_ids.h"

namespace Korvane {
class BaseUIView;
}

namespace Varnel {

// What the highlight popup takes from the piece it points at: the world position of the
// sparkle, and what to run when the highlight ends.
class IHighlightElementPopup {
  public:
    virtual ~IHighlightElementPopup() = default;
    virtual void Init(engine::Vec2 sparkleWorldPosition,
                      std::function<void()> callbackEndHighlight) = 0;
};

// The play field and the modes open their screens and popups through the view manager by
// identifier. Views arrive with their own screens; until a view's template is registered
// (or while no view manager exists) these calls do nothing, so the field plays on without
// it.
namespace OptionalViews {

bool IsAvailable(const std::string& identifier);
// The opened view, or null when it is not available.
Korvane::BaseUIView* Open(const std::string& identifier);
// Closes the first open view with the identifier, if any.
void Close(const std::string& identifier);
bool IsShown(const std::string& identifier);
// A wait that ends once the view is freed or hidden (closed views are hidden).
engine::WaitUntil WaitUntilClosed(engine::Handle<Korvane::BaseUIView> view);

}  // namespace OptionalViews

}  // namespace Varnel
