/*
 * Sets a popup card's height from its root's current height and leaves the width alone.
 */
#include "game/ui/element/card_fit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Varnel {

void FitCardHeightToCanvas(engine::GameObject& root, engine::GameObject* card, float minHeight,
                           float maxHeight, float margin) {
    auto* rootRect = root.GetComponent<engine::RectTransform>();
    if (!card || !rootRect) {
        return;
    }
    auto* cardRect = card->GetComponent<engine::RectTransform>();
    // A root 2000 high with margin 300 gives 1700 before the limits apply. `minHeight` must not
    // exceed `maxHeight`.
    const float height = std::clamp(rootRect->Size().y - margin, minHeight, maxHeight);
    cardRect->SetSizeDelta({cardRect->SizeDelta().x, height});
}

}  // namespace Varnel
