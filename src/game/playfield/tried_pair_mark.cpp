/*
 * Draws a small text tag above the piece that the held piece is over, when that pair is already on
 * record for the current mode. TaggedPiece makes the whole decision afresh on each call, and
 * Render only measures and draws what it returns, so no state has to be reset when a drag ends.
 */
#include "game/playfield/tried_pair_mark.h"

#include "engine/render/draw_command.h"
#include "engine/render/render_list.h"
#include "engine/ui/text_metrics.h"
#include "game/playfield/base_game_mode.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/playfield_look.h"
#include "game/progress/tried_pair_memory.h"

namespace Varnel {

using namespace PlayfieldLook;

const ElementObject* TriedPairMark::TaggedPiece() const {
    const GameModeController* field = _field.Get();
    const TriedPairMemory* tried = TriedPairMemory::I();
    // Each step yields null when the one before it did. A target therefore implies a held piece,
    // and the test below need not name `held` although it is dereferenced later.
    const BaseGameMode* mode = field ? field->CurGameMode() : nullptr;
    const ElementObject* held = field ? field->CurDragObject() : nullptr;
    const ElementObject* target = held ? held->TargetElement() : nullptr;
    if (!tried || !mode || !target || !target->gameObject()->activeInHierarchy()) {
        return nullptr;
    }
    return tried->WasTried(mode->GameMode(), held->Id(), target->Id()) ? target : nullptr;
}

void TriedPairMark::Render(engine::RenderList& list) {
    const ElementObject* target = TaggedPiece();
    if (!target) {
        return;
    }
    const engine::TextStyle style{.size = Units(TRIED_TAG_TEXT_PX), .color = engine::colors::White};
    // Measured at the pixel size and then converted, so the width is in the same world units as
    // the style's size.
    const float textWidth =
        Units(engine::TextMetrics::Measure(TEXT, {.size = TRIED_TAG_TEXT_PX}).x);
    // Padding counts twice, once for each side. The centre then rises by half the label plus half
    // the tag: with heights 0.8 and 0.4 that is 0.6, which puts the tag's lower edge 0.4 above the
    // target's position.
    const engine::Vec2 size{textWidth + 2.0f * Units(TRIED_TAG_PAD_PX), Units(TRIED_TAG_HEIGHT_PX)};
    // Just above the target, clear of the held piece that covers its middle.
    const engine::Vec2 centre =
        target->transform().Position().XY() +
        engine::Vec2{target->MiddleX(), (target->LabelSize().y + size.y) * 0.5f};
    // Over the held piece, which is drawn over the menus, so the tag is never hidden.
    list.Add({.layer = HELD_PIECE_LAYER,
              .order = HELD_PIECE_ORDER + 1,
              .space = engine::Space::World,
              .shape = engine::RoundedRectCommand{
                  .center = centre, .size = size, .fill = TRIED_TAG_FACE}});
    // Has the same layer and order as the face, so those keys do not separate the two; keep the
    // text added after the face.
    list.Add({.layer = HELD_PIECE_LAYER,
              .order = HELD_PIECE_ORDER + 1,
              .space = engine::Space::World,
              .shape = engine::TextCommand{
                  .markup = TEXT, .style = style, .position = centre, .pivot = {0.5f, 0.5f}}});
}

}  // namespace Varnel
