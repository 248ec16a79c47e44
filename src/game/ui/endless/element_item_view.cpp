/*
 * Shows one element as a tile and turns touches on it into pieces on the play field. Build wires
 * the hold button's click and hold events to the tile, SetData chooses the element, and the
 * handlers pass the stored id to the field. The outer object stays active while the inner
 * container is switched on and off, so an empty tile neither shows nor takes touches but can be
 * filled again.
 */
#include "game/ui/endless/element_item_view.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/haptics/haptic_cues.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/touch/hold_clickable_button.h"
#include "framework/touch/hold_to_scale_button.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/scene_context.h"
#include "game/playfield/utilities.h"
#include "game/ui/endless/endless_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;

}  // namespace

ElementItemView* ElementItemView::Build(engine::GameObject& parent, const SceneContext& ctx,
                                        const std::string& name) {
    engine::GameObject* tile = CreateStretched(parent, name);
    auto* view = tile->AddComponent<ElementItemView>();
    view->_ctx = &ctx;

    engine::GameObject* container = CreateStretched(*tile, "Container");
    auto* rect = container->GetComponent<engine::RectTransform>();
    // Half a gap is taken off each side, so neighbouring tiles end up a full gap apart: with a gap
    // of 16, 8 from one tile and 8 from the next.
    rect->SetOffsetMin({EndlessLook::TILE_GAP * 0.5f, EndlessLook::TILE_GAP * 0.5f});
    rect->SetOffsetMax({-EndlessLook::TILE_GAP * 0.5f, -EndlessLook::TILE_GAP * 0.5f});
    // The tile's face takes the touches, so the gaps between tiles stay free for flicks.
    engine::Image* face = AddBox(*container, EndlessLook::TILE_FACE, EndlessLook::TILE_RADIUS);
    face->raycastTarget = true;
    auto* hold = container->AddComponent<Korvane::HoldClickableButton>();
    hold->SetHoldDuration(HOLD_SECONDS);
    container->AddComponent<Korvane::HoldToScaleButton>()->SetScaleValue(
        {EndlessLook::TILE_PRESS_SCALE, EndlessLook::TILE_PRESS_SCALE, 1.0f});

    engine::Text* emoji =
        CreateLabel(*container, "Emoji", "", {.size = EndlessLook::TILE_EMOJI_SIZE}, TOP,
                    {0, EndlessLook::TILE_EMOJI_TOP}, EndlessLook::TILE_EMOJI_BOX);
    engine::Text* label =
        CreateLabel(*container, "Name", "", {.size = EndlessLook::TILE_NAME_SIZE}, BOTTOM,
                    {0, -EndlessLook::TILE_NAME_BOTTOM},
                    {EndlessLook::TILE_NAME_WIDTH, EndlessLook::TILE_NAME_HEIGHT});
    // Names are shown letter for letter, so markup characters in a name or a fallback id are not
    // interpreted.
    label->richText = false;

    view->_container = container;
    view->_face = face;
    view->_holdButton = hold;
    view->_txtEmoji = emoji;
    view->_txtName = label;
    // The events get a weak handle, so a late click or hold does not reach a destroyed tile.
    engine::Handle<ElementItemView> self(view);
    hold->OnClicked.Subscribe(engine::IfAlive(self, &ElementItemView::OnTileClicked));
    hold->OnHoldClicked.Subscribe(engine::IfAlive(self, &ElementItemView::OnTileHeld));
    // Hidden until SetData gives it an element.
    container->SetActive(false);
    return view;
}

// Build must have set the context before this is called with a real id. After an empty id, Id()
// and Data() still return the previous element, so ask HasElement() whether the tile is in use.
void ElementItemView::SetData(const std::string& id) {
    if (engine::GameObject* container = _container.Get()) {
        container->SetActive(!id.empty());
    }
    if (id.empty()) {
        return;
    }
    _id = id;
    _data = _ctx->gameManager.GetElementInfo(id);
    // An unknown id does not hide the tile: it appears without an emoji, with the id as its name,
    // and Data() is null. Taps and holds still pass that id to the field.
    if (!_data) {
        engine::Log::Warning("Element panel: no catalogue entry for \"", id, "\"");
    }
    if (_txtEmoji) {
        _txtEmoji->SetText(_data ? "<sprite index=" + std::to_string(_data->symbolIndex) + ">"
                                 : "");
    }
    if (_txtName) {
        _txtName->SetText(_data ? _data->name : id);
    }
}

// SetData leaves the ring alone, so whoever turned it on must also turn it off before the tile is
// reused for another element.
void ElementItemView::SetHighlighted(bool highlighted) {
    if (engine::Image* face = _face.Get()) {
        face->outlineWidth = highlighted ? EndlessLook::TILE_HIGHLIGHT_RING : 0.0f;
        face->outlineColor = Korvane::ViewStyle::ACCENT;
    }
}

Korvane::HoldClickableButton* ElementItemView::HoldButton() const {
    return _holdButton.Get();
}

bool ElementItemView::HasElement() const {
    const engine::GameObject* container = _container.Get();
    // Looks only at the container's own flag, so a filled tile on a hidden page still counts as
    // having an element.
    return container && container->activeSelf();
}

engine::Vec2 ElementItemView::CanvasCentre() const {
    // The container is inset equally on all sides, so its centre is the tile's centre too, and the
    // tile itself can stand in if the container is gone.
    const engine::GameObject* target = _container ? _container.Get() : gameObject();
    return engine::RectTransform::PlacementOf(*target).CanvasPointAt({0.5f, 0.5f});
}

engine::Vec2 ElementItemView::WorldPosition() const {
    return Utilities::ScreenToWorld(CanvasCentre());
}

GameModeController* ElementItemView::Field() const {
    // Asked from the context on each call and not kept, since the field may not be loaded. Callers
    // must check for null.
    GameModeController* field = _ctx->PlayField();
    if (!field) {
        engine::Log::Warning("Element panel: no play field to drop the element on");
    }
    return field;
}

void ElementItemView::OnTileClicked() {
    // A press that turned into a drag was a page flick, not a tap.
    if (engine::Runtime::Current()->events().Current().dragging) {
        return;
    }
    if (GameModeController* field = Field()) {
        field->SpawnElementInClearSpot(_id);
    }
}

void ElementItemView::OnTileHeld() {
    // The haptic comes before the field check, so a hold is felt even when there is no field to
    // drop on.
    Korvane::HapticCues().Haptic(Korvane::VibrationManager::EHapticType::LightImpact);
    if (GameModeController* field = Field()) {
        // The pointer is read when the hold fires, so the piece appears where the finger is now
        // and not where the press began.
        const engine::Vec2 finger = engine::Runtime::Current()->input().PointerPosition();
        field->SpawnAndDragElementAtScreenPoint(_id, finger);
    }
}

}  // namespace Varnel
