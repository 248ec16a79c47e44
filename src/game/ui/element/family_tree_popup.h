#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"
#include "game/progress/family_tree_catalogue.h"
#include "game/progress/family_tree_layout.h"
#include "game/progress/family_tree_plan.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varnel {

struct SceneContext;

class FamilyTreeRowView;

// "How I got here": an element's whole recipe tree down to the starting elements, one
// element per line, its two ingredients indented under it. The player's own recipes are
// followed where the record has them, the catalogue's shortest way elsewhere; an element
// that shows again further down starts closed. A tap on a line opens or closes it; the
// list scrolls. Opened from the element popup, over it; Close goes back to it.
class FamilyTreePopup : public Korvane::BasePopup, public engine::IScrollListDelegate {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::FAMILY_TREE_POPUP;

    static FamilyTreePopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    // Right after opening: the tree of `id` (a main catalogue id).
    void Init(const std::string& id);
    // Opens or closes line `row` of the current layout, keeping the list where it is.
    void Toggle(int row);

    const std::string& Id() const { return _id; }
    const FamilyTreeLayout& Layout() const { return _layout; }
    const std::string& SummaryText() const;
    engine::Button* CloseButton() const { return _btnClose.Get(); }
    engine::GameObject* Card() const { return _card.Get(); }
    engine::ScrollList* Scroller() const { return _scroller.Get(); }
    // The shown line of layout row `row`, or null while it is scrolled out.
    FamilyTreeRowView* RowView(int row) const;

    // engine::IScrollListDelegate
    int GetNumberOfCells(engine::ScrollList& list) override;
    float GetCellViewSize(engine::ScrollList& list, int dataIndex) override;
    engine::ScrollCellView* GetCellView(engine::ScrollList& list, int dataIndex,
                                        int cellIndex) override;

  private:
    // The catalogue's shape for the tree, built at the first opening and again only when
    // the recipe table is another one.
    const FamilyTreeCatalogue& Catalogue();
    bool IsCatalogueCurrent() const;
    void Relayout(float keepPosition);
    // The card as tall as the lines of a new tree need, within what the canvas allows.
    void FitCardToLines();
    void OnClosePressed();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::GameObject> _card;
    engine::Handle<engine::GameObject> _body;
    engine::Handle<engine::Text> _txtSummary;
    engine::Handle<engine::ScrollList> _scroller;
    engine::Handle<engine::Button> _btnClose;
    std::string _id;
    int _element = -1;
    float _indent = 0.0f;
    float _rowWidth = 0.0f;
    float _rowHeight = 0.0f;  // of every line, for the text size they were laid out at
    std::unique_ptr<FamilyTreeCatalogue> _catalogue;
    FamilyTreePlan _plan;
    FamilyTreeToggles _toggles;
    FamilyTreeUnfound _unfound;
    FamilyTreeLayout _layout;
};

}  // namespace Varnel
