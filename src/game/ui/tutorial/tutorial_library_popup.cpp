/*
 * Leads the player through two steps: open the library, then tap an element in it. Build makes
 * both step groups hidden and OnOpen starts at step 0; the popup's own buttons, laid over the real
 * ones, open the real views and move the tutorial on. UpdateStep shows the group of the current
 * step and places its pointer. In the last step LateUpdate keeps the pointer on the library's
 * tile, and OnClose records the tutorial index.
 */
#include "game/ui/tutorial/tutorial_library_popup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/progress/user_data.h"
#include "game/ui/element/combination_popup.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/round_button.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/library/library_menu.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/tutorial/tutorial_look.h"
#include "game/ui/tutorial/tutorial_targets.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

engine::RectTransform* RectOf(engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>();
}

// A rectangle placed by its centre at a canvas point (its parent covers the canvas).
void CentreAt(engine::GameObject& object, engine::Vec2 canvasPoint, engine::Vec2 size) {
    // Both anchors sit on the parent's zero corner, so the anchored position is the canvas point
    // itself, and the middle pivot puts the rectangle's centre there. This holds only under a
    // parent that covers the canvas from that corner.
    engine::RectTransform* rect = RectOf(object);
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(canvasPoint);
    rect->SetSizeDelta(size);
}

engine::GameObject* CreateStep(engine::GameObject& root, const std::string& name) {
    engine::GameObject* step = CreateStretched(root, name);
    // Steps start hidden; UpdateStep switches on the one that is due.
    step->SetActive(false);
    return step;
}

// A hand pointing up at `target` from just below it.
void AddPointingHand(engine::GameObject& target, float reach) {
    // The hand is a child anchored at a fraction of the target's height, so it follows when the
    // target is moved or resized later. A reach of 0.25, for example, would anchor it at 0.75 of
    // the height.
    engine::Text* hand = TutorialLook::CreateHand(target, "Hand");
    engine::RectTransform* rect = RectOf(*hand->gameObject());
    rect->SetAnchors({0.5f, 1.0f - reach}, {0.5f, 1.0f - reach});
}

engine::Rect CanvasRectOf(const engine::GameObject& object) {
    return engine::RectTransform::PlacementOf(object).CanvasBounds();
}

}  // namespace

TutorialLibraryPopup* TutorialLibraryPopup::Build(engine::GameObject& root,
                                                  const SceneContext& ctx) {
    auto* view = root.AddComponent<TutorialLibraryPopup>();
    view->_ctx = &ctx;
    view->SetUnique(true);

    engine::GameObject* fade = CreateStretched(root, "FadeBG");
    view->_imgFadeBG = AddBox(*fade, Style::BACKDROP);

    // Step 1: open the library.
    engine::GameObject* openLibrary = CreateStep(root, "Step1_OpenLibrary");
    view->_txtLibraryCaption = TutorialLook::CreateCaption(
        *openLibrary, "Caption", "Every element you discover is kept in the library. Open it!",
        TutorialLook::LIBRARY_STEP_CAPTION_TOP);
    RoundButtonParts library = CreateRoundButton(*openLibrary, "Library", IconMarkup("📚", "Lib"),
                                                 {0.0f, 0.0f}, {0.0f, 0.0f});
    // A default place and size, which stay in force when PlaceLibraryButton finds no real button
    // to cover.
    CentreAt(*library.parts.object, TutorialLook::DEFAULT_LIBRARY_BUTTON,
             {TutorialLook::LIBRARY_BUTTON_SIZE, TutorialLook::LIBRARY_BUTTON_SIZE});
    AddPointingHand(*library.parts.object, TutorialLook::BUTTON_REACH);
    view->_btnLibrary = library.parts.button;

    // Step 2: tap an element of the library.
    engine::GameObject* tapElement = CreateStep(root, "Step2_TapElement");
    view->_txtElementCaption =
        TutorialLook::CreateCaption(*tapElement, "Caption", "Tap an element to see how you made it",
                                    TutorialLook::ELEMENT_STEP_CAPTION_TOP);
    engine::GameObject* cell = CreateRect(*tapElement, "PosLibraryCell", {0.0f, 0.0f}, {},
                                          TutorialLook::DEFAULT_TILE_SIZE);
    CentreAt(*cell, TutorialLook::DEFAULT_TILE_CENTRE, TutorialLook::DEFAULT_TILE_SIZE);
    // The fill has zero alpha and just the outline is drawn, so the library's tile shows through
    // the ring. The same object carries the button that takes the tap.
    engine::Image* ring =
        AddBox(*cell, engine::Color::Hex(0xFFFFFF, 0.0f), TutorialLook::TILE_RING_RADIUS);
    ring->outlineWidth = TutorialLook::TILE_RING_WIDTH;
    ring->outlineColor = Style::REWARD;
    view->_btnElement = cell->AddComponent<engine::Button>();
    // A scale of 1 keeps the ring at its size while pressed, so it still fits the tile beneath.
    view->_btnElement->pressScale = 1.0f;
    AddPointingHand(*cell, TutorialLook::TILE_REACH);
    view->_tfPosLibraryCell = cell;

    // The order matters: _currentStep is the index into this list.
    view->_goSteps = {openLibrary, tapElement};
    BindClick(*library.parts.button, view, &TutorialLibraryPopup::OnButtonLibraryClicked);
    BindClick(*view->_btnElement, view, &TutorialLibraryPopup::OnButtonElementClicked);
    return view;
}

// Undoes what an earlier run may have left: the backdrop made transparent by the library click,
// the handles to menu and tile, and the step. UpdateStep comes last, as it works from these
// values.
void TutorialLibraryPopup::OnOpen() {
    if (_imgFadeBG) {
        _imgFadeBG->color = Style::BACKDROP;
    }
    _tutorialElement.Reset();
    _libraryMenu.Reset();
    _currentStep = 0;
    UpdateStep();
}

// The index is written on closing, whichever path led there, including the one where no tile was
// found. A tutorial that has not been closed leaves the record unchanged.
void TutorialLibraryPopup::OnClose() {
    _ctx->userData.SetTutorialIndex(NEXT_TUTORIAL_INDEX);
}

void TutorialLibraryPopup::OnButtonLibraryClicked() {
    _currentStep += 1;
    ViewCalls::PlayClickSound();
    // The library is opened before UpdateStep runs, because the last step asks the menu for the
    // tile to point at.
    _libraryMenu = _ctx->views.Open<LibraryMenu>(LibraryMenu::IDENTIFIER);
    if (_imgFadeBG) {
        // The backdrop turns fully transparent so that the library beneath can be seen. Only the
        // alpha changes, and OnOpen restores the colour.
        _imgFadeBG->color = _imgFadeBG->color.WithAlpha(0.0f);
    }
    UpdateStep();
}

void TutorialLibraryPopup::OnButtonElementClicked() {
    const ElementUIView* element = _tutorialElement.Get();
    // A missing tile or an empty id is logged and the tutorial still ends, so the player is not
    // held in a step that cannot be completed.
    if (!element || element->Id().empty()) {
        engine::Log::Warning("TutorialLibraryPopup: no library tile to open; the tutorial ends");
    } else {
        // The id is copied before another view opens, so Init does not rely on the tile keeping
        // it.
        const std::string id = element->Id();
        if (auto* popup = _ctx->views.Open<CombinationPopup>(CombinationPopup::IDENTIFIER)) {
            popup->Init(id);
        }
    }
    ViewCalls::LoadBannerAds(true);
    CloseSelf(false);
}

engine::Button* TutorialLibraryPopup::LibraryButton() const {
    return _btnLibrary.Get();
}

engine::Button* TutorialLibraryPopup::ElementButton() const {
    return _btnElement.Get();
}

ElementUIView* TutorialLibraryPopup::TutorialElement() const {
    return _tutorialElement.Get();
}

engine::Text* TutorialLibraryPopup::LibraryCaption() const {
    return _txtLibraryCaption.Get();
}

// The tile's place is read anew each frame while the last step is shown, so the ring keeps to it
// if the library's layout moves. Running late lets the frame's ordinary updates go first.
void TutorialLibraryPopup::LateUpdate() {
    if (IsLastStep() && _libraryMenu) {
        PlacePointerOnTutorialElement();
    }
}

void TutorialLibraryPopup::UpdateStep() {
    // Moving past the last step closes the popup before any group is switched.
    if (_currentStep > StepCount() - 1) {
        CloseSelf(false);
        return;
    }
    for (size_t i = 0; i < _goSteps.size(); ++i) {
        if (_goSteps[i]) {
            _goSteps[i]->SetActive(static_cast<int>(i) == _currentStep);
        }
    }
    if (_currentStep == 0) {
        PlaceLibraryButton();
    }
    if (IsLastStep()) {
        PlacePointerOnTutorialElement();
    }
}

// Covers the real library button with the tutorial's own, then sets the caption beside it. Without
// a registered target the button stays where it was, and the caption is still placed by it.
void TutorialLibraryPopup::PlaceLibraryButton() {
    if (!_btnLibrary) {
        return;
    }
    if (engine::GameObject* target =
            TutorialTargets::Find(TutorialTargets::ENDLESS_LIBRARY_BUTTON)) {
        const engine::Vec2 size = engine::rects::Size(CanvasRectOf(*target));
        // The copy is a square of the longest side, but not smaller than LIBRARY_BUTTON_SIZE. A
        // target of 300 by 200 gives a side of 300 if that minimum is no larger.
        const float side = std::max({size.x, size.y, TutorialLook::LIBRARY_BUTTON_SIZE});
        CentreAt(*_btnLibrary->gameObject(), TutorialTargets::CanvasCentreOf(*target),
                 {side, side});
    }
    if (_txtLibraryCaption) {
        // The bounds are read after the button has been moved, so the caption goes by its new
        // place.
        TutorialLook::PlaceCaptionBy(*_txtLibraryCaption, CanvasRectOf(*_btnLibrary->gameObject()),
                                     true, CanvasSize());
    }
}

engine::Vec2 TutorialLibraryPopup::CanvasSize() const {
    return engine::rects::Size(CanvasRectOf(*gameObject()));
}

void TutorialLibraryPopup::PlacePointerOnTutorialElement() {
    const LibraryMenu* library = _libraryMenu.Get();
    ElementUIView* element = library ? library->GetTutorialElement() : nullptr;
    // Stored even when null, so that a tap sees the tile of the latest look at the library and not
    // one that has since gone.
    _tutorialElement = element;
    if (!element || !_tfPosLibraryCell) {
        return;
    }
    const engine::Rect bounds = CanvasRectOf(*element->gameObject());
    // The cell takes on the tile's exact bounds, which makes the ring fit and the tap area match.
    // Both are canvas coordinates, as CentreAt expects.
    CentreAt(*_tfPosLibraryCell, engine::rects::Center(bounds), engine::rects::Size(bounds));
    if (_txtElementCaption) {
        TutorialLook::PlaceCaptionBy(*_txtElementCaption, bounds, false, CanvasSize());
    }
}

}  // namespace Varnel
