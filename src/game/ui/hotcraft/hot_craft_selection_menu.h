#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/base_ui_view.h"
#include "game/content/hot_mode_level_config_so.h"
#include "game/content/view_ids.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/hotcraft/theme_picture.h"

namespace Varnel {

struct SceneContext;

// Browses the hot craft themes one at a time: name, picture and preview elements, then
// either the unlock group (money, or a rewarded video) or Play. The arrows are off at the
// ends. Free themes unlock as soon as they are shown.
class HotCraftSelectionMenu : public Korvane::BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::HOT_CRAFT_SELECTION_MENU;

    static HotCraftSelectionMenu* Build(engine::GameObject& root, const SceneContext& ctx);

    // Starts at the first theme of the table.
    void OnOpen() override;
    void OnClose() override;

    // Shows the theme at the current index.
    void SetData();
    void UpdateButtonInteractable();

    void OnButtonNextClicked();
    void OnButtonPrevClicked();
    void OnButtonUnlockClicked();
    void OnButtonAdsUnlockClicked();
    void OnButtonPlayClicked();
    void OnButtonSettingClicked();
    void OnButtonBackClicked();

    int CurIndex() const { return _curIndex; }
    int LastIndex() const { return _lastIndex; }
    const HotModeLevelConfigData* CurLevelConfigData() const;

    struct Parts {
        engine::Button* back = nullptr;
        engine::Button* setting = nullptr;
        engine::Button* next = nullptr;
        engine::Button* prev = nullptr;
        engine::Button* play = nullptr;
        engine::Button* unlock = nullptr;
        engine::Button* adsUnlock = nullptr;
        engine::GameObject* disableNext = nullptr;
        engine::GameObject* disablePrev = nullptr;
        engine::GameObject* lockGroup = nullptr;
        engine::GameObject* unlockGroup = nullptr;
        ThemePicture* theme = nullptr;
        std::vector<ElementUIView*> elementViews;
        engine::Text* themeName = nullptr;
        engine::Text* unlockPrice = nullptr;
        engine::Text* page = nullptr;
        engine::Text* previewTitle = nullptr;     // over the preview: how many to find
        engine::GameObject* completed = nullptr;  // the mark of a theme won before
    };
    void SetParts(const Parts& parts);

    engine::Button* NextButton() const { return _btnNext.Get(); }
    engine::Button* PrevButton() const { return _btnPrev.Get(); }
    engine::Button* PlayButton() const { return _btnPlay.Get(); }
    engine::Button* UnlockButton() const { return _btnUnlock.Get(); }
    engine::Button* AdsUnlockButton() const { return _btnAdsUnlock.Get(); }
    engine::GameObject* DisableNext() const { return _goDisableBtnNext.Get(); }
    engine::GameObject* DisablePrev() const { return _goDisableBtnPrev.Get(); }
    engine::GameObject* LockGroup() const { return _goLockButtonGroup.Get(); }
    engine::GameObject* UnlockGroup() const { return _goUnlockButtonGroup.Get(); }
    ThemePicture* Theme() const { return _imgTheme.Get(); }
    ElementUIView* ElementView(std::size_t k) const;
    engine::Text* ThemeName() const { return _txtThemeName.Get(); }
    engine::Text* UnlockPrice() const { return _txtUnlockPrice.Get(); }
    engine::Text* PreviewTitle() const { return _txtPreviewTitle.Get(); }
    engine::GameObject* CompletedMark() const { return _goCompleted.Get(); }

  private:
    void Unlock(int id);

    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    engine::Handle<engine::Button> _btnBack;
    engine::Handle<engine::Button> _btnSetting;
    engine::Handle<engine::Button> _btnNext;
    engine::Handle<engine::Button> _btnPrev;
    engine::Handle<engine::Button> _btnPlay;
    engine::Handle<engine::Button> _btnUnlock;
    engine::Handle<engine::Button> _btnAdsUnlock;
    engine::Handle<engine::GameObject> _goDisableBtnNext;
    engine::Handle<engine::GameObject> _goDisableBtnPrev;
    engine::Handle<engine::GameObject> _goLockButtonGroup;
    engine::Handle<engine::GameObject> _goUnlockButtonGroup;
    engine::Handle<ThemePicture> _imgTheme;
    std::vector<engine::Handle<ElementUIView>> _elementViews;
    engine::Handle<engine::Text> _txtThemeName;
    engine::Handle<engine::Text> _txtUnlockPrice;
    engine::Handle<engine::Text> _txtPage;
    engine::Handle<engine::Text> _txtPreviewTitle;
    engine::Handle<engine::GameObject> _goCompleted;
    const HotModeLevelDic* _config = nullptr;
    int _curLevelId = 0;
    int _curIndex = 0;
    int _lastIndex = 0;
    // Touches stay locked by this screen from Play until "Game" has loaded.
    bool _isLoading = false;
};

}  // namespace Varnel
