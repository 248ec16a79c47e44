/*
 * Builds an element card with fixed sample content and registers it as a popup template. Build
 * adds the popup component to the given root, creates the card frame, hands the frame's animator
 * to the popup, and then fills the frame's body and buttons. Registration passes Build itself on
 * as the function that makes the view.
 */
#include "game/ui/gallery/sample_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_registry.h"
#include "framework/views/view_style.h"

namespace Varnel {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

GallerySamplePopup* GallerySamplePopup::Build(engine::GameObject& root) {
    auto* popup = root.AddComponent<GallerySamplePopup>();
    PopupFrame frame = CreatePopupFrame(root, 900.0f, "New element!");
    popup->SetAnimator(frame.animator);
    engine::GameObject* emoji = CreateRect(*frame.body, "Emoji", TOP, {0, 20}, {220, 220});
    // The same picture index stands before "Steam" on the gallery's rich text page.
    emoji->AddComponent<engine::Image>()->emojiIndex = 2791;
    CreateLabel(*frame.body, "Name", "Steam", {.size = 60.0f, .bold = true}, TOP, {0, 270},
                {700, 90});
    CreateLabel(*frame.body, "Recipe",
                "<sprite index=2815> Water + <sprite index=2814> <color=#E03131>Fire</color>",
                {.size = Style::BODY_SIZE, .color = Style::INK_SOFT}, TOP, {0, 380}, {700, 70});
    // No click handler is attached to either button here.
    CreateCardButton(frame, "Later", "Later", ButtonStyle::Secondary, 0, 2);
    CreateCardButton(frame, "Collect", "Collect", ButtonStyle::Primary, 1, 2);
    return popup;
}

void RegisterGallerySamples(Korvane::ViewRegistry& templates) {
    templates.Register<GallerySamplePopup>(GallerySamplePopup::IDENTIFIER, Korvane::EUILayer::Popup,
                                           &GallerySamplePopup::Build);
}

}  // namespace Varnel
