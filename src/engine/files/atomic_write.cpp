/*
 * Replaces a file by writing its full contents to a sibling temporary file and renaming that over
 * the target. WriteTempFile must succeed before CommitTempFile runs, and nothing but the target
 * path links the steps: each derives the same temporary name from it through TempPathFor. Two
 * writers of one target would therefore share one temporary file, so their writes must not
 * overlap.
 */
#include "engine/files/atomic_write.h"

#include "engine/log.h"

namespace engine {
namespace {

bool WriteAll(FileSystem& files, FileSystem::Handle handle, std::string_view bytes,
              const std::filesystem::path& path) {
    // `done` counts the bytes accepted so far: if 4 of 10 are written, the next call gets the last
    // 6 from offset 4. Empty input skips the loop and succeeds, which leaves an empty file.
    std::size_t done = 0;
    while (done < bytes.size()) {
        FileSystem::WriteResult result =
            files.Write(handle, bytes.data() + done, bytes.size() - done);
        if (result.error) {
            Log::Error("Cannot write ", path.string(), ": ", result.error.message());
            return false;
        }
        if (result.written == 0) {
            // write(2) never returns 0 for a non-empty request unless it cannot progress.
            Log::Error("Cannot write ", path.string(), ": no progress");
            return false;
        }
        done += result.written;
    }
    return true;
}

bool FlushAndClose(FileSystem& files, FileSystem::Handle handle,
                   const std::filesystem::path& path) {
    std::error_code syncError = files.Sync(handle);
    // Close runs even after a failed flush, or the descriptor would leak; the flush error is then
    // the one reported.
    std::error_code closeError = files.Close(handle);
    if (syncError) {
        Log::Error("Cannot flush ", path.string(), ": ", syncError.message());
        return false;
    }
    if (closeError) {
        Log::Error("Cannot close ", path.string(), ": ", closeError.message());
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    return temp;
}

bool WriteTempFile(FileSystem& files, const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temp = TempPathFor(target);
    FileSystem::Handle handle = -1;
    if (std::error_code error = files.Create(temp, handle)) {
        Log::Error("Cannot create ", temp.string(), ": ", error.message());
        DiscardTempFile(files, target);
        return false;
    }
    if (!WriteAll(files, handle, bytes, temp)) {
        // The write error is already logged, so the result of this close is ignored.
        files.Close(handle);
        DiscardTempFile(files, target);
        return false;
    }
    if (!FlushAndClose(files, handle, temp)) {
        DiscardTempFile(files, target);
        return false;
    }
    return true;
}

bool CommitTempFile(FileSystem& files, const std::filesystem::path& target) {
    const std::filesystem::path temp = TempPathFor(target);
    if (std::error_code error = files.Rename(temp, target)) {
        Log::Error("Cannot move ", temp.string(), " to ", target.string(), ": ", error.message());
        return false;
    }
    if (std::error_code error = files.SyncFolder(target.parent_path())) {
        Log::Error("Cannot flush folder ", target.parent_path().string(), ": ", error.message());
        return false;
    }
    return true;
}

void DiscardTempFile(FileSystem& files, const std::filesystem::path& target) {
    const std::filesystem::path temp = TempPathFor(target);
    // After a rename that worked and a folder flush that failed, the temporary name no longer
    // exists; this check keeps that case from logging a second error.
    if (files.Exists(temp)) {
        if (std::error_code error = files.Remove(temp)) {
            Log::Error("Cannot remove ", temp.string(), ": ", error.message());
        }
    }
}

bool WriteFileAtomically(FileSystem& files, const std::filesystem::path& target,
                         std::string_view bytes) {
    if (!WriteTempFile(files, target, bytes)) {
        return false;
    }
    if (!CommitTempFile(files, target)) {
        DiscardTempFile(files, target);
        return false;
    }
    return true;
}

}  // namespace engine
