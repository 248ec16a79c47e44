#include "game/ui/library/endless_return.h"

#include "framework/views/ui_manager.h"

namespace Varnel {

void ContinueEndlessTutorial() {
    Korvane::UIManager* views = Korvane::UIManager::I();
    Korvane::BaseUIView* view = nullptr;
    if (!views || !views->IsSpecificViewShown("Menu/EndlessMenu", view)) {
        return;
    }
    // The endless screen is still being written; its tutorial check joins here.
}

}  // namespace Varnel
