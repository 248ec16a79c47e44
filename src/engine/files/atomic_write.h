#pragma once

#include <filesystem>
#include <string_view>

#include "engine/files/file_system.h"

namespace engine {

// Crash-safe replacement of a file: the new bytes go to a temporary file next to the
// target ("<target>.tmp"), are flushed to the device and closed with the result
// checked, and only then renamed over the target, after which the folder itself is
// flushed. A crash, a power cut or a full disk at any moment leaves either the old file
// or the complete new one, never a torn mix.
//
// The two halves are separate so a caller can act between them (the save store
// rotates its backup there). Every failure removes the temporary file and logs one
// line; the caller retries the whole write later rather than re-flushing a file whose
// flush failed once (its pages may already be dropped).

std::filesystem::path TempPathFor(const std::filesystem::path& target);

// Writes `bytes` to TempPathFor(target): every byte (short writes are continued),
// fsync, checked close. False when any step failed; the temporary file is then gone.
bool WriteTempFile(FileSystem& files, const std::filesystem::path& target, std::string_view bytes);

// Renames the temporary file over `target` and flushes the folder. When the rename
// fails the temporary file stays: the caller decides whether to discard it. A failed
// folder flush after the rename is reported as failure too (the new file may not
// survive a power cut yet).
bool CommitTempFile(FileSystem& files, const std::filesystem::path& target);

// Removes a temporary file left by WriteTempFile when the caller gives up on it.
void DiscardTempFile(FileSystem& files, const std::filesystem::path& target);

// WriteTempFile then CommitTempFile; a failed commit discards the temporary file.
bool WriteFileAtomically(FileSystem& files, const std::filesystem::path& target,
                         std::string_view bytes);

}  // namespace engine
