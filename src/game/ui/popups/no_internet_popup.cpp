/*
 * Shows the offline card and reacts to its one button, and holds the shared helper that opens the
 * Wi-Fi settings. A tap first asks the connectivity checker from the context; only when that does
 * not report a connection does it go on to the settings, and the popup stays open.
 */
#include "game/ui/popups/no_internet_popup.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "framework/device/device_info.h"
#include "framework/device/internet_checker.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/playfield/scene_context.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popups_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

}  // namespace

// Exceptions from the device call end here: a plain refusal is logged as a warning, a throw as an
// error, and both return false. `caller` just prefixes the log line, to tell which view asked.
bool OpenWifiSettingsOrLog(const char* caller) {
    try {
        if (Korvane::DeviceInfo::OpenDeviceWifiSetting()) {
            return true;
        }
        engine::Log::Warning(caller, ": the Wi-Fi settings could not be opened");
    } catch (const std::exception& e) {
        engine::Log::Error(caller, ": opening the Wi-Fi settings failed: ", e.what());
    } catch (...) {
        // Something thrown that is not a std::exception has no what() to read, so it is logged
        // without a reason.
        engine::Log::Error(caller, ": opening the Wi-Fi settings failed");
    }
    return false;
}

NoInternetPopup* NoInternetPopup::Build(engine::GameObject& root, const SceneContext& ctx) {
    auto* popup = root.AddComponent<NoInternetPopup>();
    popup->_ctx = &ctx;
    PopupFrame frame = CreatePopupFrame(root, PopupsLook::NO_INTERNET_CARD_HEIGHT, "No connection");
    popup->SetAnimator(frame.animator);
    CreateLabel(*frame.body, "Icon", IconMarkup("📡", ""), {.size = 120.0f, .autoSize = false}, TOP,
                {0.0f, 0.0f}, {160.0f, 160.0f});
    CreateLabel(*frame.body, "Message", "Connect to the internet to keep crafting.",
                {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
                {0.0f, 190.0f}, {Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING, 150.0f});
    const ButtonParts ok = CreateCardButton(frame, "Ok", "OK", ButtonStyle::Primary, 0, 1);
    popup->_btnOk = ok.button;
    BindClick(*ok.button, popup, &NoInternetPopup::OnButtonOkClicked);
    return popup;
}

void NoInternetPopup::OnButtonOkClicked() {
    ViewCalls::PlayClickSound();
    const Korvane::InternetChecker* checker = _ctx->internetChecker;
    // A missing checker counts as offline, so the tap leads to the settings rather than closing
    // the popup.
    if (checker && checker->InternetStatus()) {
        CloseSelf(false);
        return;
    }
    OpenWifiSettingsOrLog("NoInternetPopup");
}

}  // namespace Varnel
