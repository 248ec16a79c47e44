#include "game/ui/popups/setting_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/toggle_row.h"
#include "services/notifications/notification_manager.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr float CARD_HEIGHT = 880.0f;  // room under the switches for the note
constexpr float NOTE_GAP = 10.0f;
constexpr float NOTE_HEIGHT = 48.0f;

// Why the game sends no reminders here (the web build); empty where it does.
std::string RemindersOffReason() {
    NotificationManager* notifications = NotificationManager::instance();
    return notifications ? notifications->Service().Unavailable() : std::string();
}

}  // namespace

SettingPopup* SettingPopup::Build(engine::GameObject& root) {
    auto* popup = root.AddComponent<SettingPopup>();
    PopupFrame frame = CreatePopupFrame(root, CARD_HEIGHT, "Settings");
    popup->SetAnimator(frame.animator);

    // No emoji says "music off": the note is greyed out instead.
    const ToggleRow music = ToggleRow::Create(
        *frame.body, "Music", {IconMarkup("🎵", "♪"), IconMarkup("🎵", "♪")}, "Music", 0.0f);
    const ToggleRow sfx =
        ToggleRow::Create(*frame.body, "SFX", {IconMarkup("🔊", "♪"), IconMarkup("🔇", "x")}, "Sound",
                          ToggleRow::HEIGHT);
    const ToggleRow haptic =
        ToggleRow::Create(*frame.body, "Haptic", {IconMarkup("📳", "~"), IconMarkup("📴", "x")},
                          "Vibration", 2.0f * ToggleRow::HEIGHT);
    popup->_notificationsNote = CreateLabel(
        *frame.body, "NotificationsNote", "", {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT},
        TOP, {0.0f, 3.0f * ToggleRow::HEIGHT + NOTE_GAP},
        {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, NOTE_HEIGHT});
    const ButtonParts close = CreateCardButton(frame, "Close", "Close", ButtonStyle::Primary, 0, 1);

    popup->_btnMusic = music.button;
    popup->_btnSFX = sfx.button;
    popup->_btnHaptic = haptic.button;
    popup->_btnClose = close.button;
    popup->_goMusicOn = music.onFace;
    popup->_goMusicOff = music.offFace;
    popup->_goSFXOn = sfx.onFace;
    popup->_goSFXOff = sfx.offFace;
    popup->_goHapticOn = haptic.onFace;
    popup->_goHapticOff = haptic.offFace;

    BindClick(*music.button, popup, &SettingPopup::OnButtonMusicClicked);
    BindClick(*sfx.button, popup, &SettingPopup::OnButtonSFXClicked);
    BindClick(*haptic.button, popup, &SettingPopup::OnButtonHapticClicked);
    BindClick(*close.button, popup, &SettingPopup::OnButtonCloseClicked);
    return popup;
}

void SettingPopup::OnOpen() {
    TimeFreezingPopup::OnOpen();
    ViewCalls::LoadBannerAds(true);
    RefreshMusic();
    RefreshSFX();
    RefreshHaptic();
    if (engine::Text* note = _notificationsNote.Get()) {
        note->SetText(RemindersOffReason());
    }
}

void SettingPopup::OnButtonMusicClicked() {
    ViewCalls::PlayClickSound();
    if (Korvane::SoundManager* sound = Korvane::SoundManager::I()) {
        sound->SetMusicStatus(!sound->MusicStatus());
    }
    RefreshMusic();
}

void SettingPopup::OnButtonSFXClicked() {
    ViewCalls::PlayClickSound();
    if (Korvane::SoundManager* sound = Korvane::SoundManager::I()) {
        sound->SetSFXStatus(!sound->SFXStatus());
    }
    RefreshSFX();
}

void SettingPopup::OnButtonHapticClicked() {
    ViewCalls::PlayClickSound();
    if (Korvane::VibrationManager* vibration = Korvane::VibrationManager::I()) {
        vibration->SetStatus(!vibration->Status());
    }
    RefreshHaptic();
}

void SettingPopup::OnButtonCloseClicked() {
    ViewCalls::PlayClickSound();
    CloseSelf(false);
    ViewCalls::HideMRECs();
}

std::string SettingPopup::NotificationsNote() const {
    return _notificationsNote ? _notificationsNote->text() : std::string();
}

bool SettingPopup::ShowsMusicOn() const {
    return _goMusicOn && _goMusicOn->activeSelf();
}

bool SettingPopup::ShowsSFXOn() const {
    return _goSFXOn && _goSFXOn->activeSelf();
}

bool SettingPopup::ShowsHapticOn() const {
    return _goHapticOn && _goHapticOn->activeSelf();
}

// Without a manager the switch reads as on, the state a fresh install starts in.
void SettingPopup::RefreshMusic() {
    const Korvane::SoundManager* sound = Korvane::SoundManager::I();
    ShowToggleFace(_goMusicOn, _goMusicOff, !sound || sound->MusicStatus());
}

void SettingPopup::RefreshSFX() {
    const Korvane::SoundManager* sound = Korvane::SoundManager::I();
    ShowToggleFace(_goSFXOn, _goSFXOff, !sound || sound->SFXStatus());
}

void SettingPopup::RefreshHaptic() {
    const Korvane::VibrationManager* vibration = Korvane::VibrationManager::I();
    ShowToggleFace(_goHapticOn, _goHapticOff, !vibration || vibration->Status());
}

}  // namespace Varnel
