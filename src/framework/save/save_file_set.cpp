#include "framework/save/save_file_set.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/files/atomic_write.h"
#include "engine/files/keep_aside.h"
#include "engine/log.h"

namespace Korvane {

using engine::Log;

SaveFileSet::SaveFileSet(Names names, SaveCodec codec, engine::FileSystem& files,
                         engine::WallClock clock)
    : _names(std::move(names)), _codec(std::move(codec)), _files(files), _clock(std::move(clock)) {}

bool SaveFileSet::Write(std::string text, bool hasBackup) {
    if (text.size() > kMaxSaveFileBytes) {
        Log::Error("Save refused: ", text.size(), " bytes is over the ", kMaxSaveFileBytes,
                   " a load accepts");
        return false;
    }
    if (!EnsureFolder()) {
        return false;
    }
    _codec.SimpleEncrypt(text);
    if (!engine::WriteTempFile(_files, MainPath(), text)) {
        return false;
    }
    if (!InstallTempFile(hasBackup)) {
        // Retried in full by the next save; the previous files are as they were.
        engine::DiscardTempFile(_files, MainPath());
        return false;
    }
    RememberReadable(text);
    return true;
}

std::optional<DecodedSave> SaveFileSet::Read() {
    EnsureFolder();
    std::optional<Candidate> chosen = ReadCandidate(MainPath(), true);
    if (!chosen) {
        chosen = ReadCandidate(BackupPath(), true);
        if (chosen) {
            Log::Warning("Loaded the save from the backup ", BackupPath().string());
        }
    }
    if (_files.Exists(engine::TempPathFor(MainPath()))) {
        return RecoverLeftoverTemp(std::move(chosen));
    }
    if (!chosen) {
        return std::nullopt;
    }
    return std::move(chosen->save);
}

std::optional<DecodedSave> SaveFileSet::RecoverLeftoverTemp(std::optional<Candidate> chosen) {
    const std::filesystem::path temp = engine::TempPathFor(MainPath());
    std::optional<Candidate> leftover = ReadCandidate(temp, false);
    // A temporary file that reads back in full was flushed completely: it is the save an
    // interruption kept from being moved into place, so it is the newest unless the
    // clock says otherwise.
    bool newer = leftover &&
                 (!chosen || !leftover->time || !chosen->time || *leftover->time >= *chosen->time);
    if (!newer) {
        KeepAsideIfPresent(temp);
        return chosen ? std::optional<DecodedSave>(std::move(chosen->save)) : std::nullopt;
    }
    Log::Warning("Recovered the save from an interrupted write: ", temp.string());
    if (!InstallTempFile(true)) {
        Log::Error("Could not move the recovered save into place; the next save retries");
    }
    return std::move(leftover->save);
}

bool SaveFileSet::EnsureFolder() {
    if (std::error_code error = _files.CreateFolder(_names.folder)) {
        Log::Error("Cannot create save folder ", _names.folder.string(), ": ", error.message());
        return false;
    }
    return true;
}

std::optional<SaveFileSet::Candidate> SaveFileSet::ReadCandidate(const std::filesystem::path& path,
                                                                 bool logProblem) {
    std::string bytes;
    engine::ReadStatus status = _files.Read(path, kMaxSaveFileBytes, bytes);
    if (status == engine::ReadStatus::Missing) {
        return std::nullopt;
    }
    std::optional<DecodedSave> save;
    if (status == engine::ReadStatus::Ok) {
        const std::size_t hash = std::hash<std::string_view>{}(bytes);
        save = _codec.Decode(std::move(bytes));
        if (save) {
            RememberHash(hash);
        }
    }
    if (!save) {
        if (logProblem) {
            Log::Warning("Save file ", path.string(), " is unreadable (",
                         status == engine::ReadStatus::TooLarge ? "too large"
                         : status == engine::ReadStatus::Failed ? "read error"
                                                                : "damaged or another device's",
                         ")");
        }
        return std::nullopt;
    }
    return Candidate{std::move(*save), _files.ModifiedTime(path)};
}

bool SaveFileSet::IsReadable(const std::filesystem::path& path) {
    std::string bytes;
    if (_files.Read(path, kMaxSaveFileBytes, bytes) != engine::ReadStatus::Ok) {
        return false;
    }
    const std::size_t hash = std::hash<std::string_view>{}(bytes);
    if (std::find(_readableHashes.begin(), _readableHashes.end(), hash) != _readableHashes.end()) {
        return true;
    }
    if (!_codec.Decode(std::move(bytes))) {
        return false;
    }
    RememberHash(hash);
    return true;
}

void SaveFileSet::RememberReadable(std::string_view bytes) {
    RememberHash(std::hash<std::string_view>{}(bytes));
}

void SaveFileSet::RememberHash(std::size_t hash) {
    // Main, backup and a recovered temporary file: a handful is all that can be on disk.
    constexpr std::size_t kRemembered = 4;
    if (std::find(_readableHashes.begin(), _readableHashes.end(), hash) != _readableHashes.end()) {
        return;
    }
    if (_readableHashes.size() == kRemembered) {
        _readableHashes.erase(_readableHashes.begin());
    }
    _readableHashes.push_back(hash);
}

bool SaveFileSet::KeepAsideIfPresent(const std::filesystem::path& path) {
    if (!_files.Exists(path)) {
        return true;
    }
    std::error_code error;
    std::filesystem::path aside = engine::KeepAside(_files, path, _clock(), error);
    if (aside.empty()) {
        Log::Error("Cannot keep unreadable save file ", path.string(), " aside: ", error.message());
        return false;
    }
    Log::Warning("Kept unreadable save file ", path.string(), " as ", aside.string());
    return true;
}

bool SaveFileSet::KeepRecordAside(std::string_view key, std::string text) {
    if (!EnsureFolder()) {
        return false;
    }
    // Keys are fixed names, but they end up in a file name: nothing but plain characters.
    std::string name = _names.main + ".";
    for (char c : key) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        name.push_back(plain ? c : '_');
    }
    _codec.SimpleEncrypt(text);
    const std::filesystem::path aside =
        engine::KeepBytesAside(_files, _names.folder / name, text, _clock());
    if (aside.empty()) {
        Log::Error("Cannot keep the unreadable record of ", key, " aside");
        return false;
    }
    Log::Warning("Kept the unreadable record of ", key, " as ", aside.string());
    return true;
}

bool SaveFileSet::InstallTempFile(bool hasBackup) {
    const std::filesystem::path main = MainPath();
    const std::filesystem::path backup = BackupPath();
    if (_files.Exists(main)) {
        if (!IsReadable(main)) {
            if (!KeepAsideIfPresent(main)) {
                return false;
            }
        } else if (hasBackup) {
            if (!IsReadable(backup) && !KeepAsideIfPresent(backup)) {
                return false;
            }
            if (std::error_code error = _files.Rename(main, backup)) {
                Log::Error("Cannot move ", main.string(), " to the backup: ", error.message());
                return false;
            }
        }
    }
    return engine::CommitTempFile(_files, main);
}

}  // namespace Korvane
