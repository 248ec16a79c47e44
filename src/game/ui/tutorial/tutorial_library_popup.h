#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/views/base_ui_view.h"
#include "game/content/view_ids.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Varnel {

struct SceneContext;

class ElementUIView;
class LibraryMenu;

// The second tutorial, opened by the first combination: step by step it walks the player
// into the library (its own library button over the endless screen's) and onto one
// element's detail popup. However it closes, the player record's tutorial index becomes 2,
// which hands over to the endless screen's tap tutorial.
class TutorialLibraryPopup : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::TUTORIAL_LIBRARY_POPUP;
    static constexpr int NEXT_TUTORIAL_INDEX = 2;

    static TutorialLibraryPopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void OnClose() override;

    void OnButtonLibraryClicked();
    void OnButtonElementClicked();

    int CurrentStep() const { return _currentStep; }
    int StepCount() const { return static_cast<int>(_goSteps.size()); }
    engine::Button* LibraryButton() const;
    engine::Button* ElementButton() const;
    ElementUIView* TutorialElement() const;
    engine::Text* LibraryCaption() const;

  protected:
    // The library lays its tiles out as it scrolls: the pointer stays on the tile.
    void LateUpdate() override;

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    void UpdateStep();
    void PlaceLibraryButton();
    void PlacePointerOnTutorialElement();
    bool IsLastStep() const { return _currentStep + 1 == StepCount(); }
    engine::Vec2 CanvasSize() const;

    engine::Handle<engine::Image> _imgFadeBG;
    engine::Handle<engine::GameObject> _tfPosLibraryCell;
    engine::Handle<engine::Button> _btnLibrary;
    engine::Handle<engine::Button> _btnElement;
    std::vector<engine::Handle<engine::GameObject>> _goSteps;
    engine::Handle<engine::Text> _txtLibraryCaption;
    engine::Handle<engine::Text> _txtElementCaption;
    engine::Handle<ElementUIView> _tutorialElement;
    engine::Handle<LibraryMenu> _libraryMenu;
    int _currentStep = 0;
};

}  // namespace Varnel
