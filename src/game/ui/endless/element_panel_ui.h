#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_event.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/event_subscriptions.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_list.h"

namespace engine {
class GameObject;
class InputField;
class RectTransform;
}  // namespace engine

namespace Varnel {

class ElementCellView;
class FlickSnap;
struct SceneContext;

// The strip of element tiles at the bottom of each mode screen: the ids it is given as
// pages of nine tiles (turned by a flick or the screen's previous/next buttons), page dots,
// and a search field that filters the player's unlocked elements by name. Tiles drop or
// pull out pieces (ElementItemView). Part of its screen's template, not a view of its own.
class ElementPanelUI : public engine::Component, public engine::IScrollListDelegate {
  public:
    // (current page index, last page index), both capped at MAX_UI_PAGE_INDEX.
    static inline engine::ClassEvent<int, int> OnPageChanged;
    static constexpr int MAX_UI_PAGE_INDEX = 9;

    // What the template builds around the panel.
    struct Parts {
        engine::InputField* inputField = nullptr;
        engine::ScrollList* scroller = nullptr;
        FlickSnap* flickSnap = nullptr;
        engine::RectTransform* rectHolder = nullptr;
        engine::GameObject* raycastBlocker = nullptr;
        int rows = 3;
        int columns = 3;
    };
    // The tiles show and drop the elements of `ctx`.
    void SetParts(const SceneContext& ctx, const Parts& parts);

    // Shows `datas` from its first page.
    void Init(std::vector<std::string> datas);
    // Replaces the ids without reloading the list.
    void RefreshData(std::vector<std::string> datas);
    // Reloads and shows the page of the last id.
    void JumpToLastElement();
    // After a discovery: the list as the search box filters it now (a search in progress
    // stays in force), on the page of its last id when the list changed.
    void RefreshAfterDiscovery();

    // What a search shows: the ids of the screen's own list whose names match the text, in
    // list order (the whole list for empty text). A mode screen whose list is not the
    // player's unlocked elements sets its own, so a search never reaches past the list.
    using SearchSource = std::function<std::vector<std::string>(std::string_view text)>;
    void SetSearchSource(SearchSource source) { _searchSource = std::move(source); }
    // The list as the search box filters it now.
    std::vector<std::string> SearchResults() const;
    // The last page index for the dots: (count - 1) / per page, capped at 9.
    int GetPageIndex() const;

    engine::ScrollList* Scroller() const;
    FlickSnap* GetFlickSnap() const;
    engine::InputField* InputField() const;
    // What the search field reads ("" without one).
    const std::string& SearchText() const;
    engine::RectTransform* RectHolder() const;
    const std::vector<std::string>& Datas() const { return _datas; }
    int CurPageIndex() const { return _curPageIndex; }
    // Whether a page lies before / after the one on screen (for the page buttons).
    bool HasPreviousPage() const;
    bool HasNextPage() const;
    bool IsEditing() const { return _isEdit; }
    bool IsRaycastBlocked() const;
    // The page shown for data index `page`, or null when it is not on screen.
    ElementCellView* PageAt(int page) const;
    // The page on screen now (the first visible one).
    ElementCellView* FirstVisiblePage() const;

    // The search field's value changed.
    void OnInputFieldValueChanged(const std::string& text);

    // engine::IScrollListDelegate
    int GetNumberOfCells(engine::ScrollList& list) override;
    float GetCellViewSize(engine::ScrollList& list, int dataIndex) override;
    engine::ScrollCellView* GetCellView(engine::ScrollList& list, int dataIndex,
                                        int cellIndex) override;

  protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    std::vector<std::string> SearchResultsFor(std::string_view text) const;
    void ShowFromStart();
    void UpdatePageIndex(bool isLeft);
    void SetScrollingEnabled(bool enabled);
    void SetRaycastBlocked(bool blocked);
    void OnBeginEdit();
    void OnEndEdit();
    void PlaceHolder(float keyboardHeight);

    const SceneContext* _ctx = nullptr;  // outlives the screen
    engine::Handle<engine::InputField> _inputField;
    engine::Handle<engine::ScrollList> _scroller;
    engine::Handle<FlickSnap> _flickSnap;
    engine::Handle<engine::RectTransform> _rectHolder;
    engine::Handle<engine::GameObject> _raycastBlocker;
    std::vector<std::string> _datas;
    SearchSource _searchSource;  // none: the player's unlocked elements
    int _curPageIndex = 0;
    int _elementPerCell = 9;
    int _numberofItemsPerRow = 3;
    int _rows = 3;
    float _curMobileKeyboard = 0.0f;
    bool _isEdit = false;
    engine::EventSubscriptions _whileShown;
};

}  // namespace Varnel
