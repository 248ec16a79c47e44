/*
 * Builds and fills a widget showing one element's picture over its name, with a button across it.
 * Create makes the fixed root and, inside it, a container holding the face, the labels and the
 * button. Both SetData overloads end in ShowEntry when there is an entry to draw; the one taking
 * an id also switches the container on or off. The action given with the data is stored and run by
 * a later press.
 */
#include "game/ui/element/element_ui_view.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_cues.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/game_manager.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/icon_markup.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

// Lives as long as the program, so the text getters can return a reference to it when a label is
// gone.
const std::string EMPTY;

void PlayClick() {
    Korvane::SoundCues().PlayButtonClickSFX();
}

}  // namespace

ElementUIView* ElementUIView::Create(engine::GameObject& parent, const std::string& name,
                                     engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size,
                                     const Look& look) {
    engine::GameObject* root = CreateRect(parent, name, anchor, offset, size);
    auto* view = root->AddComponent<ElementUIView>();

    // Everything visible hangs under this child, so hiding it leaves the root, and with it the
    // widget's place in a grid, untouched.
    engine::GameObject* container = CreateStretched(*root, "Container");
    // The face takes the touches of the button, also when it is not drawn.
    engine::Image* face = AddBox(*container, look.card ? Style::CARD : Style::CARD.WithAlpha(0.0f),
                                 ElementLook::CARD_RADIUS);
    if (look.card) {
        face->shadow = ElementLook::CARD_SHADOW;
    }
    const float blockHeight = look.emojiSize + ElementLook::NAME_HEIGHT;
    // Centres picture and name as one block. A large card 320 high with a 200 picture gives a
    // block of 256, so the picture starts at 32 and the name at 232.
    const float top = (size.y - blockHeight) * 0.5f;
    view->_txtEmoji =
        CreateLabel(*container, "Emoji", "",
                    {.size = look.emojiSize / ElementLook::EMOJI_LINE_TO_FONT, .autoSize = false},
                    TOP, {0.0f, top}, {size.x, look.emojiSize});
    view->_txtName = CreateLabel(*container, "Name", "", {.size = look.nameSize, .bold = true}, TOP,
                                 {0.0f, top + look.emojiSize},
                                 {size.x - ElementLook::NAME_INSET, ElementLook::NAME_HEIGHT});

    view->_button = container->AddComponent<engine::Button>();
    view->_button->SetTargetGraphic(face);
    // The callback holds a handle instead of the raw pointer, so a click arriving after the view
    // is gone does nothing.
    engine::Handle<ElementUIView> self(view);
    view->_button->onClick.Subscribe([self] {
        if (ElementUIView* v = self.Get()) {
            v->OnButtonClicked();
        }
    });
    view->_container = container;
    return view;
}

void ElementUIView::SetData(const GameManager& catalogue, const std::string& id,
                            Action onButtonClicked) {
    ShowId(id, id.empty() ? nullptr : catalogue.GetElementInfo(id), std::move(onButtonClicked));
}

// With an empty id it returns early: the labels keep their former text and the old action stays
// stored, so ask IsShown before relying on NameText.
void ElementUIView::ShowId(const std::string& id, const ElementInfo* info, Action onButtonClicked) {
    if (id.empty()) {
        if (engine::GameObject* container = _container.Get()) {
            container->SetActive(false);
        }
        return;
    }
    if (engine::GameObject* container = _container.Get()) {
        container->SetActive(true);
    }
    _id = id;
    _data = info;
    // Replaces the former action even when the new one is empty; a reused widget thus never runs
    // the action of the element it showed before.
    _onButtonClicked = std::move(onButtonClicked);
    if (_data) {
        ShowEntry(*_data);
        return;
    }
    // An id of another table: the player still sees which element it is.
    engine::Log::Warning("ElementUIView: no element \"", id, "\" in the current table");
    // Clears the picture left from the previous element, which would otherwise stand over the new
    // id.
    if (_txtEmoji) {
        _txtEmoji->SetText("");
    }
    if (_txtName) {
        _txtName->SetText(engine::Text::EscapeMarkup(id));
    }
}

void ElementUIView::SetData(const ElementInfo* elementInfo, Action onButtonClicked) {
    if (!elementInfo) {
        return;
    }
    // The container is not touched here, so a widget hidden by an empty id stays hidden until an
    // id is set.
    _onButtonClicked = std::move(onButtonClicked);
    ShowEntry(*elementInfo);
}

void ElementUIView::ShowEntry(const ElementInfo& info) {
    if (_txtEmoji) {
        _txtEmoji->SetText(SpriteMarkup(info.symbolIndex));
    }
    if (_txtName) {
        // Escaped so that characters of the name are not read as text markup; the picture above is
        // markup on purpose.
        _txtName->SetText(engine::Text::EscapeMarkup(info.name));
    }
}

bool ElementUIView::IsShown() const {
    // Looks at the container's own flag only; an inactive parent does not make this false.
    engine::GameObject* container = _container.Get();
    return container && container->activeSelf();
}

const std::string& ElementUIView::NameText() const {
    return _txtName ? _txtName->text() : EMPTY;
}

const std::string& ElementUIView::EmojiText() const {
    return _txtEmoji ? _txtEmoji->text() : EMPTY;
}

void ElementUIView::OnButtonClicked() {
    // The click sounds even when no action is set.
    PlayClick();
    if (_onButtonClicked) {
        // A copy: the action may hand this widget new data.
        Action action = _onButtonClicked;
        action();
    }
}

}  // namespace Varnel
