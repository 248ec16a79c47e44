#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/views/base_popup.h"
#include "game/content/element_info.h"
#include "game/content/view_ids.h"
#include "game/ui/element/element_ui_view.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Varnel {

// The endless hint: two unlocked elements and the new element they make. Opened after the
// rewarded video; without SetData (no hint to give) it shows only its notice.
class FormulaPopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::FORMULA_POPUP;

    static FormulaPopup* Build(engine::GameObject& root);

    void OnOpen() override;
    void SetData(const ElementInfo* elementResult, const ElementInfo* element1,
                 const ElementInfo* element2);

    bool IsGroupShown() const;
    ElementUIView* ResultView() const { return elementUIResult.Get(); }
    ElementUIView* Element1View() const { return elementUI1.Get(); }
    ElementUIView* Element2View() const { return elementUI2.Get(); }
    engine::Button* CloseButton() const { return btnClose.Get(); }

  private:
    void ShowGroup(bool shown);

    engine::Handle<engine::GameObject> goGroup;
    engine::Handle<engine::GameObject> goNoHint;
    engine::Handle<ElementUIView> elementUIResult;
    engine::Handle<ElementUIView> elementUI1;
    engine::Handle<ElementUIView> elementUI2;
    engine::Handle<engine::Button> btnClose;
};

}  // namespace Varnel
