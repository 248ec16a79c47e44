#include "engine/files/keep_aside.h"

#include <ctime>
#include <string>

#include "engine/files/atomic_write.h"

namespace engine {
namespace {

std::string UtcStamp(std::chrono::system_clock::time_point now) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path FreeAsideName(FileSystem& files, const std::filesystem::path& file,
                                    std::chrono::system_clock::time_point now) {
    const std::string base = file.string() + ".unreadable-" + UtcStamp(now);
    std::filesystem::path aside = base;
    for (int copy = 2; files.Exists(aside); ++copy) {
        aside = base + "-" + std::to_string(copy);
    }
    return aside;
}

}  // namespace

std::filesystem::path KeepAside(FileSystem& files, const std::filesystem::path& file,
                                std::chrono::system_clock::time_point now, std::error_code& error) {
    std::filesystem::path aside = FreeAsideName(files, file, now);
    error = files.Rename(file, aside);
    if (error) {
        return {};
    }
    return aside;
}

std::filesystem::path KeepBytesAside(FileSystem& files, const std::filesystem::path& file,
                                     std::string_view bytes,
                                     std::chrono::system_clock::time_point now) {
    std::filesystem::path aside = FreeAsideName(files, file, now);
    if (!WriteFileAtomically(files, aside, bytes)) {
        return {};
    }
    return aside;
}

}  // namespace engine
