#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/views/base_popup.h"
#include "game/content/view_ids.h"
#include "game/ui/element/element_ui_view.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Varnel {

struct SceneContext;

// An unlocked element with the recipe by which the player first made it. The arrows page
// through the whole collection in unlocking order, starting at the element it was opened
// for; "How I got here" opens the shown element's family tree over it. Opened by the
// library tiles and the library tutorial.
class CombinationPopup : public Korvane::BasePopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::COMBINATION_POPUP;

    static CombinationPopup* Build(engine::GameObject& root, const SceneContext& ctx);

    // Right after opening: shows `id` (the first element when it is not unlocked).
    void Init(const std::string& id);

    const std::string& Id() const { return _id; }
    int CurIndex() const { return _curIndex; }
    int LastIndex() const { return _lastIndex; }
    ElementUIView* ElementView() const { return _elementUIView1.Get(); }
    ElementUIView* Ingredient1View() const { return _elementUIView2.Get(); }
    ElementUIView* Ingredient2View() const { return _elementUIView3.Get(); }
    engine::Button* LeftButton() const { return _btnLeft.Get(); }
    engine::Button* RightButton() const { return _btnRight.Get(); }
    engine::Button* CloseButton() const { return _btnClose.Get(); }
    engine::Button* FamilyTreeButton() const { return _btnFamilyTree.Get(); }
    engine::Button* ShareButton() const { return _btnShare.Get(); }
    bool IsLeftGreyed() const;
    bool IsRightGreyed() const;
    bool IsLineShown() const;
    const std::string& PageText() const;
    // "2 more to find" (or the check mark), and the partners tried with nothing made.
    const std::string& MoreToFindText() const;
    const std::string& TriedWithText() const;

  private:
    void RefreshUI();
    void UpdateArrows();
    void ShowFindings();
    void OnLeftPressed();
    void OnRightPressed();
    void OnClosePressed();
    void OnFamilyTreePressed();
    // The element's share card.
    void OnSharePressed();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<ElementUIView> _elementUIView1;
    engine::Handle<ElementUIView> _elementUIView2;
    engine::Handle<ElementUIView> _elementUIView3;
    engine::Handle<engine::Button> _btnClose;
    engine::Handle<engine::Button> _btnFamilyTree;
    engine::Handle<engine::Button> _btnShare;
    engine::Handle<engine::Button> _btnLeft;
    engine::Handle<engine::Button> _btnRight;
    engine::Handle<engine::GameObject> _goDisableBtnLeft;
    engine::Handle<engine::GameObject> _goDisableBtnRight;
    engine::Handle<engine::GameObject> _goLine;
    engine::Handle<engine::GameObject> _goNoRecipe;
    engine::Handle<engine::Text> _txtPage;
    engine::Handle<engine::Text> _txtMoreToFind;
    engine::Handle<engine::Text> _txtTriedWith;
    std::string _id;
    int _curIndex = 0;
    int _lastIndex = 0;
};

}  // namespace Varnel
