/*
 * Wraps another file system and makes chosen calls to it fail. Each changing operation first goes
 * through Count, which logs its name, runs the hook and decides whether an error is due; when one
 * is, the inner call is skipped, except in Close. Failures are armed as positions in the call log,
 * so the log and the failure settings have to be reset together.
 */
#include "engine/files/fault_injecting_file_system.h"

#include <algorithm>

namespace engine {

void FaultInjectingFileSystem::FailCall(int call, std::errc error) {
    // Turns the relative number into a log position: with 3 calls logged, FailCall(2) sets 5. A
    // new setting replaces the earlier one.
    failAt_ = static_cast<int>(calls_.size()) + call;
    failAfter_ = false;
    error_ = error;
}

void FaultInjectingFileSystem::FailFromCall(int call, std::errc error) {
    FailCall(call, error);
    failAfter_ = true;
}

void FaultInjectingFileSystem::Reset() {
    calls_.clear();
    // Call numbers start at 1, so 0 means that no failure is armed.
    failAt_ = 0;
    failAfter_ = false;
    maxWrite_ = 0;
}

std::error_code FaultInjectingFileSystem::Count(const char* name) {
    calls_.emplace_back(name);
    const int call = static_cast<int>(calls_.size());
    // The hook runs before the inner call, so it sees the disk as the previous step left it.
    if (hook_) {
        hook_(name, call);
    }
    const bool fails = failAt_ > 0 && (call == failAt_ || (failAfter_ && call > failAt_));
    return fails ? std::make_error_code(error_) : std::error_code{};
}

std::error_code FaultInjectingFileSystem::Create(const Path& path, Handle& handle) {
    if (std::error_code error = Count("create")) {
        return error;
    }
    return inner_.Create(path, handle);
}

FileSystem::WriteResult FaultInjectingFileSystem::Write(Handle handle, const char* data,
                                                        std::size_t size) {
    if (std::error_code error = Count("write")) {
        return {0, error};
    }
    // With a limit of 4, a caller that loops over 10 bytes makes three counted writes: 4, 4 and 2.
    return inner_.Write(handle, data, maxWrite_ > 0 ? std::min(size, maxWrite_) : size);
}

std::error_code FaultInjectingFileSystem::Sync(Handle handle) {
    if (std::error_code error = Count("sync")) {
        return error;
    }
    return inner_.Sync(handle);
}

std::error_code FaultInjectingFileSystem::Close(Handle handle) {
    std::error_code error = Count("close");
    // The descriptor is released either way, as close(2) does.
    std::error_code innerError = inner_.Close(handle);
    return error ? error : innerError;
}

std::error_code FaultInjectingFileSystem::Rename(const Path& from, const Path& to) {
    if (std::error_code error = Count("rename")) {
        return error;
    }
    return inner_.Rename(from, to);
}

std::error_code FaultInjectingFileSystem::Remove(const Path& path) {
    if (std::error_code error = Count("remove")) {
        return error;
    }
    return inner_.Remove(path);
}

std::error_code FaultInjectingFileSystem::SyncFolder(const Path& folder) {
    if (std::error_code error = Count("sync folder")) {
        return error;
    }
    return inner_.SyncFolder(folder);
}

std::error_code FaultInjectingFileSystem::CreateFolder(const Path& folder) {
    if (std::error_code error = Count("create folder")) {
        return error;
    }
    return inner_.CreateFolder(folder);
}

}  // namespace engine
