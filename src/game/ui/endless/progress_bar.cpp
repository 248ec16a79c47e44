/*
 * Builds a progress bar from three stretched layers and fills it from the progression counts.
 * Build must come first, as it creates the image and the label that SetData writes to through
 * handles. If either has been destroyed, SetData skips it and still updates the other.
 */
#include "game/ui/endless/progress_bar.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/progress/progression_manager.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

constexpr engine::Color PROGRESS_GREEN = engine::Color::Hex(0x0C9E1A);

}  // namespace

ProgressBar* ProgressBar::Build(engine::GameObject& parent) {
    auto* bar = parent.AddComponent<ProgressBar>();
    engine::GameObject* track = CreateStretched(parent, "Track");
    // Neither the track nor the fill takes pointer hits, so they don't block what lies behind
    // them.
    AddBox(*track, Style::TRACK, engine::RoundedRectCommand::PILL)->raycastTarget = false;
    engine::GameObject* fill = CreateStretched(*track, "Fill");
    engine::Image* image = AddBox(*fill, PROGRESS_GREEN, engine::RoundedRectCommand::PILL);
    image->raycastTarget = false;
    // The fill keeps the full size of the track and is only revealed from the left, so progress
    // changes the amount and not the rectangle.
    image->fillMethod = engine::FillMethod::Horizontal;
    image->fillOrigin = engine::FillOrigin::Left;
    image->SetFillAmount(0.0f);
    // Created on the parent after the track, as a sibling, so the count is drawn over the bar.
    engine::GameObject* label = CreateStretched(parent, "Progress");
    bar->_txtProgress =
        AddLabel(*label, "0/0", {.size = Style::SMALL_SIZE, .color = Style::INK, .bold = true});
    bar->_imgFill = image;
    return bar;
}

void ProgressBar::SetData(const ProgressionManager& progression, int group) {
    const int unlocked = progression.GetUnlockedGroupCount(group);
    const int maximum = progression.GetMaxElementGroupCount(group);
    if (engine::Text* text = _txtProgress.Get()) {
        text->SetText(std::to_string(unlocked) + "/" + std::to_string(maximum));
    }
    if (engine::Image* fill = _imgFill.Get()) {
        // An empty group is shown empty rather than divided by zero.
        fill->SetFillAmount(maximum > 0 ? static_cast<float>(unlocked) / static_cast<float>(maximum)
                                        : 0.0f);
    }
}

float ProgressBar::Fill() const {
    const engine::Image* fill = _imgFill.Get();
    // A missing image reads as an empty bar.
    return fill ? fill->FillAmount() : 0.0f;
}

}  // namespace Varnel
