/*
 * Answers whether something on screen forbids ads, from two sources: the view manager's popup
 * layer and the list of marker components. Markers add themselves in Awake and are not removed
 * when they die; readers skip the dead handles, and the next Awake drops them.
 */
#include "services/ads/ad_clear_screen.h"

#include <algorithm>
#include <vector>

#include "engine/core/class_value.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/views/system_dialog.h"
#include "framework/views/ui_manager.h"

namespace services {

namespace {

using Marks = std::vector<engine::Handle<KeepsScreenClearOfAds>>;

// The run's marks, living or gone (the gone ones read as empty).
engine::ClassValue<Marks> marks{{}};

// The system dialog stands for the platform's own, drawn over everything.
bool AnyPopupShown() {
    const Korvane::UIManager* views = Korvane::UIManager::I();
    const engine::GameObject* layer =
        views ? views->LayerContainer(Korvane::EUILayer::Popup) : nullptr;
    // A null layer, which also covers a missing view manager, ends the test here, so views is
    // valid when the dialog is looked up.
    return layer && (std::any_of(layer->Children().begin(), layer->Children().end(),
                                 [](const auto& view) { return view->activeSelf(); }) ||
                     views->IsSpecificViewShown(Korvane::SystemDialog::IDENTIFIER));
}

}  // namespace

bool AdClearScreen::MustStayClear() {
    return AnyPopupShown() || KeepsScreenClearOfAds::AnyShown();
}

void KeepsScreenClearOfAds::Awake() {
    Marks kept = marks.Get();
    // Pruning at registration keeps the list from growing as marked objects come and go.
    std::erase_if(kept, [](const engine::Handle<KeepsScreenClearOfAds>& mark) { return !mark; });
    kept.emplace_back(this);
    marks = std::move(kept);
}

bool KeepsScreenClearOfAds::AnyShown() {
    const Marks& kept = marks.Get();
    return std::any_of(
        kept.begin(), kept.end(), [](const engine::Handle<KeepsScreenClearOfAds>& m) {
            const KeepsScreenClearOfAds* mark = m.Get();
            // A disabled component does not count, even on an active object.
            return mark && mark->gameObject()->activeInHierarchy() && mark->enabled();
        });
}

}  // namespace services
