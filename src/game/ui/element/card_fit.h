#pragma once

namespace engine {
class GameObject;
}

namespace Varnel {

// Gives a popup's card the height of the canvas less `margin`, within `minHeight` ..
// `maxHeight`, so taller phones show more of a long list. `root` is the popup's object.
void FitCardHeightToCanvas(engine::GameObject& root, engine::GameObject* card, float minHeight,
                           float maxHeight, float margin);

}  // namespace Varnel
