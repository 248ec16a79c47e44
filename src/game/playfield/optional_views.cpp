/*
 * Guards the view manager and the view registry so that callers can name a view that may not
 * exist. Opening goes through IsAvailable first, while closing and asking about a view need just a
 * live manager.
 */
#include "game/playfield/optional_views.h"

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"

namespace Varnel::OptionalViews {

bool IsAvailable(const std::string& identifier) {
    // The order matters: the registry is dereferenced without a null check, and only once the
    // manager is known to be alive.
    return Korvane::UIManager::IsSingletonAlive() &&
           Korvane::ViewRegistry::I()->Contains(identifier);
}

Korvane::BaseUIView* Open(const std::string& identifier) {
    if (!IsAvailable(identifier)) {
        engine::Log::Info("The view \"", identifier, "\" is not available; not opened");
        return nullptr;
    }
    return Korvane::UIManager::I()->Open(identifier);
}

void Close(const std::string& identifier) {
    if (Korvane::UIManager* views = Korvane::UIManager::I()) {
        views->Close(identifier);
    }
}

bool IsShown(const std::string& identifier) {
    const Korvane::UIManager* views = Korvane::UIManager::I();
    return views && views->IsSpecificViewShown(identifier);
}

engine::WaitUntil WaitUntilClosed(engine::Handle<Korvane::BaseUIView> view) {
    auto closed = [view] {
        // The handle gives null for a freed view, so that test must come before the view's object
        // is asked whether it is active.
        const Korvane::BaseUIView* shown = view.Get();
        return !shown || !shown->gameObject()->activeInHierarchy();
    };
    return engine::WaitUntil{closed};
}

}  // namespace Varnel::OptionalViews
