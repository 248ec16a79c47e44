#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_system.h"

namespace Korvane {

// Checksums of the save files written lately, kept in a small text file beside the save
// ("<save>.check", one "fnv1a64 <hex>" line per file, newest first). They tell a file
// changed on disk (a flipped bit, a torn sector) from an intact one without changing
// what the save file itself holds. Without the list (files of earlier builds, a lost
// list) nothing is checked.
//
// The new file's checksum is written before the file, and the list keeps the last few,
// so an interruption at any point leaves every file on disk vouched for.
class SaveChecksums {
  public:
    enum class Verdict { Unchecked, Intact, Damaged };
    // The file being written, the main file, the backup and one to spare.
    static constexpr std::size_t kKept = 4;

    explicit SaveChecksums(std::filesystem::path file) : _file(std::move(file)) {}

    // FNV-1a, 64 bits: any change of a single byte always changes it.
    static std::uint64_t Of(std::string_view bytes);

    // Reads the list on the first call only; a missing or damaged list checks nothing.
    void Load(engine::FileSystem& files);
    Verdict Check(std::string_view bytes) const;
    // Whether a list was read or written: without one, Add vouches for the files on disk.
    bool HasList() const { return _sums.has_value(); }
    // Puts the checksum of `bytes` first and writes the list crash-safely. When there
    // was no list, the files in `onDisk` (readable saves already there) are vouched for
    // too. False (logged) when the list could not be written.
    bool Add(engine::FileSystem& files, std::string_view bytes,
             const std::vector<std::string>& onDisk);

    const std::filesystem::path& File() const { return _file; }

  private:
    std::filesystem::path _file;
    bool _loaded = false;
    std::optional<std::vector<std::uint64_t>> _sums;
};

}  // namespace Korvane
