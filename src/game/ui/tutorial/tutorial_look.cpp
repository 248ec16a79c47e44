#include "game/ui/tutorial/tutorial_look.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/icon_markup.h"

namespace Varnel::TutorialLook {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

// The fingertip of the hand emoji, as a point of its box.
constexpr engine::Vec2 FINGERTIP{0.42f, 0.06f};
constexpr engine::Vec2 CAPTION_SIZE{920.0f, 170.0f};

}  // namespace

engine::Text* CreateHand(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* hand =
        CreateRect(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f}, {HAND_SIZE, HAND_SIZE});
    hand->GetComponent<engine::RectTransform>()->SetPivot(FINGERTIP);
    return AddLabel(*hand, IconMarkup("👆", "^"), {.size = HAND_SIZE * 0.8f, .autoSize = false});
}

engine::Text* CreateCaption(engine::GameObject& parent, const std::string& name,
                            const std::string& text, float top) {
    engine::GameObject* card = CreateRect(parent, name, TOP, {0.0f, top}, CAPTION_SIZE);
    engine::Image* face = AddBox(*card, Style::CARD, 40.0f);
    face->raycastTarget = false;
    face->shadow = engine::Shadow{.color = {0, 0, 0, 60}, .offset = {0.0f, 10.0f}, .blur = 30.0f};
    engine::GameObject* inner = CreateStretched(*card, "Text");
    inner->GetComponent<engine::RectTransform>()->SetOffsetMin({40.0f, 16.0f});
    inner->GetComponent<engine::RectTransform>()->SetOffsetMax({-40.0f, -16.0f});
    return AddLabel(*inner, text, {.size = Style::BODY_SIZE, .bold = true, .wrap = true});
}

void PlaceAtCanvasPoint(engine::GameObject& object, engine::Vec2 canvasPoint) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(canvasPoint);
    }
}

}  // namespace Varnel::TutorialLook
