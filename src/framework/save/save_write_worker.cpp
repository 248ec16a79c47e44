/*
 * Hands the newest save to one writer thread through a single slot, `_waiting`, guarded by
 * `_mutex`. Run moves the job out, writes it with the lock released, then records a result and
 * signals `_idle`. With serial 4 being written, submitting 5 and then 6 yields results for 4 and 6
 * only.
 */
#include "framework/save/save_write_worker.h"

#include <exception>
#include <utility>

#include "engine/log.h"

namespace Korvane {

SaveWriteWorker::SaveWriteWorker(Write write, std::function<void()> onResult)
    : _write(std::move(write)), _onResult(std::move(onResult)), _thread([this] { Run(); }) {}

SaveWriteWorker::~SaveWriteWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SaveWriteWorker::Submit(Job job) {
    {
        std::lock_guard lock(_mutex);
        _waiting = std::move(job);
    }
    _wake.notify_all();
}

void SaveWriteWorker::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_waiting && !_writing; });
}

std::vector<SaveWriteWorker::Result> SaveWriteWorker::TakeResults() {
    std::lock_guard lock(_mutex);
    return std::exchange(_results, {});
}

void SaveWriteWorker::StopNotifying() {
    std::lock_guard lock(_mutex);
    _onResult = nullptr;
}

void SaveWriteWorker::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        // A job handed over before the stop is still written: it may be the last save.
        _wake.wait(lock, [this] { return _waiting || _stopping; });
        if (!_waiting) {
            return;
        }
        // The slot is emptied and `_writing` set under one lock hold, so WaitUntilIdle cannot see
        // a gap between the two.
        Job job = std::move(*_waiting);
        _waiting.reset();
        _writing = true;
        lock.unlock();
        // Stays false when `_write` throws a std::exception, so that job still gets a result.
        bool written = false;
        try {
            written = _write(std::move(job.text), job.hasBackup);
        } catch (const std::exception& error) {
            engine::Log::Error("Save write failed: ", error.what());
        }
        lock.lock();
        _writing = false;
        _results.push_back({job.serial, written});
        // Under the lock, so StopNotifying never returns while a call is running.
        if (_onResult) {
            // `_mutex` is held here and is not recursive, so `_onResult` must not call back into
            // this worker.
            _onResult();
        }
        _idle.notify_all();
    }
}

}  // namespace Korvane
