#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/pool/object_template.h"
#include "framework/views/base_popup.h"
#include "game/content/game_mode_type.h"
#include "game/content/view_ids.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/stacked_list.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Korvane {
class Pool;
}  // namespace Korvane

namespace Varnel {

class StepUI;
struct SceneContext;

// The challenge hint: the level's target and the recipe steps that lead to it, one pooled
// StepUI row per step. The challenge countdown stops while it is open.
class HintStepPopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::HINT_STEP_POPUP;

    static HintStepPopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void SetData(EGameMode eGameMode);

    EGameMode CurrentGameMode() const { return currentGameMode; }
    ElementUIView* TargetView() const { return elementResult.Get(); }
    // The rows shown, top to bottom.
    std::vector<StepUI*> Rows() const;
    StackedList* List() const { return _list.Get(); }
    engine::Button* CloseButton() const { return btnClose.Get(); }

  private:
    // The pool of the rows; null (logged) without a row template.
    Korvane::Pool* StepPool() const;
    void ReturnRows();
    void AddRow(const std::vector<std::string>& step);
    void FitCardToCanvas();
    void OnClosePressed();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    // The row template; its pool holds the rows between openings.
    const Korvane::ObjectTemplate* stepUI = nullptr;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::GameObject> stepParent;
    engine::Handle<ElementUIView> elementResult;
    EGameMode currentGameMode = EGameMode::None;
    engine::Handle<StackedList> _list;
    engine::Handle<engine::GameObject> _card;
};

}  // namespace Varnel
