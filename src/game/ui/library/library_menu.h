#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "framework/views/base_ui_view.h"
#include "game/content/view_ids.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Varnel {

struct SceneContext;

class ElementUIView;
class LibraryCellView;

// Every element the player has unlocked, three to a row, with a search field. A tile
// opens the element's detail popup. Opened from the home and endless screens and by the
// library tutorial.
class LibraryMenu : public Korvane::BaseUIView, public engine::IScrollListDelegate {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::LIBRARY_MENU;

    static LibraryMenu* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;

    // The library tutorial's tile: the second tile of the second row.
    ElementUIView* GetTutorialElement() const;

    const std::vector<std::string>& Datas() const { return _datas; }
    engine::InputField* SearchField() const { return _inputField.Get(); }
    engine::ScrollList* Scroller() const { return _scroller.Get(); }
    engine::Button* BackButton() const { return _btnBack.Get(); }
    engine::Button* SettingButton() const { return _btnSetting.Get(); }
    bool IsEmptyNoticeShown() const;

    // engine::IScrollListDelegate
    int GetNumberOfCells(engine::ScrollList& list) override;
    float GetCellViewSize(engine::ScrollList& list, int dataIndex) override;
    engine::ScrollCellView* GetCellView(engine::ScrollList& list, int dataIndex,
                                        int cellIndex) override;

  protected:
    void Start() override;

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    void OnInputFieldValueChanged(const std::string& text);
    void Reload();
    void OnTileTapped(const std::string& id);
    void OnBackPressed();
    void OnSettingPressed();

    engine::Handle<engine::InputField> _inputField;
    engine::Handle<engine::Button> _btnBack;
    engine::Handle<engine::Button> _btnSetting;
    engine::Handle<engine::ScrollList> _scroller;
    engine::Handle<engine::GameObject> _goEmpty;
    int _numberOfCellsPerRow = 3;
    std::vector<std::string> _datas;
};

}  // namespace Varnel
