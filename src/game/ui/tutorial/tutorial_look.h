#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varnel {

// The pieces the tutorials are drawn with. None of them takes touches: what the player
// touches is the screen under the tutorial, or the tutorial's own buttons.
namespace TutorialLook {

inline constexpr float HAND_SIZE = 150.0f;
inline constexpr float CAPTION_HEIGHT = 170.0f;

// A pointing hand whose position is its fingertip. Placed in canvas points: anchored at
// the top-left corner of `parent`, which should cover the canvas.
engine::Text* CreateHand(engine::GameObject& parent, const std::string& name);
// A white rounded card with a line or two of instructions, centred `top` px below the
// top of `parent`.
engine::Text* CreateCaption(engine::GameObject& parent, const std::string& name,
                            const std::string& text, float top);
// Puts a hand made by CreateHand at a canvas point.
void PlaceAtCanvasPoint(engine::GameObject& object, engine::Vec2 canvasPoint);
// Moves a caption made by CreateCaption next to `target` (a canvas rectangle with a hand
// pointing up at it from below): above it, or below the hand, whichever the player's eye
// should go to; beside it, narrowed, when the target sits at the right edge. Kept on a
// canvas of `canvasSize`.
void PlaceCaptionBy(engine::Text& caption, const engine::Rect& target, bool above,
                    engine::Vec2 canvasSize);

}  // namespace TutorialLook
}  // namespace Varnel
