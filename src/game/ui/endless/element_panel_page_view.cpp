/*
 * Draws a row of page dots and keeps it in step with the page announced by ElementPanelUI. Build
 * creates the full set of dots once, and ShowPage later only hides, shows and moves them. Two
 * arrays run in parallel, so the marker at an index is the child of the dot at the same index. The
 * view listens between OnEnable and OnDisable, and since the event is static it hears any panel's
 * announcements.
 */
#include "game/ui/endless/element_panel_page_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/endless/element_panel_ui.h"
#include "game/ui/endless/endless_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;

// Pill corners on a square box make a circle. It ignores touches because the dots are only an
// indicator.
engine::Image* Disc(engine::GameObject& go, engine::Color color) {
    engine::Image* disc = AddBox(go, color, engine::RoundedRectCommand::PILL);
    disc->raycastTarget = false;
    return disc;
}

}  // namespace

ElementPanelPageView* ElementPanelPageView::Build(engine::GameObject& parent, int count) {
    auto* view = parent.AddComponent<ElementPanelPageView>();
    for (int i = 0; i < count; ++i) {
        // All dots start at the centre. LayOutShownDots spreads them out on the first ShowPage.
        engine::GameObject* dot = CreateRect(parent, "Dot " + std::to_string(i), CENTER, {0, 0},
                                             {EndlessLook::DOT_SIZE, EndlessLook::DOT_SIZE});
        Disc(*dot, EndlessLook::DOT_COLOR);
        // As a child of its dot, the marker moves and hides along with it.
        engine::GameObject* marker =
            CreateRect(*dot, "On", CENTER, {0, 0},
                       {EndlessLook::DOT_MARKER_SIZE, EndlessLook::DOT_MARKER_SIZE});
        Disc(*marker, Korvane::ViewStyle::ACCENT);
        marker->SetActive(false);
        view->_goNodeArr.emplace_back(dot);
        view->_goOnIconArr.emplace_back(marker);
    }
    return view;
}

void ElementPanelPageView::OnEnable() {
    engine::Handle<ElementPanelPageView> self(this);
    _pageToken = ElementPanelUI::OnPageChanged.Subscribe(
        engine::IfAlive(self, &ElementPanelPageView::ShowPage));
}

void ElementPanelPageView::OnDisable() {
    ElementPanelUI::OnPageChanged.Unsubscribe(_pageToken);
    // Zero is also the field's initial value and stands for no subscription.
    _pageToken = 0;
}

// For current 2 and last 3 with ten dots, dots 0 to 3 are shown and marker 2 is lit.
void ElementPanelPageView::ShowPage(int current, int last) {
    const int dots = static_cast<int>(_goNodeArr.size());
    // Besides having nothing to draw, an empty row would give the clamp below an upper bound under
    // its lower one and make the modulo divide by zero.
    if (dots == 0) {
        return;
    }
    // At least one dot stays visible, and never more than exist: with ten dots, a last of -1 shows
    // one and a last of 12 shows ten.
    const int shown = std::clamp(last, 0, dots - 1) + 1;
    for (int i = 0; i < dots; ++i) {
        if (engine::GameObject* dot = _goNodeArr[static_cast<size_t>(i)].Get()) {
            dot->SetActive(i < shown);
        }
    }
    LayOutShownDots(shown);
    const int markers = static_cast<int>(_goOnIconArr.size());
    // A negative page (never announced, but cheap to guard) still lights a real marker.
    const int lit = ((current % markers) + markers) % markers;
    for (int i = 0; i < markers; ++i) {
        if (engine::GameObject* marker = _goOnIconArr[static_cast<size_t>(i)].Get()) {
            marker->SetActive(i == lit);
        }
    }
}

// The shown dots stay centred under the grid whatever their number.
void ElementPanelPageView::LayOutShownDots(int shown) {
    // Four dots start at -1.5 spacings and end at +1.5. A single dot lands on 0.
    const float start = -0.5f * static_cast<float>(shown - 1) * EndlessLook::DOT_SPACING;
    for (int i = 0; i < shown; ++i) {
        if (engine::GameObject* dot = _goNodeArr[static_cast<size_t>(i)].Get()) {
            dot->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
                {start + static_cast<float>(i) * EndlessLook::DOT_SPACING, 0.0f});
        }
    }
}

int ElementPanelPageView::ShownDotCount() const {
    return static_cast<int>(
        std::count_if(_goNodeArr.begin(), _goNodeArr.end(),
                      [](const auto& dot) { return dot && dot->activeSelf(); }));
}

int ElementPanelPageView::CurrentMarker() const {
    for (size_t i = 0; i < _goOnIconArr.size(); ++i) {
        if (_goOnIconArr[i] && _goOnIconArr[i]->activeSelf()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Varnel
