#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Korvane {

class BaseUIView;

// The answer of an asynchronous open or cache request: wait on it in a routine, then read
// the result. The request runs on the view manager, so a caller that goes away midway
// leaves nothing locked.
//
//   auto load = UIManager::I()->OpenAsync("Menu/HomeMenu", {}, true);
//   co_await load->Wait();
//   if (BaseUIView* view = load->View()) { ... }
class ViewLoad : public std::enable_shared_from_this<ViewLoad> {
  public:
    bool IsDone() const { return _done; }
    // Cache requests: whether an instance was made.
    bool Made() const { return _made; }
    // Open requests: the opened view, empty when the template is missing.
    BaseUIView* View() const { return _view.Get(); }

    engine::WaitUntil Wait() {
        return engine::WaitUntil{[self = weak_from_this()] {
            const auto load = self.lock();
            return !load || load->_done;
        }};
    }

    void Finish(bool made, BaseUIView* view) {
        _made = made;
        _view = view;
        _done = true;
    }

  private:
    bool _done = false;
    bool _made = false;
    engine::Handle<BaseUIView> _view;
};

}  // namespace Korvane
