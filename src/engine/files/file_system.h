#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

// The file operations the crash-safe writers need, behind an interface so tests can
// make any single step fail (a full disk, a short write, a failing rename...). Errors
// are errno values in std::error_code; nothing here throws or logs.
class FileSystem {
  public:
    using Handle = int;
    using Path = std::filesystem::path;

    struct WriteResult {
        std::size_t written = 0;
        std::error_code error;
    };

    virtual ~FileSystem() = default;

    // Opens `path` for writing, creating it or emptying an existing file.
    virtual std::error_code Create(const Path& path, Handle& handle) = 0;
    // Writes up to `size` bytes. Like write(2) it may write fewer without an error.
    virtual WriteResult Write(Handle handle, const char* data, std::size_t size) = 0;
    // Flushes the file's bytes to the storage device.
    virtual std::error_code Sync(Handle handle) = 0;
    // Always releases the handle; an error means buffered bytes may be lost.
    virtual std::error_code Close(Handle handle) = 0;
    // Replaces `to` atomically when it exists.
    virtual std::error_code Rename(const Path& from, const Path& to) = 0;
    virtual std::error_code Remove(const Path& path) = 0;
    // Makes the folder's entries (renames, new files) durable.
    virtual std::error_code SyncFolder(const Path& folder) = 0;
    virtual std::error_code CreateFolder(const Path& folder) = 0;

    virtual bool Exists(const Path& path) = 0;
    // Reads the whole file into `bytes`, refusing files larger than `maxBytes` without
    // reading them, so a huge or hostile file never costs more memory than the cap.
    virtual ReadStatus Read(const Path& path, std::size_t maxBytes, std::string& bytes) = 0;
    virtual std::optional<std::filesystem::file_time_type> ModifiedTime(const Path& path) = 0;
    // The files in `folder` (no sub-folders), in no particular order; empty when it
    // cannot be read.
    virtual std::vector<Path> List(const Path& folder) = 0;

    // The operating system's files.
    static FileSystem& Real();
};

}  // namespace engine
