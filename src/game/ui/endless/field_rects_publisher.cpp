/*
 * Keeps the play field informed of the canvas areas taken by the panel and the covers. Publish
 * sends both sets at once and remembers them. LateUpdate measures again and sends only the set
 * that differs from the remembered one, so an idle screen costs the field no calls. Both do
 * nothing while the context has no play field.
 */
#include "game/ui/endless/field_rects_publisher.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/scene_context.h"
#include "game/ui/endless/element_panel_ui.h"

namespace Varnel {

void FieldRectsPublisher::SetParts(const SceneContext& ctx, ElementPanelUI* panel,
                                   const std::vector<engine::GameObject*>& covers) {
    _ctx = &ctx;
    _panel = panel;
    _covers.assign(covers.begin(), covers.end());
}

void FieldRectsPublisher::Publish() {
    GameModeController* field = _ctx ? _ctx->PlayField() : nullptr;
    if (!field) {
        return;
    }
    // The copies must be stored along with the sending, since LateUpdate compares against them.
    _publishedPanelRect = PanelCanvasRect();
    _publishedCoverRects = CoverCanvasRects();
    field->SetPanelScreenRect(_publishedPanelRect);
    field->SetCoveredScreenRects(_publishedCoverRects);
}

// Only what moved: the panel's rectangle also reshapes the dots' field.
void FieldRectsPublisher::LateUpdate() {
    GameModeController* field = _ctx ? _ctx->PlayField() : nullptr;
    if (!field) {
        return;
    }
    if (const engine::Rect panel = PanelCanvasRect(); panel != _publishedPanelRect) {
        _publishedPanelRect = panel;
        field->SetPanelScreenRect(panel);
    }
    if (std::vector<engine::Rect> covers = CoverCanvasRects(); covers != _publishedCoverRects) {
        // Copied before the move below, which may leave the local list empty.
        _publishedCoverRects = covers;
        field->SetCoveredScreenRects(std::move(covers));
    }
}

std::vector<engine::Rect> FieldRectsPublisher::CoverCanvasRects() const {
    std::vector<engine::Rect> rects;
    for (const auto& cover : _covers) {
        // A hidden or destroyed cover drops out of the list, so showing or hiding one changes the
        // comparison in LateUpdate and triggers a new publish.
        if (const engine::GameObject* go = cover.Get(); go && go->activeInHierarchy()) {
            rects.push_back(engine::RectTransform::PlacementOf(*go).CanvasBounds());
        }
    }
    return rects;
}

// The card, wherever it is: it moves when the canvas changes shape or the search lifts it
// over the keyboard.
engine::Rect FieldRectsPublisher::PanelCanvasRect() const {
    const ElementPanelUI* panel = _panel.Get();
    const engine::RectTransform* holder = panel ? panel->RectHolder() : nullptr;
    // Without a panel or its holder the result is a default rectangle.
    return holder ? engine::RectTransform::PlacementOf(*holder->gameObject()).CanvasBounds()
                  : engine::Rect{};
}

}  // namespace Varnel
