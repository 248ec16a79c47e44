/*
 * Centres the object on its piece's label at each enable; the piece is searched for among the
 * parents only while none is held, and without one the position stays unchanged.
 */
#include "game/playfield/auto_position_base_on_sprite.h"

#include "engine/core/game_object.h"
#include "game/playfield/element_object.h"

namespace Varnel {

void AutoPositionBaseOnSprite::OnEnable() {
    if (!_spriteRenderer) {
        engine::GameObject* parent = gameObject()->Parent();
        _spriteRenderer = parent ? parent->GetComponentInParent<ElementObject>() : nullptr;
    }
    if (const ElementObject* label = _spriteRenderer.Get()) {
        transform().SetLocalPosition({label->MiddleX(), 0.0f, 0.0f});
    }
}

}  // namespace Varnel
