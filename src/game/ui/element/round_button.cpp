/*
 * Builds an ordinary secondary button, restyles it into a pill with a large icon, and lays a
 * hidden grey copy over it. Showing that copy only changes the look, so the owner must switch the
 * button itself on and off in step with it.
 */
#include "game/ui/element/round_button.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_command.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_style.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

// Arrow glyphs are small in the font: set large so they read at a glance.
constexpr float ICON_SIZE = 84.0f;

}  // namespace

RoundButtonParts CreateRoundButton(engine::GameObject& parent, const std::string& name,
                                   const std::string& iconMarkup, engine::Vec2 anchor,
                                   engine::Vec2 offset) {
    RoundButtonParts round;
    const engine::Vec2 size{ROUND_BUTTON_SIZE, ROUND_BUTTON_SIZE};
    round.parts =
        CreateButton(parent, name, iconMarkup, ButtonStyle::Secondary, anchor, offset, size);
    round.parts.face->cornerRadius = engine::RoundedRectCommand::PILL;
    round.parts.face->shadow = engine::Shadow{.color = {0, 0, 0, 30}, .offset = {0, 6}, .blur = 16};
    round.parts.label->fontSize = ICON_SIZE;
    round.parts.label->autoSize = false;
    // Grey, keeping the disabled button's own tint from showing through.
    round.parts.button->disabledTint = engine::colors::White;
    // Created after the button's own parts, as a child of the button's object, so it moves with
    // the button and covers the normal icon.
    round.greyedFace = CreateStretched(*round.parts.object, "Disabled");
    engine::Image* grey = AddBox(*round.greyedFace, Style::TRACK, engine::RoundedRectCommand::PILL);
    // The cover must not take touches meant for the button below it.
    grey->raycastTarget = false;
    // Same markup, font size and box as the normal icon, so the glyph does not jump when the cover
    // is shown.
    CreateLabel(*round.greyedFace, "Icon", iconMarkup,
                {.size = ICON_SIZE,
                 .color = Style::INK_SOFT.WithAlpha(0.5f),
                 .bold = true,
                 .autoSize = false},
                CENTER, {}, size);
    round.greyedFace->SetActive(false);
    return round;
}

}  // namespace Varnel
