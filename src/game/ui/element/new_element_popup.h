#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"
#include "game/modes/mode_views.h"
#include "game/ui/element/element_ui_view.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varnel {

struct SceneContext;

// A rare new element (the endless mode opens it from tier 5 up) with its two ingredients
// and its tier. The endless mode waits for it to be hidden before it goes on.
class NewElementPopup : public Korvane::BasePopup, public INewElementPopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::NEW_ELEMENT_POPUP;

    static NewElementPopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void Init(const std::string& resultId, const std::string& id1, const std::string& id2) override;

    const std::string& Id() const { return _id; }
    ElementUIView* ResultView() const { return _elementUIView1.Get(); }
    ElementUIView* Ingredient1View() const { return _elementUIView2.Get(); }
    ElementUIView* Ingredient2View() const { return _elementUIView3.Get(); }
    engine::Button* OkButton() const { return _btnOk.Get(); }
    const std::string& TierText() const;

  private:
    void OnOkPressed();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<ElementUIView> _elementUIView1;
    engine::Handle<ElementUIView> _elementUIView2;
    engine::Handle<ElementUIView> _elementUIView3;
    engine::Handle<engine::Button> _btnOk;
    engine::Handle<engine::Text> _txtTier;
    std::string _id;
};

}  // namespace Varnel
