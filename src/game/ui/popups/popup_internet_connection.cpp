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

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr float BANNER_HEIGHT = 150.0f;
constexpr float MARGIN = 24.0f;
// Below the screens' top bars, so home and settings stay reachable while offline.
constexpr float BANNER_TOP = 340.0f;

}  // namespace

PopupInternetConnection* PopupInternetConnection::Create(engine::GameObject& parent) {
    engine::GameObject* holder = CreateStretched(parent, "PopupInternetConnection");
    auto* banner = holder->AddComponent<PopupInternetConnection>();

    engine::GameObject* content =
        CreateRect(*holder, "Content", TOP, {0.0f, BANNER_TOP}, {0.0f, BANNER_HEIGHT});
    auto* rect = content->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetSizeDelta({-2.0f * MARGIN, BANNER_HEIGHT});
    engine::Image* face = AddBox(*content, Style::LOSS, 40.0f);
    face->shadow = engine::Shadow{.color = {0, 0, 0, 60}, .offset = {0.0f, 8.0f}, .blur = 24.0f};

    engine::Text* message =
        CreateLabel(*content, "Message", IconMarkup("📡", "") + " No internet connection",
                    {.size = Style::BODY_SIZE, .color = Style::CARD, .bold = true}, {0.0f, 0.5f},
                    {36.0f, 0.0f}, {640.0f, 96.0f});
    message->alignment = engine::TextAlign::Left;

    ButtonParts ok = CreateButton(*content, "Ok", "OK", ButtonStyle::Secondary, {1.0f, 0.5f},
                                  {-24.0f, 0.0f}, {200.0f, 104.0f});
    banner->btnOk = ok.button;
    banner->contentGO = content;
    BindClick(*ok.button, banner, &PopupInternetConnection::OnBtnOkClicked);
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
        contentGO->SetActive(shown);
    }
}

}  // namespace Varnel
