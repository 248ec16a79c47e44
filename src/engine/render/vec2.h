#pragma once

// The drawing code shares the runtime's 2D types (Vec2, Rect).
#include "engine/core/math.h"
