/*
 * Stacks the active rows under a content object and scrolls by shifting that object inside a
 * masked viewport. Scroll changes and the per-frame update both go through Layout, which measures
 * the rows first and then clamps the position to the new height.
 */
#include "game/ui/element/stacked_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"

namespace Varnel {

StackedList* StackedList::Create(engine::GameObject& parent, const char* name) {
    engine::GameObject* viewport = Korvane::ViewBuilder::CreateStretched(parent, name);
    viewport->AddComponent<engine::RectMask>();
    // Takes the drags that start between rows.
    Korvane::ViewBuilder::AddBox(*viewport, Korvane::ViewStyle::CARD.WithAlpha(0.0f));
    auto* list = viewport->AddComponent<StackedList>();
    engine::GameObject* content = Korvane::ViewBuilder::CreateStretched(*viewport, "Content");
    list->_content = content;
    return list;
}

void StackedList::Layout() {
    engine::GameObject* content = _content.Get();
    if (!content) {
        return;
    }
    // With padding 12, spacing 24 and two rows of height 100, the rows start at 12 and 136 and the
    // content height is 248. A viewport of 200 can then scroll by up to 48.
    float y = padding;
    bool first = true;
    for (const auto& child : content->Children()) {
        if (!child->activeSelf()) {
            continue;
        }
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (!rect) {
            continue;
        }
        if (!first) {
            y += spacing;
        }
        first = false;
        // Both anchors sit on one point, so SizeDelta alone gives the row's height below.
        rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect->SetPivot({0.5f, 0.0f});
        rect->SetAnchoredPosition({0.0f, y});
        y += rect->SizeDelta().y;
    }
    _contentHeight = y + padding;
    _position = std::clamp(_position, 0.0f, MaxPosition());
    content->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -_position});
}

float StackedList::MaxPosition() const {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const float viewport = rect ? rect->Size().y : 0.0f;
    return std::max(0.0f, _contentHeight - viewport);
}

void StackedList::SetScrollPosition(float position) {
    _position = position;
    Layout();
}

void StackedList::LateUpdate() {
    Layout();
}

void StackedList::OnBeginDrag(engine::PointerEventData&) {}

void StackedList::OnDrag(engine::PointerEventData& e) {
    // Dragging up gives a negative delta and so a larger position. Layout clamps it on the spot,
    // so pulling past an end builds up no slack.
    SetScrollPosition(_position - e.delta.y);
}

void StackedList::OnEndDrag(engine::PointerEventData&) {}

}  // namespace Varnel
