/*
 * Combines a widget's colour, state tint and group alpha, and hit-tests its placed rectangle by
 * default.
 */
#include "engine/ui/graphic.h"

namespace engine {

Color Graphic::FinalColor(float alpha) const {
    return color.Modulated(stateTint_).WithAlphaScaled(alpha);
}

bool Graphic::HitTest(const UiPlacement& placement, Vec2 canvasPoint) const {
    return placement.ContainsCanvasPoint(canvasPoint);
}

}  // namespace engine
