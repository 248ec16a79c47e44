/*
 * Runs the element panel: it holds the list of ids, serves them to the scroll list as pages, and
 * keeps search, page index, touch blocking and keyboard offset in step. SetParts must come first,
 * then Init, which makes the panel the list's delegate and loads the first page. Typing replaces
 * the ids and starts again at page 0, while a discovery goes to the last page if the ids changed.
 * Each index change is announced through OnPageChanged. Press and flick events are followed only
 * while the panel is enabled.
 */
#include "game/ui/endless/element_panel_ui.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "framework/touch/hold_clickable_button.h"
#include "framework/views/ui_manager.h"
#include "game/playfield/game_mode_controller.h"
#include "game/playfield/scene_context.h"
#include "game/playfield/utilities.h"
#include "game/progress/user_data.h"
#include "game/ui/endless/element_cell_view.h"
#include "game/ui/endless/element_search.h"
#include "game/ui/endless/flick_snap.h"

namespace Varnel {

// Call once per panel: the field's subscriptions made here are not kept for removal, so a second
// call would add the handlers again. Only the address of `ctx` is stored.
void ElementPanelUI::SetParts(const SceneContext& ctx, const Parts& parts) {
    _ctx = &ctx;
    _inputField = parts.inputField;
    _scroller = parts.scroller;
    _flickSnap = parts.flickSnap;
    _rectHolder = parts.rectHolder;
    _raycastBlocker = parts.raycastBlocker;
    // Forcing both to at least 1 keeps _elementPerCell above zero, which the page divisions rely
    // on.
    _rows = std::max(1, parts.rows);
    _numberofItemsPerRow = std::max(1, parts.columns);
    _elementPerCell = _rows * _numberofItemsPerRow;
    // A piece pulled out of a held tile takes the finger: that drag turns no page.
    if (FlickSnap* flick = _flickSnap.Get()) {
        // Captures the context instead of the panel and asks for the play field on every check, so
        // a field that is missing or replaced later is handled.
        flick->SetFlickBlocked([ctx = &ctx] {
            const GameModeController* field = ctx->PlayField();
            return field && field->IsDragging.Value();
        });
    }
    // The field lives and dies with the panel: its events are followed for the panel's
    // whole life, and it can only be edited while the panel is shown.
    engine::Handle<ElementPanelUI> self(this);
    if (engine::InputField* field = _inputField.Get()) {
        field->onValueChanged.Subscribe(
            engine::IfAlive(self, &ElementPanelUI::OnInputFieldValueChanged));
        field->onBeginEdit.Subscribe(engine::IfAlive(
            self, [](ElementPanelUI& live, const std::string&) { live.OnBeginEdit(); }));
        field->onEndEdit.Subscribe(engine::IfAlive(
            self, [](ElementPanelUI& live, const std::string&) { live.OnEndEdit(); }));
    }
}

void ElementPanelUI::OnEnable() {
    if (engine::InputField* field = _inputField.Get()) {
        // Clears the text without going through OnInputFieldValueChanged, so enabling the panel
        // does not reload the list.
        field->SetTextWithoutNotify("");
    }
    // A press that was still down when the panel last hid never reported its release.
    SetScrollingEnabled(true);
    engine::Handle<ElementPanelUI> self(this);
    // While a tile is held the list must not scroll under the finger. These events are static, so
    // a press on any such button counts.
    _whileShown.Add(
        Korvane::HoldClickableButton::OnPointerDownEvent,
        engine::IfAlive(self, [](ElementPanelUI& live) { live.SetScrollingEnabled(false); }));
    _whileShown.Add(
        Korvane::HoldClickableButton::OnPointerUpEvent,
        engine::IfAlive(self, [](ElementPanelUI& live) { live.SetScrollingEnabled(true); }));
    _whileShown.Add(FlickSnap::OnStartFlick, engine::IfAlive(self, [](ElementPanelUI& live) {
                        live.SetRaycastBlocked(true);
                    }));
    // Fires for both directions, with the flag telling which. The index is updated before the
    // blocker is lifted, so a new press meets the page already counted.
    _whileShown.Add(FlickSnap::OnFlickLeft,
                    engine::IfAlive(self, [](ElementPanelUI& live, bool isLeft) {
                        live.UpdatePageIndex(isLeft);
                        live.SetRaycastBlocked(false);
                    }));
}

void ElementPanelUI::OnDisable() {
    _whileShown.Clear();
    // Hiding in the middle of an edit ends it here, otherwise the panel would come back still
    // raised by the keyboard's height.
    if (_isEdit) {
        OnEndEdit();
    }
}

void ElementPanelUI::Init(std::vector<std::string> datas) {
    _datas = std::move(datas);
    if (engine::ScrollList* scroller = _scroller.Get()) {
        // The delegate has to be in place before ShowFromStart reloads, because the reload takes
        // its pages from it.
        scroller->SetDelegate(this);
    }
    // Clears a blocker left up by a flick whose end was missed, for example because OnDisable had
    // dropped the handlers.
    SetRaycastBlocked(false);
    ShowFromStart();
}

// The list is not told about the new ids, so a reload must follow, as in RefreshAfterDiscovery.
void ElementPanelUI::RefreshData(std::vector<std::string> datas) {
    _datas = std::move(datas);
}

void ElementPanelUI::ShowFromStart() {
    _curPageIndex = 0;
    if (FlickSnap* flick = _flickSnap.Get()) {
        flick->MaxDataElements = static_cast<int>(_datas.size());
    }
    if (engine::ScrollList* scroller = _scroller.Get()) {
        scroller->ReloadData(0.0f);
    }
    // At index 0 a step to the left changes nothing, so this only announces page 0 and the new
    // last page.
    UpdatePageIndex(true);
}

void ElementPanelUI::RefreshAfterDiscovery() {
    std::vector<std::string> shown = SearchResults();
    // When the discovery does not change the filtered list, the player stays on the current page.
    if (shown != _datas) {
        RefreshData(std::move(shown));
        JumpToLastElement();
    }
}

void ElementPanelUI::JumpToLastElement() {
    if (FlickSnap* flick = _flickSnap.Get()) {
        flick->MaxDataElements = static_cast<int>(_datas.size());
    }
    engine::ScrollList* scroller = _scroller.Get();
    if (!scroller) {
        return;
    }
    // Reload first: the jump below needs the cell count of the new ids.
    scroller->ReloadData(0.0f);
    if (static_cast<int>(_datas.size()) <= _elementPerCell) {
        return;
    }
    scroller->JumpToDataIndex(scroller->NumberOfCells() - 1);
    // The index is already the last one, so the step to the right only announces it. With 20 ids
    // in pages of nine, the list jumps to cell 2 and (2, 2) is announced.
    _curPageIndex = GetPageIndex();
    UpdatePageIndex(false);
}

// Ten ids give 9 / 9 = 1, and a hundred give 11, capped to 9. An empty list gives -1 / 9, which
// C++ truncates to 0.
int ElementPanelUI::GetPageIndex() const {
    if (_elementPerCell == 0) {
        return 0;
    }
    const int last = (static_cast<int>(_datas.size()) - 1) / _elementPerCell;
    return std::min(last, MAX_UI_PAGE_INDEX);
}

// The page on screen is the one a page move starts from (see FlickSnap).
bool ElementPanelUI::HasPreviousPage() const {
    const engine::ScrollList* scroller = _scroller.Get();
    return scroller && scroller->LastVisibleDataIndex() > 0;
}

// The check for >= 0 rules out a list with nothing visible. With three cells, indices 0 and 1 have
// a next page and 2 has none.
bool ElementPanelUI::HasNextPage() const {
    const engine::ScrollList* scroller = _scroller.Get();
    return scroller && scroller->LastVisibleDataIndex() >= 0 &&
           scroller->LastVisibleDataIndex() < scroller->NumberOfCells() - 1;
}

// Moves one step and stops at either end. It announces even when the index stays put, which
// ShowFromStart and JumpToLastElement depend on.
void ElementPanelUI::UpdatePageIndex(bool isLeft) {
    const int last = GetPageIndex();
    if (isLeft) {
        if (_curPageIndex > 0) {
            --_curPageIndex;
        }
    } else if (_curPageIndex != last) {
        ++_curPageIndex;
    }
    OnPageChanged.Invoke(_curPageIndex, last);
}

std::vector<std::string> ElementPanelUI::SearchResults() const {
    return SearchResultsFor(SearchText());
}

// A source set by the screen takes precedence. The fallback reads the player's data through _ctx,
// so SetParts must have run.
std::vector<std::string> ElementPanelUI::SearchResultsFor(std::string_view text) const {
    if (_searchSource) {
        return _searchSource(text);
    }
    return SearchUnlockedIds(_ctx->userData.ElementsUnlocked(), text);
}

void ElementPanelUI::OnInputFieldValueChanged(const std::string& text) {
    _datas = SearchResultsFor(text);
    ShowFromStart();
}

void ElementPanelUI::OnBeginEdit() {
    _isEdit = true;
}

void ElementPanelUI::OnEndEdit() {
    _isEdit = false;
    // Forgetting the height makes the next edit treat the keyboard as a change and raise the panel
    // again.
    _curMobileKeyboard = 0.0f;
    PlaceHolder(0.0f);
}

void ElementPanelUI::Update() {
    if (!_isEdit) {
        return;
    }
    const auto keyboard = static_cast<float>(Utilities::GetKeyboardSize());
    // The keyboard can appear or resize during an edit, so its height is polled, but the panel is
    // moved only on a change.
    if (keyboard != _curMobileKeyboard) {
        _curMobileKeyboard = keyboard;
        const engine::Canvas* canvas = _ctx->views.RootCanvas();
        // Converts screen pixels to canvas units: 900 pixels at a scale of 1.5 raise the panel by
        // 600.
        PlaceHolder(keyboard / (canvas ? canvas->ScaleFactor() : 1.0f));
    }
}

// Canvas y grows downwards: the panel rises by the keyboard's height.
void ElementPanelUI::PlaceHolder(float keyboardHeight) {
    if (engine::RectTransform* holder = _rectHolder.Get()) {
        holder->SetAnchoredPosition({0.0f, -keyboardHeight});
    }
}

void ElementPanelUI::SetScrollingEnabled(bool enabled) {
    if (engine::ScrollList* scroller = _scroller.Get()) {
        scroller->SetEnabled(enabled);
    }
}

void ElementPanelUI::SetRaycastBlocked(bool blocked) {
    if (engine::GameObject* blocker = _raycastBlocker.Get()) {
        blocker->SetActive(blocked);
    }
}

bool ElementPanelUI::IsRaycastBlocked() const {
    const engine::GameObject* blocker = _raycastBlocker.Get();
    return blocker && blocker->activeSelf();
}

engine::ScrollList* ElementPanelUI::Scroller() const {
    return _scroller.Get();
}

FlickSnap* ElementPanelUI::GetFlickSnap() const {
    return _flickSnap.Get();
}

engine::InputField* ElementPanelUI::InputField() const {
    return _inputField.Get();
}

const std::string& ElementPanelUI::SearchText() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    const engine::InputField* field = _inputField.Get();
    return field ? field->text() : none;
}

engine::RectTransform* ElementPanelUI::RectHolder() const {
    return _rectHolder.Get();
}

ElementCellView* ElementPanelUI::PageAt(int page) const {
    const engine::ScrollList* scroller = _scroller.Get();
    return scroller ? dynamic_cast<ElementCellView*>(scroller->GetCellViewAtDataIndex(page))
                    : nullptr;
}

ElementCellView* ElementPanelUI::FirstVisiblePage() const {
    const engine::ScrollList* scroller = _scroller.Get();
    return scroller ? PageAt(scroller->FirstVisibleDataIndex()) : nullptr;
}

// Rounds up so a partly filled page still counts: 19 ids give (19 + 8) / 9 = 3 pages, 18 give 2
// and none give 0. Unlike GetPageIndex, this is not capped.
int ElementPanelUI::GetNumberOfCells(engine::ScrollList&) {
    if (_elementPerCell <= 0) {
        return 0;
    }
    const int count = static_cast<int>(_datas.size());
    return (count + _elementPerCell - 1) / _elementPerCell;
}

// Each page is as long as the viewport, so exactly one fits on screen.
float ElementPanelUI::GetCellViewSize(engine::ScrollList& list, int) {
    return list.ViewportLength();
}

engine::ScrollCellView* ElementPanelUI::GetCellView(engine::ScrollList& list, int dataIndex, int) {
    const int rows = _rows;
    const int columns = _numberofItemsPerRow;
    // The cast relies on CELL_IDENTIFIER being used only for cells made by this factory. The
    // factory copies its values, so it does not depend on this call's locals.
    auto* page = static_cast<ElementCellView*>(list.GetCellView(
        ElementCellView::CELL_IDENTIFIER, [ctx = _ctx, rows, columns](engine::GameObject& content) {
            return ElementCellView::Build(content, *ctx, rows, columns);
        }));
    if (!page) {
        return nullptr;
    }
    const int first = dataIndex * _numberofItemsPerRow;
    page->gameObject()->SetName("Cell " + std::to_string(first) + " to " +
                                std::to_string(first + _numberofItemsPerRow - 1));
    // Passes the whole list and the index of the page's first id: page 2 of a three by three grid
    // starts at id 18.
    page->SetData(_datas, dataIndex * _elementPerCell);
    return page;
}

}  // namespace Varnel
