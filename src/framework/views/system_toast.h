#pragma once

#include <deque>
#include <string>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/views/base_ui_view.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Korvane {

// The operating system's short toast, drawn in-game near the bottom above everything (the
// desktop and headless runs have no native one). Messages queue like the system's: each
// shows for SHORT_SECONDS of real time, touches pass through. Without a view manager
// (tests, tools) a message is only announced.
class SystemToast : public BaseUIView {
  public:
    static constexpr const char* IDENTIFIER = "System/SystemToast";
    static constexpr double SHORT_SECONDS = 2.0;

    // Every message, as it is asked for.
    static inline engine::ClassEvent<const std::string&> OnShown;
    static void Show(const std::string& message);

    const std::string& Message() const;
    void OnOpen() override;
    void OnClose() override;

    static SystemToast* Build(engine::GameObject& root);

  private:
    static engine::Routine ShowQueue(engine::Handle<SystemToast> self);
    static std::deque<std::string>& Queue();

    engine::Handle<engine::Text> _label;
};

// Puts the toast's template in the registry unless one is there already.
void RegisterSystemToast();

}  // namespace Korvane
