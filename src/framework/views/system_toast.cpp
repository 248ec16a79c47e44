/*
 * Passes messages through a queue to a single toast view that shows them one after another. A
 * request is announced, queued, and opens the view if it is not already shown; opening starts a
 * routine that works through the queue and closes the view when it is empty. The queue is shared
 * by static calls and the view, so it lives in the runtime's registry and not in the view.
 */
#include "framework/views/system_toast.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_registry.h"
#include "framework/views/view_style.h"

namespace Korvane {
namespace {

using namespace ViewBuilder;

// Gives Message() something lasting to refer to when there is no label, as it returns a reference.
const std::string EMPTY;
constexpr engine::Vec2 PILL_OFFSET{0.0f, -420.0f};
constexpr engine::Vec2 PILL_SIZE{820.0f, 120.0f};
constexpr float TEXT_INSET = 40.0f;

}  // namespace

std::deque<std::string>& SystemToast::Queue() {
    return engine::Runtime::Current()->registry().Slot<SystemToast, std::deque<std::string>>();
}

void SystemToast::Show(const std::string& message) {
    OnShown.Invoke(message);
    UIManager* views = UIManager::I();
    if (!views) {
        return;
    }
    RegisterSystemToast();
    // Queued before the view opens, because the routine started by OnOpen closes the toast as soon
    // as it finds the queue empty. If the toast is already shown, its running routine picks the
    // message up.
    Queue().push_back(message);
    if (!views->IsSpecificViewShown(IDENTIFIER)) {
        views->Open(IDENTIFIER);
    }
}

SystemToast* SystemToast::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<SystemToast>();
    engine::GameObject* pill = CreateRect(root, "Toast", BOTTOM, PILL_OFFSET, PILL_SIZE);
    AddBox(*pill, engine::Color::Hex(0x3A3A3A, 0.94f), engine::RoundedRectCommand::PILL)
        ->raycastTarget = false;
    engine::GameObject* text = CreateStretched(*pill, "Message");
    text->GetComponent<engine::RectTransform>()->SetOffsetMin({TEXT_INSET, 0});
    text->GetComponent<engine::RectTransform>()->SetOffsetMax({-TEXT_INSET, 0});
    view->_label = AddLabel(*text, "", {.size = ViewStyle::BODY_SIZE, .color = ViewStyle::CARD});
    return view;
}

const std::string& SystemToast::Message() const {
    return _label ? _label->text() : EMPTY;
}

void SystemToast::OnOpen() {
    BaseUIView::OnOpen();
    StartRoutine(ShowQueue(this));
}

void SystemToast::OnClose() {
    BaseUIView::OnClose();
    // Closing early drops the messages still waiting, so they do not turn up at the next opening.
    Queue().clear();
}

engine::Routine SystemToast::ShowQueue(engine::Handle<SystemToast> self) {
    while (self && !Queue().empty()) {
        if (engine::Text* label = self->_label.Get()) {
            label->SetText(Queue().front());
        }
        // The message stays at the front while it is shown and is removed afterwards. Two messages
        // queued together take 2 s each, so the toast closes after about 4 s.
        co_await engine::WaitForSecondsRealtime{SHORT_SECONDS};
        // The queue may have been emptied during the wait, and pop_front on an empty deque is
        // undefined.
        if (!Queue().empty()) {
            Queue().pop_front();
        }
    }
    if (self) {
        self->CloseSelf(false);
    }
}

void RegisterSystemToast() {
    ViewRegistry* registry = ViewRegistry::I();
    if (!registry->Contains(SystemToast::IDENTIFIER)) {
        registry->Register<SystemToast>(SystemToast::IDENTIFIER, EUILayer::AlwaysOnTop,
                                        &SystemToast::Build);
    }
}

}  // namespace Korvane
