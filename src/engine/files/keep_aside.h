#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/files/file_system.h"

namespace engine {

// Moves a file the program could not read out of the way, in the same folder, under a
// name that says why: "<name>.unreadable-<yyyymmdd-hhmmss>" in UTC, with "-2", "-3"...
// added when that name is taken. Bytes we cannot read may still be someone's progress
// (written under another device key, or damaged in a way support can repair), so they
// are never overwritten. Only the newest kKeptAsideCopies copies of one file are kept;
// older ones are removed. An empty file holds nothing to recover: it is removed
// instead, and the result is an empty path with no error. Returns the new path, or an
// empty path and `error` on failure. Logs nothing: the caller says in one line what it
// found and where it went. The folder is flushed with the caller's next commit.
inline constexpr std::size_t kKeptAsideCopies = 3;

std::filesystem::path KeepAside(FileSystem& files, const std::filesystem::path& file,
                                std::chrono::system_clock::time_point now, std::error_code& error);

// The copies of `file` kept aside, oldest first.
std::vector<std::filesystem::path> KeptAsideCopies(FileSystem& files,
                                                   const std::filesystem::path& file);

// The same for bytes held in memory (a part of a file that could not be read, kept
// before the file is replaced): writes them crash-safely to a new file named as
// KeepAside would name `file`. Returns the new path, or an empty path when the write
// failed (which logs its own line).
std::filesystem::path KeepBytesAside(FileSystem& files, const std::filesystem::path& file,
                                     std::string_view bytes,
                                     std::chrono::system_clock::time_point now);

}  // namespace engine
