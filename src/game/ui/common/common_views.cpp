/*
 * Ties each shared view's identifier to its layer and to the function that builds it, for views to
 * be opened by identifier.
 */
#include "game/ui/common/common_views.h"

#include "framework/views/view_registry.h"
#include "game/ui/common/loading_ui.h"
#include "game/ui/common/toast_message_ui.h"

namespace Varnel {

void RegisterCommonViews() {
    Korvane::ViewRegistry* registry = Korvane::ViewRegistry::I();
    registry->Register<LoadingUI>(LoadingUI::IDENTIFIER, Korvane::EUILayer::AlwaysOnTop,
                                  &LoadingUI::Build);
    registry->Register<ToastMessageUI>(ToastMessageUI::IDENTIFIER, Korvane::EUILayer::AlwaysOnTop,
                                       &ToastMessageUI::Build);
    // The same class under a second identifier: only the builder differs, and both toasts can be
    // open together.
    registry->Register<ToastMessageUI>(ToastMessageUI::HELD_IDENTIFIER,
                                       Korvane::EUILayer::AlwaysOnTop, &ToastMessageUI::BuildHeld);
}

}  // namespace Varnel
