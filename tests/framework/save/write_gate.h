#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/files/fault_injecting_file_system.h"

namespace test_save {

// Holds the thread that makes a chosen file call (the save's worker) right before the
// call, until the test opens the gate: the test then acts while a write is provably in
// flight, with no sleeps. Open it before the gate goes (the fixture's TearDown does).
class WriteGate {
  public:
    // The next call named `name` through `files` waits at the gate.
    void HoldAt(engine::FaultInjectingFileSystem& files, std::string name) {
        files.OnCall([this, name = std::move(name)](std::string_view call, int) {
            if (call == name) {
                Wait();
            }
        });
    }
    // Returns once a thread waits at the gate.
    void WaitUntilHeld() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _held || _open; });
    }
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }

  private:
    void Wait() {
        std::unique_lock lock(_mutex);
        if (_open || _used) {
            return;
        }
        _used = true;
        _held = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _open; });
        _held = false;
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    bool _held = false;
    bool _used = false;  // only the first matching call waits
    bool _open = false;
};

}  // namespace test_save
