#pragma once

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Varnel {

// The white face of a top bar card on a play screen, with its soft shadow. It lets touches
// through to what the card holds.
engine::Image* AddModeScreenCardFace(engine::GameObject& go, float radius);

}  // namespace Varnel
