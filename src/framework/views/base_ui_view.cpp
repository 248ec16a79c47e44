/*
 * Finds or adds the view's fade group on first use and keeps it for later calls; closing goes
 * through the manager and does nothing without one.
 */
#include "framework/views/base_ui_view.h"

#include "engine/ui/canvas_group.h"
#include "framework/views/ui_manager.h"

namespace Korvane {

engine::CanvasGroup* BaseUIView::CanvasGroup() {
    if (!_canvasGroup) {
        engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
        _canvasGroup = group ? group : gameObject()->AddComponent<engine::CanvasGroup>();
    }
    return _canvasGroup.Get();
}

void BaseUIView::CloseSelf(bool destroy) {
    if (UIManager* manager = UIManager::I()) {
        manager->Close(this, destroy);
    }
}

}  // namespace Korvane
