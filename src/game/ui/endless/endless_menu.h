#pragma once

#include <string>
#include <vector>

#include "engine/core/event_subscriptions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/views/base_ui_view.h"
#include "game/content/view_ids.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Varnel {

struct SceneContext;

class ElementPanelUI;
class EndlessMenuTutorial;
class FieldRectsPublisher;
class NewElementBubble;

// The endless free-crafting screen, over the play field: the element panel with its page
// buttons, score and discovery percentage, home, clear, settings, library, progression and
// rewarded hint buttons, the drifting new-element bubble, and the first tutorials.
class EndlessMenu : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::ENDLESS_MENU;

    // The view's template (registered by RegisterEndlessViews).
    static EndlessMenu* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void OnClose() override;

    // Reloads the panel from the unlocked collection (filtered by the search the panel's
    // box holds) and, when that list changed, shows its last page.
    void RefreshData();
    // Shows the step of the first tutorials the player has reached.
    void CheckTutorial();

    ElementPanelUI* GetElementPanelUI() const;
    const std::string& NewElementId() const { return _idNewElement; }
    NewElementBubble* Bubble() const;
    engine::GameObject* TutorialObject() const { return _parts.tutorial.Get(); }

    // What the template wires into the screen.
    // The screen's widgets, named once: the builder fills them in and the screen keeps
    // them as they are (a part that has gone reads as empty).
    struct Parts {
        engine::Handle<engine::Button> home;
        engine::Handle<engine::Button> clear;
        engine::Handle<engine::Button> setting;
        engine::Handle<engine::Button> library;
        engine::Handle<engine::Button> progression;
        engine::Handle<engine::Button> hint;
        engine::Handle<engine::Button> prevPage;
        engine::Handle<engine::Button> nextPage;
        engine::Handle<engine::Button> newElement;
        engine::Handle<engine::Text> progress;
        engine::Handle<engine::Image> progressFill;
        engine::Handle<engine::Text> score;
        engine::Handle<engine::RectTransform> leftScreen;
        engine::Handle<engine::RectTransform> rightScreen;
        engine::Handle<NewElementBubble> bubble;
        engine::Handle<engine::GameObject> tutorial;
        engine::Handle<ElementPanelUI> panel;
        // What lies over the play field besides the panel: pieces keep clear of it and the
        // bubble crosses between it.
        std::vector<engine::GameObject*> fieldCovers;
    };
    void SetParts(Parts parts);

  private:
    // Fills the panel anew (its search kept) from its first page.
    void ShowPanelFromStart();
    void SetScore(int score);
    void ShowProgress();
    void OnStartShowNewElement();
    void OnEndShowNewElement();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    void OnButtonHomeClicked();
    void OnButtonClearClicked();
    void OnButtonSettingClicked();
    void OnButtonLibraryClicked();
    void OnButtonProgressionClicked();
    void OnButtonHintClicked();
    void OnButtonNewElementClicked();
    void GrantNewElement();
    void GoHome();

    Parts _parts;
    std::string _idNewElement;
    engine::Handle<FieldRectsPublisher> _fieldRects;
    engine::EventSubscriptions _whileOpen;
};

}  // namespace Varnel
