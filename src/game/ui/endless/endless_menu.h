#pragma once

#include <string>
#include <vector>

#include "engine/core/event_subscriptions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/views/base_ui_view.h"
#include "game/ui/view_ids.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Varnel {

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
    static constexpr const char* HOME_MENU = ViewIds::HOME_MENU;
    static constexpr const char* LIBRARY_MENU = ViewIds::LIBRARY_MENU;
    static constexpr const char* SETTING_POPUP = ViewIds::SETTING_POPUP;
    static constexpr const char* CLEAR_NOTICE_POPUP = ViewIds::CLEAR_NOTICE_POPUP;
    static constexpr const char* PROGRESSION_POPUP = ViewIds::PROGRESSION_POPUP;
    static constexpr const char* UNLOCK_CHALLENGE_MODE_POPUP = ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI;
    static constexpr const char* TUTORIAL_COMBINE_POPUP = ViewIds::TUTORIAL_COMBINE_ELEMENT_POPUP;

    // The view's template (registered by RegisterEndlessViews).
    static EndlessMenu* Build(engine::GameObject& root);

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
    engine::GameObject* TutorialObject() const { return _goTutorial.Get(); }

    // What the template wires into the screen.
    struct Parts {
        engine::Button* home = nullptr;
        engine::Button* clear = nullptr;
        engine::Button* setting = nullptr;
        engine::Button* library = nullptr;
        engine::Button* progression = nullptr;
        engine::Button* hint = nullptr;
        engine::Button* prevPage = nullptr;
        engine::Button* nextPage = nullptr;
        engine::Button* newElement = nullptr;
        engine::Text* progress = nullptr;
        engine::Image* progressFill = nullptr;
        engine::Text* score = nullptr;
        engine::RectTransform* leftScreen = nullptr;
        engine::RectTransform* rightScreen = nullptr;
        NewElementBubble* bubble = nullptr;
        engine::GameObject* tutorial = nullptr;
        ElementPanelUI* panel = nullptr;
        // What lies over the play field besides the panel: pieces keep clear of it and the
        // bubble crosses between it.
        std::vector<engine::GameObject*> fieldCovers;
    };
    void SetParts(const Parts& parts);

  private:
    void SetScore(int score);
    void ShowProgress();
    void OnStartShowNewElement();
    void OnEndShowNewElement();

    void OnButtonHomeClicked();
    void OnButtonClearClicked();
    void OnButtonSettingClicked();
    void OnButtonLibraryClicked();
    void OnButtonProgressionClicked();
    void OnButtonHintClicked();
    void OnButtonNewElementClicked();
    void GrantNewElement();
    void GoHome();

    engine::Handle<engine::Button> _btnHome;
    engine::Handle<engine::Button> _btnDelete;
    engine::Handle<engine::Button> _btnSetting;
    engine::Handle<engine::Button> _btnLibrary;
    engine::Handle<engine::Button> _btnProgression;
    engine::Handle<engine::Button> _btnHint;
    engine::Handle<engine::Text> _txtProgress;
    engine::Handle<engine::Image> _imgProgressFill;
    engine::Handle<engine::Text> _txtScore;
    engine::Handle<engine::RectTransform> _rtfLeftScreen;
    engine::Handle<engine::RectTransform> _rtfRightScreen;
    engine::Handle<engine::Button> _btnNewElement;
    engine::Handle<NewElementBubble> _bubble;
    engine::Handle<engine::GameObject> _goTutorial;
    engine::Handle<ElementPanelUI> _elementPanelUI;
    engine::Handle<engine::Button> _btnNextElementList;
    engine::Handle<engine::Button> _btnPrevElementList;
    std::string _idNewElement;
    engine::Handle<FieldRectsPublisher> _fieldRects;
    engine::EventSubscriptions _whileOpen;
};

}  // namespace Varnel
