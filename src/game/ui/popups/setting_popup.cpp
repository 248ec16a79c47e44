/*
 * Lays out the settings card and keeps its rows in step with the settings behind them. Build
 * creates the rows, stores handles to their parts and binds each button to a handler; OnOpen then
 * fills in the current state. A handler plays the click, changes the setting in its owner and
 * calls a Refresh method that reads the value back, so the popup holds no copy of a setting. Sound
 * and haptics come from managers in the scene context, which may be null, while the comfort
 * switches share one ComfortSettings object.
 */
#include "game/ui/popups/setting_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popups_look.h"
#include "game/ui/popups/toggle_row.h"
#include "services/notifications/game_reminders.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

// Three sound rows and the reminders note under them, the "Comfort" heading, four comfort
// rows; the frame's title and button row around them.
constexpr float ROW = ToggleRow::HEIGHT;
// Offsets run down from the top of the card's body. Three rows of 140 put the note's gap at 420,
// and the heading starts below the note.
constexpr float HEADING_TOP =
    3.0f * ROW + PopupsLook::SETTING_NOTE_GAP + PopupsLook::SETTING_NOTE_HEIGHT;
constexpr float COMFORT_TOP = HEADING_TOP + PopupsLook::SETTING_HEADING_HEIGHT;
// The multipliers here and in HEADING_TOP must match the number of rows Build places, or the
// card's height no longer fits its content.
constexpr float CARD_HEIGHT = PopupsLook::SETTING_FRAME_HEIGHT + COMFORT_TOP + 4.0f * ROW;

// Why the game sends no reminders here (the web build); empty where it does.
std::string RemindersOffReason() {
    return services::GameReminders().RemindersOffReason();
}

// Looked up on every call instead of being stored, so handlers and refreshes work on whatever is
// current at that moment.
Korvane::ComfortSettings& Comfort() {
    return Korvane::ComfortSettings::Current();
}

std::string PercentText(int percent) {
    return std::to_string(percent) + "%";
}

}  // namespace

// Keeps only the address of ctx, which the click handlers and refreshes read later. The note and
// the text size value are created empty and get their text in OnOpen, so the popup isn't ready to
// show straight after Build.
SettingPopup* SettingPopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<SettingPopup>();
    popup->_ctx = &ctx;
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
        TOP, {0.0f, 3.0f * ToggleRow::HEIGHT + PopupsLook::SETTING_NOTE_GAP},
        {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, PopupsLook::SETTING_NOTE_HEIGHT});
    // The trim's full height comes off the label and half of it is added to the top, which keeps
    // the heading centred in its band: with a band of 60 and a trim of 10, a label 50 high would
    // start 5 down.
    engine::Text* heading = CreateLabel(
        *frame.body, "ComfortHeading", "Comfort",
        {.size = Style::SMALL_SIZE, .color = Style::INK_SOFT, .bold = true}, TOP,
        {0.0f, HEADING_TOP + PopupsLook::SETTING_HEADING_TRIM.y * 0.5f},
        {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING - PopupsLook::SETTING_HEADING_TRIM.x,
         PopupsLook::SETTING_HEADING_HEIGHT - PopupsLook::SETTING_HEADING_TRIM.y});
    heading->alignment = engine::TextAlign::Left;
    // The comfort rows follow at 0, 140, 280 and 420 below COMFORT_TOP, one ROW apart.
    const ChoiceRow textSize = ChoiceRow::Create(*frame.body, "TextSize", IconMarkup("🔠", "A"),
                                                 "Larger text", COMFORT_TOP);
    const ToggleRow motion = ToggleRow::Create(*frame.body, "ReducedMotion",
                                               {IconMarkup("🐢", "~"), IconMarkup("🐢", "~")},
                                               "Reduced motion", COMFORT_TOP + ROW);
    const ToggleRow colourBlind =
        ToggleRow::Create(*frame.body, "ColourBlind", {IconMarkup("👓", "o"), IconMarkup("👓", "o")},
                          "Colour-blind friendly", COMFORT_TOP + 2.0f * ROW);
    const ToggleRow hideFinished =
        ToggleRow::Create(*frame.body, "HideFinished", {IconMarkup("✅", "v"), IconMarkup("✅", "v")},
                          "Hide finished elements", COMFORT_TOP + 3.0f * ROW);
    const ButtonParts close = CreateCardButton(frame, "Close", "Close", ButtonStyle::Primary, 0, 1);

    // The rows hand back raw pointers; storing them as handles lets the later checks notice a part
    // that is gone.
    popup->_btnMusic = music.button;
    popup->_btnSFX = sfx.button;
    popup->_btnHaptic = haptic.button;
    popup->_btnClose = close.button;
    popup->_btnTextSize = textSize.button;
    popup->_txtTextSize = textSize.value;
    // The values go in by position: button, on face, off face. The two faces have the same type,
    // so swapping them would still compile and show the switch reversed.
    popup->_reducedMotion = {motion.button, motion.onFace, motion.offFace};
    popup->_colourBlind = {colourBlind.button, colourBlind.onFace, colourBlind.offFace};
    popup->_hideFinished = {hideFinished.button, hideFinished.onFace, hideFinished.offFace};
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
    BindClick(*textSize.button, popup, &SettingPopup::OnButtonTextSizeClicked);
    BindClick(*motion.button, popup, &SettingPopup::OnButtonReducedMotionClicked);
    BindClick(*colourBlind.button, popup, &SettingPopup::OnButtonColourBlindClicked);
    BindClick(*hideFinished.button, popup, &SettingPopup::OnButtonHideFinishedClicked);
    return popup;
}

// Every opening reads all the settings again, since they may have changed while the popup was
// closed. The base call comes first and stops game time.
void SettingPopup::OnOpen() {
    TimeFreezingPopup::OnOpen();
    ViewCalls::LoadBannerAds(true);
    RefreshMusic();
    RefreshSFX();
    RefreshHaptic();
    if (engine::Text* note = _notificationsNote.Get()) {
        // An empty reason leaves the note blank, but its space in the card stays reserved.
        note->SetText(RemindersOffReason());
    }
    RefreshComfort();
}

// The new value is the opposite of the manager's own status, not of the face on show. Without a
// manager nothing changes and the refresh leaves the switch on.
void SettingPopup::OnButtonMusicClicked() {
    ViewCalls::PlayClickSound();
    if (Korvane::SoundManager* sound = _ctx->soundSettings) {
        sound->SetMusicStatus(!sound->MusicStatus());
    }
    RefreshMusic();
}

void SettingPopup::OnButtonSFXClicked() {
    // The click is requested before the flip, so it comes under the setting as it was before the
    // tap.
    ViewCalls::PlayClickSound();
    if (Korvane::SoundManager* sound = _ctx->soundSettings) {
        sound->SetSFXStatus(!sound->SFXStatus());
    }
    RefreshSFX();
}

void SettingPopup::OnButtonHapticClicked() {
    ViewCalls::PlayClickSound();
    // As with the sound switches, a missing manager makes the tap a click without a change.
    if (Korvane::VibrationManager* vibration = _ctx->hapticsSettings) {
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

void SettingPopup::OnButtonTextSizeClicked() {
    ViewCalls::PlayClickSound();
    // The settings object decides which size comes next; the row only asks for it, stores it and
    // shows the result.
    Comfort().SetTextScalePercent(Comfort().NextTextScalePercent());
    RefreshComfort();
}

void SettingPopup::OnButtonReducedMotionClicked() {
    ViewCalls::PlayClickSound();
    // No null check is needed here, unlike for the managers, because Comfort returns a reference.
    Comfort().SetReducedMotion(!Comfort().ReducedMotion());
    RefreshComfort();
}

void SettingPopup::OnButtonColourBlindClicked() {
    ViewCalls::PlayClickSound();
    Comfort().SetColourBlind(!Comfort().ColourBlind());
    RefreshComfort();
}

void SettingPopup::OnButtonHideFinishedClicked() {
    ViewCalls::PlayClickSound();
    Comfort().SetHideFinishedElements(!Comfort().HideFinishedElements());
    RefreshComfort();
}

std::string SettingPopup::TextSizeShown() const {
    // Empty before the first opening, and also once the label is gone.
    return _txtTextSize ? _txtTextSize->text() : std::string();
}

bool SettingPopup::ComfortSwitch::ShowsOn() const {
    // Judged by the on face alone; if that face is gone the switch reads as off.
    return onFace && onFace->activeSelf();
}

void SettingPopup::ComfortSwitch::Show(bool on) const {
    ShowToggleFace(onFace, offFace, on);
}

bool SettingPopup::ShowsMusicOn() const {
    // Reports what the row displays, not the manager's status, so it reflects the last refresh.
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
    const Korvane::SoundManager* sound = _ctx->soundSettings;
    ShowToggleFace(_goMusicOn, _goMusicOff, !sound || sound->MusicStatus());
}

void SettingPopup::RefreshSFX() {
    const Korvane::SoundManager* sound = _ctx->soundSettings;
    ShowToggleFace(_goSFXOn, _goSFXOff, !sound || sound->SFXStatus());
}

// Updates all four comfort rows whichever one was tapped, so one method serves every comfort
// handler as well as OnOpen.
void SettingPopup::RefreshComfort() {
    const Korvane::ComfortSettings& comfort = Comfort();
    if (engine::Text* text = _txtTextSize.Get()) {
        text->SetText(PercentText(comfort.TextScalePercent()));
    }
    _reducedMotion.Show(comfort.ReducedMotion());
    _colourBlind.Show(comfort.ColourBlind());
    _hideFinished.Show(comfort.HideFinishedElements());
}

void SettingPopup::RefreshHaptic() {
    const Korvane::VibrationManager* vibration = _ctx->hapticsSettings;
    // The null test comes first, so Status is asked only of a manager that exists.
    ShowToggleFace(_goHapticOn, _goHapticOff, !vibration || vibration->Status());
}

}  // namespace Varnel
