/*
 * Builds the parts that the library and recipe screens share: a plain background, and a top bar
 * with two corner buttons and a title. The caller gets the buttons back and subscribes to their
 * clicks itself.
 */
#include "game/ui/library/screen_top_bar.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/round_button.h"
#include "game/ui/library/library_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr float MARGIN = LibraryLook::TOP_BAR_MARGIN;
constexpr float BAR_TOP = LibraryLook::TOP_BAR_TOP;

}  // namespace

ScreenTopBar CreateScreenTopBar(engine::GameObject& root, const std::string& title) {
    // Distance from the screen's edge to a round button's centre.
    const float side = MARGIN + ROUND_BUTTON_SIZE * 0.5f;
    ScreenTopBar bar;
    bar.back = CreateRoundButton(root, "Back", "‹", {0.0f, 0.0f}, {MARGIN, BAR_TOP}).parts.button;
    bar.settings = CreateRoundButton(root, "Setting", IconMarkup("⚙️", "≡"), {1.0f, 0.0f},
                                     {-MARGIN, BAR_TOP})
                       .parts.button;
    CreateLabel(root, "Title", title, {.size = Style::TITLE_SIZE, .bold = true}, TOP,
                {0.0f, BAR_TOP},
                {engine::Canvas::REFERENCE_SIZE.x - 4.0f * side, ROUND_BUTTON_SIZE});
    return bar;
}

void AddScreenBackground(engine::GameObject& root) {
    AddBox(*CreateStretched(root, "Background"), Style::PAPER);
}

}  // namespace Varnel
