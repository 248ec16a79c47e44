/*
 * Saves unreadable data under a dated name beside the original and trims the older copies. No
 * index is kept: the folder listing is the only record, and CopyOrder turns each name back into a
 * stamp and a number for sorting, naming and trimming. KeepAside renames the file itself, while
 * KeepBytesAside writes a new one and leaves the original alone; both trim only once the new copy
 * is in place, so a failure costs no older copy.
 */
#include "engine/files/keep_aside.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "engine/files/atomic_write.h"

namespace engine {
namespace {

constexpr std::string_view kAsideMark = ".unreadable-";
constexpr std::size_t kStampLength = 15;  // yyyymmdd-hhmmss

std::string UtcStamp(std::chrono::system_clock::time_point now) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    // The fields are zero-padded to a fixed width, so comparing two stamps as text compares them
    // by time.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Where a kept-aside copy sorts among its siblings: its stamp, then its copy number
// ("-2", "-3"...; none is the first). Nullopt for names that are not such a copy.
std::optional<std::pair<std::string, int>> CopyOrder(std::string_view name,
                                                     std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix || name.size() < prefix.size() + kStampLength) {
        return std::nullopt;
    }
    const std::string_view stamp = name.substr(prefix.size(), kStampLength);
    const std::string_view rest = name.substr(prefix.size() + kStampLength);
    int copy = 1;
    if (!rest.empty()) {
        const char* first = rest.data() + 1;
        const char* last = rest.data() + rest.size();
        // The number must run to the end of the name: "-2" gives 2, while "-2.tmp" stops at the
        // dot and is refused. This keeps a temporary file left by an interrupted KeepBytesAside
        // out of the list.
        if (rest[0] != '-' || std::from_chars(first, last, copy).ptr != last) {
            return std::nullopt;
        }
    }
    return std::pair{std::string(stamp), copy};
}

// A name after every copy of `file` kept this second: removed older copies must not
// free a name that would then sort before the copies that stay.
std::filesystem::path FreeAsideName(FileSystem& files, const std::filesystem::path& file,
                                    std::chrono::system_clock::time_point now) {
    const std::string stamp = UtcStamp(now);
    const std::string prefix = file.filename().string() + std::string(kAsideMark);
    int last = 0;
    for (const std::filesystem::path& copy : KeptAsideCopies(files, file)) {
        // `order` holds a value here without a check, because KeptAsideCopies returns only names
        // that CopyOrder accepted with this same prefix.
        if (auto order = CopyOrder(copy.filename().string(), prefix); order->first == stamp) {
            last = std::max(last, order->second);
        }
    }
    const std::string base = file.string() + std::string(kAsideMark) + stamp;
    auto named = [&base](int copy) {
        return std::filesystem::path(copy == 1 ? base : base + "-" + std::to_string(copy));
    };
    // If only "-2" and "-3" remain for this second, the next copy is "-4", even though the plain
    // name is free. The loop then steps over names that the listing leaves out, such as a folder.
    int copy = last + 1;
    while (files.Exists(named(copy))) {
        ++copy;
    }
    return named(copy);
}

void RemoveOldCopies(FileSystem& files, const std::filesystem::path& file) {
    std::vector<std::filesystem::path> copies = KeptAsideCopies(files, file);
    // Adding on the left avoids the unsigned wrap-around that size() - 3 would hit with fewer than
    // 3 copies. With 5 copies, indexes 0 and 1, the oldest, are removed.
    for (std::size_t i = 0; i + kKeptAsideCopies < copies.size(); ++i) {
        files.Remove(copies[i]);  // a copy that stays is harmless
    }
}

}  // namespace

std::vector<std::filesystem::path> KeptAsideCopies(FileSystem& files,
                                                   const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + std::string(kAsideMark);
    std::vector<std::pair<std::pair<std::string, int>, std::filesystem::path>> found;
    for (std::filesystem::path& path : files.List(file.parent_path())) {
        if (auto order = CopyOrder(path.filename().string(), prefix)) {
            found.emplace_back(std::move(*order), std::move(path));
        }
    }
    // The copy number is compared as an integer, so "-10" sorts after "-9", which text order would
    // reverse.
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> copies;
    copies.reserve(found.size());
    for (auto& [order, path] : found) {
        copies.push_back(std::move(path));
    }
    return copies;
}

std::filesystem::path KeepAside(FileSystem& files, const std::filesystem::path& file,
                                std::chrono::system_clock::time_point now, std::error_code& error) {
    std::string probe;
    // With a cap of 0 only an empty file reads as Ok; one with content gives TooLarge without
    // being read. A missing file falls through to the rename, which reports the error.
    if (files.Read(file, 0, probe) == ReadStatus::Ok) {  // nothing in it
        error = files.Remove(file);
        return {};
    }
    std::filesystem::path aside = FreeAsideName(files, file, now);
    error = files.Rename(file, aside);
    if (error) {
        return {};
    }
    RemoveOldCopies(files, file);
    return aside;
}

std::filesystem::path KeepBytesAside(FileSystem& files, const std::filesystem::path& file,
                                     std::string_view bytes,
                                     std::chrono::system_clock::time_point now) {
    std::filesystem::path aside = FreeAsideName(files, file, now);
    if (!WriteFileAtomically(files, aside, bytes)) {
        return {};
    }
    RemoveOldCopies(files, file);
    return aside;
}

}  // namespace engine
