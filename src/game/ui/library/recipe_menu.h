#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "framework/views/base_ui_view.h"
#include "game/content/view_ids.h"
#include "game/ui/element/element_ui_view.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Varnel {

struct SceneContext;

// Every recipe that makes one element, one per row. Complete, but no screen opens it yet.
class RecipeMenu : public Korvane::BaseUIView, public engine::IScrollListDelegate {
  public:
    // Our own name for it; the game's screens do not open it.
    static constexpr const char* IDENTIFIER = ViewIds::RECIPE_MENU;

    static RecipeMenu* Build(engine::GameObject& root, const SceneContext& ctx);

    void Init(const std::string& id);

    const std::string& Id() const { return _id; }
    const std::vector<std::string>& Datas() const { return _datas; }
    bool IsNoRecipesShown() const;
    ElementUIView* ElementView() const { return _elementUIView.Get(); }
    engine::ScrollList* Scroller() const { return _scroller.Get(); }
    engine::Button* BackButton() const { return _btnBack.Get(); }

    // engine::IScrollListDelegate
    int GetNumberOfCells(engine::ScrollList& list) override;
    float GetCellViewSize(engine::ScrollList& list, int dataIndex) override;
    engine::ScrollCellView* GetCellView(engine::ScrollList& list, int dataIndex,
                                        int cellIndex) override;

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::Button> _btnBack;
    engine::Handle<engine::Button> _btnSetting;
    engine::Handle<ElementUIView> _elementUIView;
    engine::Handle<engine::ScrollList> _scroller;
    engine::Handle<engine::GameObject> _goTxtNoRecipes;
    std::string _id;
    std::string _recipe;
    std::vector<std::string> _datas;
};

}  // namespace Varnel
