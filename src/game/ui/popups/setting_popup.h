#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/content/view_ids.h"
#include "game/ui/popups/time_freezing_popup.h"

namespace Varnel {

struct SceneContext;

// The settings popup: music, sound effects and haptics switches, a note where the
// platform sends no reminders, and under a "Comfort" heading the text size (stepping
// through the sizes), reduced motion, the colour-blind friendly look and hiding finished
// elements from the panel. Game time stands still while it is open. The sound switches
// change the managers' saved settings at once (the save store writes them at its next
// save); the comfort ones are written to the preference store as they change.
class SettingPopup : public TimeFreezingPopup {
  public:
    static constexpr const char* IDENTIFIER = ViewIds::SETTING_POPUP;
    static SettingPopup* Build(engine::GameObject& root, const SceneContext& ctx);

    void OnOpen() override;

    void OnButtonMusicClicked();
    void OnButtonSFXClicked();
    void OnButtonHapticClicked();
    void OnButtonCloseClicked();
    void OnButtonTextSizeClicked();
    void OnButtonReducedMotionClicked();
    void OnButtonColourBlindClicked();
    void OnButtonHideFinishedClicked();

    // A comfort switch: its row button and which face it shows.
    struct ComfortSwitch {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::GameObject> onFace;
        engine::Handle<engine::GameObject> offFace;
        bool ShowsOn() const;
        void Show(bool on) const;
    };

    engine::Button* MusicButton() const { return _btnMusic.Get(); }
    engine::Button* SFXButton() const { return _btnSFX.Get(); }
    engine::Button* HapticButton() const { return _btnHaptic.Get(); }
    engine::Button* CloseButton() const { return _btnClose.Get(); }
    engine::Button* TextSizeButton() const { return _btnTextSize.Get(); }
    const ComfortSwitch& ReducedMotionSwitch() const { return _reducedMotion; }
    const ComfortSwitch& ColourBlindSwitch() const { return _colourBlind; }
    const ComfortSwitch& HideFinishedSwitch() const { return _hideFinished; }
    // The text size the row shows ("115%").
    std::string TextSizeShown() const;
    // Which face each switch shows: true for the on face.
    bool ShowsMusicOn() const;
    bool ShowsSFXOn() const;
    bool ShowsHapticOn() const;
    // The note under the switches: why reminders are off, or empty.
    std::string NotificationsNote() const;

  private:
    const SceneContext* _ctx = nullptr;  // set by Build; outlives the view
    void RefreshMusic();
    void RefreshSFX();
    void RefreshHaptic();
    void RefreshComfort();

    engine::Handle<engine::Button> _btnMusic;
    engine::Handle<engine::Button> _btnSFX;
    engine::Handle<engine::Button> _btnHaptic;
    engine::Handle<engine::Button> _btnClose;
    engine::Handle<engine::Text> _notificationsNote;  // says so where reminders are off
    engine::Handle<engine::GameObject> _goHapticOn;
    engine::Handle<engine::GameObject> _goHapticOff;
    engine::Handle<engine::GameObject> _goSFXOn;
    engine::Handle<engine::GameObject> _goSFXOff;
    engine::Handle<engine::GameObject> _goMusicOn;
    engine::Handle<engine::GameObject> _goMusicOff;
    engine::Handle<engine::Button> _btnTextSize;
    engine::Handle<engine::Text> _txtTextSize;
    ComfortSwitch _reducedMotion;
    ComfortSwitch _colourBlind;
    ComfortSwitch _hideFinished;
};

}  // namespace Varnel
