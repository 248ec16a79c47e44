/*
 * Runs the endless screen's tutorial check again, but only while that screen is shown and really
 * is an EndlessMenu; otherwise nothing happens.
 */
#include "game/ui/library/endless_return.h"

#include "framework/views/ui_manager.h"
#include "game/ui/endless/endless_menu.h"

namespace Varnel {

void ContinueEndlessTutorial(Korvane::UIManager& views) {
    Korvane::BaseUIView* view = nullptr;
    if (!views.IsSpecificViewShown(EndlessMenu::IDENTIFIER, view)) {
        return;
    }
    if (auto* endless = dynamic_cast<EndlessMenu*>(view)) {
        endless->CheckTutorial();
    }
}

}  // namespace Varnel
