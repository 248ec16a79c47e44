/*
 * Shows the unlocked elements as a scrolling grid that the search field narrows. Opening the
 * screen or typing replaces the id list, then Reload makes the scroll list ask this class, its
 * delegate, for row counts, heights and filled rows. Rows hold no data of their own choosing: each
 * takes its slice of the shared id list, so that list must be up to date before Reload. Taps come
 * back from the rows and open the detail popup.
 */
#include "game/ui/library/library_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/progress/user_data.h"
#include "game/ui/element/combination_popup.h"
#include "game/ui/element/element_look.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/endless/element_search.h"
#include "game/ui/library/endless_return.h"
#include "game/ui/library/library_cell_view.h"
#include "game/ui/library/library_look.h"
#include "game/ui/library/screen_top_bar.h"
#include "game/ui/library/search_field.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr float SEARCH_TOP = TOP_BAR_BOTTOM + LibraryLook::SEARCH_GAP;
// Stacked from the top bar down, so a change to the bar or the field height moves the list and the
// empty note along with it.
constexpr float LIST_TOP = SEARCH_TOP + SEARCH_FIELD_HEIGHT + LibraryLook::LIST_GAP;

}  // namespace

LibraryMenu* LibraryMenu::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* menu = root.AddComponent<LibraryMenu>();
    menu->_ctx = &ctx;
    AddScreenBackground(root);
    const ScreenTopBar bar = CreateScreenTopBar(root, "Library");
    menu->_btnBack = bar.back;
    menu->_btnSetting = bar.settings;
    menu->_inputField = CreateSearchField(root, SEARCH_TOP);

    engine::GameObject* viewport = CreateStretched(root, "Scroller");
    // The viewport is stretched over the whole root, then cut back by LIST_TOP at the top and the
    // margin at the bottom.
    viewport->GetComponent<engine::RectTransform>()->SetOffsetMin({0.0f, LIST_TOP});
    viewport->GetComponent<engine::RectTransform>()->SetOffsetMax(
        {0.0f, -LibraryLook::LIST_BOTTOM_MARGIN});
    auto* scroller = viewport->AddComponent<engine::ScrollList>();
    scroller->paddingStart = LibraryLook::LIST_PADDING_START;
    scroller->paddingEnd = LibraryLook::LIST_PADDING_END;
    scroller->SetDelegate(menu);
    menu->_scroller = scroller;
    menu->_goEmpty =
        CreateLabel(root, "Empty", "No elements match your search.",
                    {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
                    {0.0f, LIST_TOP + LibraryLook::EMPTY_NOTE_DROP}, LibraryLook::EMPTY_NOTE_BOX)
            ->gameObject();

    // The subscriptions hold a handle rather than a raw pointer, so an event that comes after the
    // menu is destroyed does not reach it.
    engine::Handle<LibraryMenu> self(menu);
    menu->_inputField->onValueChanged.Subscribe(
        engine::IfAlive(self, &LibraryMenu::OnInputFieldValueChanged));
    menu->_btnBack->onClick.Subscribe(engine::IfAlive(self, &LibraryMenu::OnBackPressed));
    menu->_btnSetting->onClick.Subscribe(engine::IfAlive(self, &LibraryMenu::OnSettingPressed));
    return menu;
}

void LibraryMenu::Start() {
    BaseUIView::Start();
    Reload();
}

void LibraryMenu::OnOpen() {
    BaseUIView::OnOpen();
    if (engine::InputField* field = _inputField.Get()) {
        // Clears the last search without raising onValueChanged, which would filter and reload
        // once more before the lines below do it.
        field->SetTextWithoutNotify("");
    }
    _datas = SearchUnlockedIds(_ctx->userData.ElementsUnlocked(), "");
    Reload();
}

void LibraryMenu::OnInputFieldValueChanged(const std::string& text) {
    _datas = SearchUnlockedIds(_ctx->userData.ElementsUnlocked(), text);
    Reload();
}

// Scrolls back to the start, since a position in the old results means little in the new ones, and
// shows the empty note exactly when no ids are left.
void LibraryMenu::Reload() {
    if (engine::ScrollList* scroller = _scroller.Get()) {
        scroller->ReloadData(0.0f);
    }
    if (engine::GameObject* empty = _goEmpty.Get()) {
        empty->SetActive(_datas.empty());
    }
}

int LibraryMenu::GetNumberOfCells(engine::ScrollList&) {
    const int count = static_cast<int>(_datas.size());
    // Rounds up so a partly filled row still counts: 7 ids give (7 + 2) / 3 = 3 rows, 6 give 2 and
    // 0 give 0.
    return (count + _numberOfCellsPerRow - 1) / _numberOfCellsPerRow;
}

float LibraryMenu::GetCellViewSize(engine::ScrollList&, int) {
    return ElementLook::LIBRARY_ROW_HEIGHT;
}

engine::ScrollCellView* LibraryMenu::GetCellView(engine::ScrollList& list, int dataIndex, int) {
    // The cast relies on this identifier being used in this list only with
    // LibraryCellView::Create.
    auto* row = static_cast<LibraryCellView*>(
        list.GetCellView(LibraryCellView::CELL_IDENTIFIER, &LibraryCellView::Create));
    // Row 2 starts at id 6 and is named "Cell 6 to 8", even if the ids end sooner; SetData handles
    // the short row.
    const int start = dataIndex * _numberOfCellsPerRow;
    row->gameObject()->SetName("Cell " + std::to_string(start) + " to " +
                               std::to_string(start + _numberOfCellsPerRow - 1));
    engine::Handle<LibraryMenu> self(this);
    row->SetData(_ctx->gameManager, _datas, start, _ctx->usesLeftTracker,
                 engine::IfAlive(self, &LibraryMenu::OnTileTapped));
    return row;
}

void LibraryMenu::OnTileTapped(const std::string& id) {
    // The tile has played the click already.
    if (auto* popup = _ctx->views.Open<CombinationPopup>(CombinationPopup::IDENTIFIER)) {
        popup->Init(id);
    }
    ViewCalls::LoadBannerAds(true);
}

void LibraryMenu::OnBackPressed() {
    ViewCalls::PlayClickSound();
    // Closes first, so the tutorial check runs after the library has been told to go.
    CloseSelf(false);
    ContinueEndlessTutorial(_ctx->views);
}

void LibraryMenu::OnSettingPressed() {
    ViewCalls::PlayClickSound();
    _ctx->views.Open(ViewIds::SETTING_POPUP);
}

ElementUIView* LibraryMenu::GetTutorialElement() const {
    engine::ScrollList* scroller = _scroller.Get();
    auto* row =
        scroller ? dynamic_cast<LibraryCellView*>(scroller->GetCellViewAtDataIndex(1)) : nullptr;
    return row ? row->GetLastRowCell() : nullptr;
}

bool LibraryMenu::IsEmptyNoticeShown() const {
    engine::GameObject* empty = _goEmpty.Get();
    return empty && empty->activeSelf();
}

}  // namespace Varnel
