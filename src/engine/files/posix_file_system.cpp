/*
 * Implements the file operations with POSIX calls and std::filesystem, turning failures into error
 * codes or a ReadStatus. The object has no data members, so callers can share the single instance
 * from Real(). A descriptor from Create belongs to the caller until Close, while Read and
 * SyncFolder close the ones they open. Browser builds differ in SyncFolder, which asks the page to
 * store the files.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdio>

#include "engine/files/file_system.h"

namespace engine {
namespace {

// Must run straight after the failing call, since a later library call may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

class PosixFileSystem final : public FileSystem {
  public:
    std::error_code Create(const Path& path, Handle& handle) override {
        do {
            // O_CLOEXEC keeps the descriptor from passing into a program started by exec. The mode
            // applies only to a newly created file and is still narrowed by the umask.
            handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        } while (handle < 0 && errno == EINTR);
        return handle < 0 ? LastError() : std::error_code{};
    }

    WriteResult Write(Handle handle, const char* data, std::size_t size) override {
        ssize_t written;
        // A signal before the first byte gives EINTR and is retried; one after some bytes gives a
        // short count, which goes to the caller as it is.
        do {
            written = ::write(handle, data, size);
        } while (written < 0 && errno == EINTR);
        if (written < 0) {
            return {0, LastError()};
        }
        return {static_cast<std::size_t>(written), {}};
    }

    std::error_code Sync(Handle handle) override {
        return ::fsync(handle) == 0 ? std::error_code{} : LastError();
    }

    // Not retried on EINTR: on Linux the descriptor is released either way.
    std::error_code Close(Handle handle) override {
        return ::close(handle) == 0 ? std::error_code{} : LastError();
    }

    std::error_code Rename(const Path& from, const Path& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
    }

    std::error_code Remove(const Path& path) override {
        return ::unlink(path.c_str()) == 0 ? std::error_code{} : LastError();
    }

    std::error_code SyncFolder(const Path& folder) override {
#ifdef __EMSCRIPTEN__
        // In the browser the files live in memory: a folder flush is the moment they go
        // to the page's persistent storage (IndexedDB), which the page writes in the
        // background, one sync at a time.
        (void)folder;
        EM_ASM({
            if (Module.elemixPersist)
                Module.elemixPersist();
        });
        return {};
#else
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return LastError();
        }
        // The error is captured before close, which may change errno.
        std::error_code error = ::fsync(fd) == 0 ? std::error_code{} : LastError();
        ::close(fd);
        return error;
#endif
    }

    std::error_code CreateFolder(const Path& folder) override {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        return error;
    }

    bool Exists(const Path& path) override {
        std::error_code error;
        // This overload returns false when the lookup itself fails, so a path that cannot be
        // examined counts as absent.
        return std::filesystem::exists(path, error);
    }

    ReadStatus Read(const Path& path, std::size_t maxBytes, std::string& bytes) override {
        bytes.clear();
        int fd;
        do {
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        }
        ReadStatus status = ReadOpenFile(fd, maxBytes, bytes);
        ::close(fd);
        if (status != ReadStatus::Ok) {
            // Drops chunks read before a failure, so the caller gets either the whole file or an
            // empty string.
            bytes.clear();
        }
        return status;
    }

    std::optional<std::filesystem::file_time_type> ModifiedTime(const Path& path) override {
        std::error_code error;
        auto time = std::filesystem::last_write_time(path, error);
        if (error) {
            return std::nullopt;
        }
        return time;
    }

    std::vector<Path> List(const Path& folder) override {
        std::vector<Path> files;
        std::error_code error;
        // A failed open or increment ends the loop, and the entries found so far are returned.
        // Type errors go to a separate variable, so one entry that cannot be examined is skipped
        // without ending the listing.
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            std::error_code typeError;
            if (entry->is_regular_file(typeError)) {
                files.push_back(entry->path());
            }
        }
        return files;
    }

  private:
    static ReadStatus ReadOpenFile(int fd, std::size_t maxBytes, std::string& bytes) {
        struct stat info {};
        // Checks the open descriptor, not the path, so type and size belong to the very file that
        // is read.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            return ReadStatus::Failed;
        }
        if (static_cast<std::size_t>(info.st_size) > maxBytes) {
            return ReadStatus::TooLarge;
        }
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        // The size is only a hint (the file may grow while read): the cap is checked
        // again on every chunk.
        char chunk[64 * 1024];
        for (;;) {
            ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return ReadStatus::Failed;
            }
            if (got == 0) {
                return ReadStatus::Ok;
            }
            // If the cap is 100 and a 90-byte file has grown to 120, a read that returns 120 is
            // refused here; `bytes` never exceeds the cap.
            if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
                return ReadStatus::TooLarge;
            }
            bytes.append(chunk, static_cast<std::size_t>(got));
        }
    }
};

}  // namespace

// The local static is built on first use, and C++ makes that initialisation thread-safe.
FileSystem& FileSystem::Real() {
    static PosixFileSystem files;
    return files;
}

}  // namespace engine
