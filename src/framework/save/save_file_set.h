#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/files/wall_clock.h"
#include "framework/save/save_checksums.h"
#include "framework/save/save_codec.h"

namespace Korvane {

// The save file, its backup and the temporary file of a write in progress, all in one
// folder. No interruption at any point (crash, power cut, full disk, failing rename)
// loses the last good save:
//  - Write puts the new bytes in a temporary file first (flushed and closed, checked);
//    only then does the old main file become the backup, and the temporary file the
//    main file. A failed step removes the temporary file and leaves the others as
//    they were.
//  - The old main file becomes the backup only if it reads back as an intact save: a
//    damaged main file is never rotated over a good backup.
//  - Bytes the store cannot read (damage, another device's key) are never destroyed:
//    before a write would replace them they are kept aside, see engine::KeepAside.
//  - Read takes the main file, else the backup, preferring one whose checksum matches
//    (see SaveChecksums); a complete temporary file left by an interrupted write wins
//    when it is newer, and is then moved into place. When none of them reads under any
//    known key, the newest kept-aside copy that does is taken.
class SaveFileSet {
  public:
    struct Names {
        std::filesystem::path folder;
        std::string main;
        std::string backup;
        std::string checksums;
    };

    // A save found on disk.
    struct Found {
        DecodedSave save;
        std::string origin;     // "the main file", "the backup"... for log lines
        std::size_t bytesHash;  // of the bytes on disk
    };

    SaveFileSet(Names names, SaveCodec codec, engine::FileSystem& files, engine::WallClock clock);

    // Scrambles the envelope text and writes it as the new main file; when `hasBackup`
    // is set the previous main file becomes the backup. False (with a log line) when the
    // write did not happen; the files are then as they were and the caller may retry.
    bool Write(std::string text, bool hasBackup);

    // The newest readable save, or nullopt when there is none (the caller starts fresh).
    std::optional<DecodedSave> Read();
    // Every readable save, the one Read would take first, then the others by preference
    // (the backup, a leftover temporary file...), for a caller that finds part of the
    // first unusable. Empty when there is none.
    std::vector<Found> ReadAll();
    // The copies Read and ReadAll kept aside because neither the main file nor the backup
    // (nor an earlier kept-aside copy) could be read: the player's earlier progress, which
    // the fresh start that follows must not replace. Empty when nothing was lost.
    const std::vector<std::filesystem::path>& UnreadableKeptAside() const {
        return _unreadableKeptAside;
    }

    // The caller found part of `save` unusable: its file is kept aside instead of
    // becoming the backup, so the save that stood in for that part stays.
    void Distrust(const Found& save);

    // Keeps one participant's record text, which its participant could not read, in
    // the folder as "<main>.<key>.unreadable-<stamp>", scrambled like the save file, so
    // support can recover it after the save files no longer hold it. False (logged)
    // when it could not be written.
    bool KeepRecordAside(std::string_view key, std::string text);

    // Called when a save was read under another known key than the writing one: that
    // key writes from now on, and the caller keeps it as the device's identifier.
    void SetOnKeyAdopted(std::function<void(const std::string&)> onKeyAdopted) {
        _onKeyAdopted = std::move(onKeyAdopted);
    }

    const SaveCodec& Codec() const { return _codec; }
    std::filesystem::path MainPath() const { return _names.folder / _names.main; }
    std::filesystem::path BackupPath() const { return _names.folder / _names.backup; }
    std::filesystem::path ChecksumPath() const { return _checksums.File(); }

  private:
    struct Candidate {
        Found found;
        std::optional<std::filesystem::file_time_type> time;
        SaveChecksums::Verdict verdict;
    };

    bool EnsureFolder();
    // A plain save (a development setting) is meant to be edited by hand: its checksums
    // are written but not held against it.
    SaveChecksums::Verdict CheckOf(std::string_view bytes) const;
    std::optional<Candidate> ReadCandidate(const std::filesystem::path& path, std::string origin,
                                           bool logProblem);
    // Whether the file reads back as an intact save. Files this store wrote or loaded
    // are recognised by a hash of their bytes instead of being parsed again on every save.
    bool IsReadable(const std::filesystem::path& path);
    void RememberHash(std::size_t hash);
    // `kept`, when given, receives the kept-aside copy's path (empty for a removed empty file).
    bool KeepAsideIfPresent(const std::filesystem::path& path,
                            std::filesystem::path* kept = nullptr);
    // Neither file reads: both are kept aside now, before a fresh start writes.
    void KeepUnreadableFilesAside();
    // Moves a complete temporary file into the main slot, rotating or keeping aside
    // what is there. On failure the temporary file stays for the caller to handle.
    bool InstallTempFile(bool hasBackup);
    void RecoverLeftoverTemp(std::vector<Candidate>& found);
    std::optional<Candidate> NewestReadableAsideCopy();
    // The bytes of the main file and the backup when they read as saves.
    std::vector<std::string> ReadableFilesOnDisk();
    void AdoptKeyOf(const DecodedSave& save);

    Names _names;
    SaveCodec _codec;
    engine::FileSystem& _files;
    engine::WallClock _clock;
    SaveChecksums _checksums;
    std::vector<std::size_t> _readableHashes;  // the last few, newest last
    std::vector<std::size_t> _distrustedHashes;
    std::vector<std::filesystem::path> _unreadableKeptAside;
    std::function<void(const std::string&)> _onKeyAdopted;
};

}  // namespace Korvane
