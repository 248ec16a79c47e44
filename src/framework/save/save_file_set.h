#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/files/wall_clock.h"
#include "framework/save/save_codec.h"

namespace Korvane {

// The save file, its backup and the temporary file of a write in progress, all in one
// folder. No interruption at any point (crash, power cut, full disk, failing rename)
// loses the last good save:
//  - Write puts the new bytes in a temporary file first (flushed and closed, checked);
//    only then does the old main file become the backup, and the temporary file the
//    main file. A failed step removes the temporary file and leaves the others as
//    they were.
//  - The old main file becomes the backup only if it reads back as a save: a damaged
//    main file is never rotated over a good backup.
//  - Bytes the store cannot read (damage, another device's key) are never destroyed:
//    before a write would replace them they are kept aside, see engine::KeepAside.
//  - Read takes the main file, else the backup; a complete temporary file left by an
//    interrupted write wins when it is newer, and is then moved into place.
class SaveFileSet {
  public:
    struct Names {
        std::filesystem::path folder;
        std::string main;
        std::string backup;
    };

    SaveFileSet(Names names, SaveCodec codec, engine::FileSystem& files, engine::WallClock clock);

    // Scrambles the envelope text and writes it as the new main file; when `hasBackup`
    // is set the previous main file becomes the backup. False (with a log line) when the
    // write did not happen; the files are then as they were and the caller may retry.
    bool Write(std::string text, bool hasBackup);

    // The newest readable save, or nullopt when there is none (the caller starts fresh).
    std::optional<DecodedSave> Read();

    // Keeps one participant's record text, which its participant could not read, in
    // the folder as "<main>.<key>.unreadable-<stamp>", scrambled like the save file, so
    // support can recover it after the save files no longer hold it. False (logged)
    // when it could not be written.
    bool KeepRecordAside(std::string_view key, std::string text);

    const SaveCodec& Codec() const { return _codec; }
    std::filesystem::path MainPath() const { return _names.folder / _names.main; }
    std::filesystem::path BackupPath() const { return _names.folder / _names.backup; }

  private:
    struct Candidate {
        DecodedSave save;
        std::optional<std::filesystem::file_time_type> time;
    };

    bool EnsureFolder();
    std::optional<Candidate> ReadCandidate(const std::filesystem::path& path, bool logProblem);
    // Whether the file reads back as a save. Files this store wrote or loaded are
    // recognised by a hash of their bytes instead of being parsed again on every save.
    bool IsReadable(const std::filesystem::path& path);
    void RememberReadable(std::string_view bytes);
    void RememberHash(std::size_t hash);
    bool KeepAsideIfPresent(const std::filesystem::path& path);
    // Moves a complete temporary file into the main slot, rotating or keeping aside
    // what is there. On failure the temporary file stays for the caller to handle.
    bool InstallTempFile(bool hasBackup);
    std::optional<DecodedSave> RecoverLeftoverTemp(std::optional<Candidate> chosen);

    Names _names;
    SaveCodec _codec;
    engine::FileSystem& _files;
    engine::WallClock _clock;
    std::vector<std::size_t> _readableHashes;  // the last few, newest last
};

}  // namespace Korvane
