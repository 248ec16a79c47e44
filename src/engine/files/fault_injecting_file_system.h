#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/files/file_system.h"

namespace engine {

// A FileSystem that passes every call to another one, except where told to fail: the
// seam that lets tests break a crash-safe write at each of its steps. Only calls that
// change something are counted and can fail (create, write, sync, close, rename,
// remove, folder sync, folder creation); reads always pass through.
class FaultInjectingFileSystem final : public FileSystem {
  public:
    explicit FaultInjectingFileSystem(FileSystem& inner = FileSystem::Real()) : inner_(inner) {}

    // The `call`-th counted call from now (1-based) fails with `error`; later calls pass.
    void FailCall(int call, std::errc error = std::errc::io_error);
    // The `call`-th counted call and every one after it fail: the program "died" there.
    // Nothing after that point reaches the disk, not even clean-up.
    void FailFromCall(int call, std::errc error = std::errc::io_error);
    // Every write takes at most `bytes` per call (short writes); 0 lifts the limit.
    void LimitWriteSize(std::size_t bytes) { maxWrite_ = bytes; }
    // Runs `hook` on the calling thread before each counted call, with its name and its
    // number since the last Reset (1-based): a test can hold a writing thread at a
    // chosen step, or end the process there. Not cleared by Reset.
    void OnCall(std::function<void(std::string_view name, int call)> hook) {
        hook_ = std::move(hook);
    }
    // Clears failures and the call log.
    void Reset();

    // The counted calls since the last Reset, one name per call ("create", "rename"...).
    const std::vector<std::string>& Calls() const { return calls_; }

    std::error_code Create(const Path& path, Handle& handle) override;
    WriteResult Write(Handle handle, const char* data, std::size_t size) override;
    std::error_code Sync(Handle handle) override;
    std::error_code Close(Handle handle) override;
    std::error_code Rename(const Path& from, const Path& to) override;
    std::error_code Remove(const Path& path) override;
    std::error_code SyncFolder(const Path& folder) override;
    std::error_code CreateFolder(const Path& folder) override;

    bool Exists(const Path& path) override { return inner_.Exists(path); }
    ReadStatus Read(const Path& path, std::size_t maxBytes, std::string& bytes) override {
        return inner_.Read(path, maxBytes, bytes);
    }
    std::optional<std::filesystem::file_time_type> ModifiedTime(const Path& path) override {
        return inner_.ModifiedTime(path);
    }
    std::vector<Path> List(const Path& folder) override { return inner_.List(folder); }

  private:
    // Logs the call; the error it must fail with, if any.
    std::error_code Count(const char* name);

    FileSystem& inner_;
    std::vector<std::string> calls_;
    int failAt_ = 0;
    bool failAfter_ = false;
    std::errc error_ = std::errc::io_error;
    std::size_t maxWrite_ = 0;
    std::function<void(std::string_view, int)> hook_;
};

}  // namespace engine
