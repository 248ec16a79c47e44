/*
 * Builds the card a native ad is shown in and switches between it and a loading placeholder. Build
 * lays both out at the same place, the card hidden and the placeholder showing, and returns the
 * component with handles to its parts. The caller writes an ad through those handles and then
 * calls SetActive(true), which shows the card, hides the placeholder and sets hasAd. CheckActive
 * relies on that flag to show a filled card again.
 */
#include "services/ads/native/item_native_ads.h"

#include "engine/core/game_object.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"

namespace services {

namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr float PADDING = 24.0f;
constexpr float ICON_SIZE = 160.0f;
constexpr float CHOICES_SIZE = 48.0f;
constexpr float CTA_WIDTH = 260.0f;
constexpr float CTA_HEIGHT = 96.0f;
constexpr float TEXT_SIZE = 36.0f;

void SetObjectActive(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) {
        go->SetActive(active);
    }
}

}  // namespace

// Hiding leaves hasAd as it was and does not bring `load` back, so a slot that was filled once can
// still be shown again by CheckActive.
void ItemNativeAds::SetActive(bool isActive) {
    SetObjectActive(gameObject(), isActive);
    isShowing = isActive;
    if (isActive) {
        hasAd = true;
        SetObjectActive(load.Get(), false);
    }
}

void ItemNativeAds::CheckActive() {
    if (hasAd) {
        SetObjectActive(gameObject(), true);
        isShowing = true;
        SetObjectActive(load.Get(), false);
    }
}

ItemNativeAds* ItemNativeAds::Build(engine::GameObject& parent, const char* name,
                                    engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    // A sibling of the card, not its child: it has to stay visible while the card is inactive.
    engine::GameObject* placeholder =
        CreateRect(parent, std::string(name) + "Loading", anchor, offset, size);
    AddBox(*placeholder, Style::INK.WithAlpha(0.06f), Style::CARD_RADIUS * 0.5f);
    CreateLabel(*placeholder, "Text", "Ad loading…", {.size = TEXT_SIZE, .color = Style::INK_SOFT},
                CENTER, {0, 0}, {size.x - 2 * PADDING, 60});

    engine::GameObject* card = CreateRect(parent, name, anchor, offset, size);
    AddBox(*card, Style::CARD, Style::CARD_RADIUS * 0.5f)->outlineColor =
        Style::INK.WithAlpha(0.2f);
    auto* slot = card->AddComponent<ItemNativeAds>();
    slot->load = placeholder;

    engine::GameObject* icon =
        CreateRect(*card, "Icon", LEFT, {PADDING, 0}, {ICON_SIZE, ICON_SIZE});
    slot->bigIcon = AddBox(*icon, Style::CARD, 24.0f);
    slot->bigIconPicture = AddLabel(*icon, "", {.size = ICON_SIZE * 0.6f});
    engine::GameObject* choices =
        CreateRect(*card, "AdChoices", TOP_RIGHT, {-12, 12}, {CHOICES_SIZE, CHOICES_SIZE});
    slot->smallIconChoice = AddBox(*choices, Style::CARD, CHOICES_SIZE * 0.5f);
    slot->smallIconChoicePicture = AddLabel(*choices, "", {.size = CHOICES_SIZE * 0.6f});

    const float textLeft = PADDING * 2 + ICON_SIZE;
    // The room between icon and button, less one PADDING on each side of the button. For size.x =
    // 1000, textLeft is 208 and the width is 1000 - 208 - 260 - 48 = 484.
    const float textWidth = size.x - textLeft - CTA_WIDTH - 2 * PADDING;
    slot->headline = CreateLabel(*card, "Headline", "", {.size = TEXT_SIZE, .bold = true}, TOP_LEFT,
                                 {textLeft, PADDING + 16}, {textWidth, 56});
    slot->advertiser =
        CreateLabel(*card, "Advertiser", "", {.size = TEXT_SIZE * 0.85f, .color = Style::INK_SOFT},
                    TOP_LEFT, {textLeft, PADDING + 80}, {textWidth, 48});
    CreateLabel(*card, "AdTag", "Ad", {.size = 28.0f, .color = Style::REWARD, .bold = true},
                TOP_LEFT, {textLeft, size.y - PADDING - 48}, {80, 44});
    ButtonParts cta = CreateButton(*card, "CallToAction", "", ButtonStyle::Primary, RIGHT,
                                   {-PADDING, 0}, {CTA_WIDTH, CTA_HEIGHT});
    slot->cta = cta.label;
    // Only the card is hidden: NativeAdsLoadOnce::PlaceAd drops an ad unless the placeholder is
    // active.
    card->SetActive(false);
    return slot;
}

}  // namespace services
