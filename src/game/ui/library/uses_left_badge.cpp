/*
 * Builds the count pill on a library tile and repaints it on demand. Create leaves it hidden; Show
 * then settles visibility, colour and text together from the one number it gets.
 */
#include "game/ui/library/uses_left_badge.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/uses_left_text.h"
#include "game/ui/library/library_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

const std::string EMPTY;

}  // namespace

UsesLeftBadge* UsesLeftBadge::Create(engine::GameObject& tile) {
    engine::GameObject* go =
        CreateRect(tile, "UsesLeftBadge", TOP_RIGHT, LibraryLook::USES_LEFT_INSET, SIZE);
    auto* badge = go->AddComponent<UsesLeftBadge>();
    badge->_face = AddBox(*go, Style::ACCENT, engine::RoundedRectCommand::PILL);
    badge->_face->raycastTarget = false;
    badge->_text = CreateLabel(*go, "Text", "",
                               {.size = TEXT_SIZE, .color = engine::colors::White, .bold = true},
                               CENTER, {}, SIZE);
    // Hidden until the first Show, since no count is known yet.
    go->SetActive(false);
    return badge;
}

void UsesLeftBadge::Show(int count) {
    gameObject()->SetActive(count >= 0);
    // A hidden badge keeps its old colour and text, so Text() can still return the last count.
    if (count < 0) {
        return;
    }
    if (engine::Image* face = _face.Get()) {
        // Done reads as a quiet tick, not a call to act.
        face->color = count == 0 ? Style::SUCCESS : Style::ACCENT;
    }
    if (engine::Text* text = _text.Get()) {
        text->SetText(UsesLeftText::Count(count));
    }
}

const std::string& UsesLeftBadge::Text() const {
    // Returns a reference, so the fallback for a missing label must outlive the call; that is why
    // EMPTY sits at namespace scope.
    return _text ? _text->text() : EMPTY;
}

}  // namespace Varnel
