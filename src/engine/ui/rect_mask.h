#pragma once

#include "engine/core/component.h"

namespace engine {

// Cuts the drawing and the touches of everything below this object to its rectangle
// (scroll list viewports).
class RectMask : public Component {};

}  // namespace engine
