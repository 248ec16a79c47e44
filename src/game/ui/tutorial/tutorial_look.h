#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_command.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varnel {

// The pieces the tutorials are drawn with. None of them takes touches: what the player
// touches is the screen under the tutorial, or the tutorial's own buttons.
namespace TutorialLook {

inline constexpr float HAND_SIZE = 150.0f;
// The hand emoji's font size, as a share of its box.
inline constexpr float HAND_EMOJI_SHARE = 0.8f;
inline constexpr float CAPTION_HEIGHT = 170.0f;
// The fingertip of the hand emoji, as a point of its box.
inline constexpr engine::Vec2 FINGERTIP{0.42f, 0.06f};
inline constexpr engine::Vec2 CAPTION_SIZE{920.0f, CAPTION_HEIGHT};
// Between a caption and its target or the hand.
inline constexpr float CAPTION_GAP = 40.0f;
// Clear of the top bar and of the bottom edge.
inline constexpr float CAPTION_MIN_TOP = 220.0f;
inline constexpr float CAPTION_BOTTOM_MARGIN = 80.0f;
// A caption beside its target keeps this far from the canvas edge and is never narrower.
inline constexpr float CAPTION_SIDE_MARGIN = 40.0f;
inline constexpr float CAPTION_MIN_BESIDE_WIDTH = 700.0f;

inline constexpr float CAPTION_RADIUS = 40.0f;
inline constexpr engine::Shadow CAPTION_SHADOW{
    .color = {0, 0, 0, 60}, .offset = {0.0f, 10.0f}, .blur = 30.0f};
// Between the caption card's edges and its text.
inline constexpr engine::Vec2 CAPTION_PADDING{40.0f, 16.0f};

// The library tutorial: the caption over each step, and the tile it rings in the library.
inline constexpr float LIBRARY_STEP_CAPTION_TOP = 760.0f;
inline constexpr float ELEMENT_STEP_CAPTION_TOP = 1300.0f;
inline constexpr engine::Vec2 DEFAULT_TILE_CENTRE{540.0f, 700.0f};
inline constexpr float TILE_RING_RADIUS = 44.0f;
inline constexpr float TILE_RING_WIDTH = 8.0f;
// Where the endless screen's library button sits when it has not published itself: on
// the right edge, above the element panel.
inline constexpr engine::Vec2 DEFAULT_LIBRARY_BUTTON{980.0f, 1180.0f};
inline constexpr float LIBRARY_BUTTON_SIZE = 150.0f;
inline constexpr engine::Vec2 DEFAULT_TILE_SIZE{300.0f, 300.0f};
// The hand sits under what it points at, its fingertip this far up inside the target: well
// into a round button, at the very edge of a tile so that its name stays readable.
inline constexpr float BUTTON_REACH = 0.3f;
inline constexpr float TILE_REACH = 0.03f;
// The combine tutorial's caption: between the top bar and the field, narrow enough to
// leave the side buttons on the right edge (the hint on top) uncovered.
inline constexpr float COMBINE_CAPTION_TOP = 400.0f;
inline constexpr float COMBINE_CAPTION_WIDTH = 720.0f;

// A pointing hand whose position is its fingertip. Placed in canvas points: anchored at
// the top-left corner of `parent`, which should cover the canvas.
engine::Text* CreateHand(engine::GameObject& parent, const std::string& name);
// A white rounded card with a line or two of instructions, centred `top` px below the
// top of `parent`.
engine::Text* CreateCaption(engine::GameObject& parent, const std::string& name,
                            const std::string& text, float top, float width = CAPTION_SIZE.x);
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
