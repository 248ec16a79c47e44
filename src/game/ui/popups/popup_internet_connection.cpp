/*
 * Keeps a no-connection banner in step with what the device reports. Create builds it hidden;
 * Update then polls and goes through SetShown only when the report and isShow disagree, so the
 * content is not switched again every frame. The button just opens the settings, and the banner
 * goes when a later Update finds a network.
 */
#include "game/ui/popups/popup_internet_connection.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/device/device_info.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/no_internet_popup.h"
#include "game/ui/popups/popups_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

}  // namespace

PopupInternetConnection* PopupInternetConnection::Create(engine::GameObject& parent) {
    engine::GameObject* holder = CreateStretched(parent, "PopupInternetConnection");
    auto* banner = holder->AddComponent<PopupInternetConnection>();

    engine::GameObject* content =
        CreateRect(*holder, "Content", TOP, {0.0f, PopupsLook::CONNECTION_BANNER_TOP},
                   {0.0f, PopupsLook::CONNECTION_BANNER_HEIGHT});
    auto* rect = content->GetComponent<engine::RectTransform>();
    // Anchored to both ends of the top edge, so the width follows the parent. The size delta is
    // added to that width: a margin of 40 on a parent 1080 wide would give 1080 - 80 = 1000.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetSizeDelta(
        {-2.0f * PopupsLook::CONNECTION_MARGIN, PopupsLook::CONNECTION_BANNER_HEIGHT});
    engine::Image* face = AddBox(*content, Style::LOSS, PopupsLook::CONNECTION_RADIUS);
    face->shadow = PopupsLook::CONNECTION_SHADOW;

    engine::Text* message =
        CreateLabel(*content, "Message", IconMarkup("📡", "") + " No internet connection",
                    {.size = Style::BODY_SIZE, .color = Style::CARD, .bold = true}, {0.0f, 0.5f},
                    {PopupsLook::CONNECTION_TEXT_LEFT, 0.0f}, PopupsLook::CONNECTION_TEXT_BOX);
    message->alignment = engine::TextAlign::Left;

    ButtonParts ok = CreateButton(*content, "Ok", "OK", ButtonStyle::Secondary, {1.0f, 0.5f},
                                  {-PopupsLook::CONNECTION_BUTTON_RIGHT, 0.0f},
                                  PopupsLook::CONNECTION_BUTTON_SIZE);
    banner->btnOk = ok.button;
    banner->contentGO = content;
    BindClick(*ok.button, banner, &PopupInternetConnection::OnBtnOkClicked);
    // Matches isShow's initial false; if they differed, Update would see no change and leave the
    // content up while online.
    content->SetActive(false);
    return banner;
}

void PopupInternetConnection::Update() {
    const bool reachable = Korvane::DeviceInfo::HasInternet();
    if (isShow && reachable) {
        SetShown(false);
    }
    if (!reachable && !isShow) {
        SetShown(true);
    }
}

void PopupInternetConnection::OnBtnOkClicked() {
    OpenWifiSettingsOrLog("PopupInternetConnection");
}

void PopupInternetConnection::SetShown(bool shown) {
    isShow = shown;
    if (contentGO) {
        // Only the content is switched. The holder with this component stays active, so Update
        // keeps running and can show the banner again.
        contentGO->SetActive(shown);
    }
}

}  // namespace Varnel
