#pragma once

#include "engine/core/event_subscriptions.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/base_ui_view.h"
#include "game/content/view_ids.h"
#include "game/ui/common/undo_button.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/hotcraft/theme_picture.h"

namespace Varnel {

struct SceneContext;

struct HotModeLevelConfigData;
class FieldRectsPublisher;

// The screen of a running themed level, over the play field: the theme's name and picture,
// the "n/m" bar of the level's elements found so far, the element panel with the session's
// elements, and home, clear, undo and settings. The hot craft mode opens and closes it.
class HotMenu : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::HOT_MENU;

    static HotMenu* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;
    void OnClose() override;

    // The manager's current level: name, picture, bar, and the panel from its start.
    void SetData();
    void UpdateTargetGroup();

    void OnButtonHomeClicked();
    void OnButtonClearClicked();
    void OnButtonSettingClicked();

    ElementPanelUI* GetElementPanelUI() const { return _parts.panel.Get(); }
    const engine::Text* TargetText() const { return _parts.target.Get(); }
    const engine::Image* FillBar() const { return _parts.fillBar.Get(); }
    const engine::Text* ThemeName() const { return _parts.themeName.Get(); }
    ThemePicture* Theme() const { return _parts.theme.Get(); }
    engine::Button* HomeButton() const { return _parts.home.Get(); }
    UndoButton* GetUndoButton() const { return _parts.undo.Get(); }

    // The screen's widgets, named once: the builder fills them in and the screen keeps
    // them as they are (a part that has gone reads as empty).
    struct Parts {
        engine::Handle<engine::Text> themeName;
        engine::Handle<engine::Text> target;
        engine::Handle<engine::Image> fillBar;
        engine::Handle<ThemePicture> theme;
        engine::Handle<engine::Button> home;
        engine::Handle<engine::Button> clear;
        engine::Handle<engine::Button> setting;
        engine::Handle<ElementPanelUI> panel;
        engine::Handle<UndoButton> undo;
        // The controls over the field, which new pieces keep clear of.
        std::vector<engine::GameObject*> fieldCovers;
    };
    void SetParts(Parts parts);

  private:
    void OnNewElementUnlocked();
    void GoHome();

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    Parts _parts;
    engine::Handle<FieldRectsPublisher> _fieldRects;
    const HotModeLevelConfigData* _curLevelData = nullptr;
    engine::EventSubscriptions _whileOpen;
};

}  // namespace Varnel
