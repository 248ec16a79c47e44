/*
 * Writes a save through a temporary file, and reads back the best one among the main file, the
 * backup, a leftover temporary file and kept-aside copies. Write records the checksum, writes the
 * temporary file, then has InstallTempFile rotate the old files and move the new one in. ReadAll
 * ranks what it finds and adopts the key of the first save, so later writes use that key. Hashes
 * of bytes that read well are remembered to spare InstallTempFile a full decode; hashes given to
 * Distrust are refused before that shortcut is tried.
 */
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
using Verdict = SaveChecksums::Verdict;

namespace {

// std::hash promises equal results only within one run of the program, so these values serve as
// marks in memory; the lasting checksums are those of SaveChecksums.
std::size_t HashOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

}  // namespace

SaveFileSet::SaveFileSet(Names names, SaveCodec codec, engine::FileSystem& files,
                         engine::WallClock clock)
    : _names(std::move(names)),
      _codec(std::move(codec)),
      _files(files),
      _clock(std::move(clock)),
      _checksums(_names.folder / _names.checksums) {}

bool SaveFileSet::Write(std::string text, bool hasBackup) {
    // Scrambling keeps the length, so the size of the text is already the size of the file. A text
    // of exactly the limit passes.
    if (text.size() > kMaxSaveFileBytes) {
        Log::Error("Save refused: ", text.size(), " bytes is over the ", kMaxSaveFileBytes,
                   " a load accepts");
        return false;
    }
    if (!EnsureFolder()) {
        return false;
    }
    _codec.SimpleEncrypt(text);
    // The checksum goes first: a file on disk is never newer than the list vouching for it.
    _checksums.Load(_files);
    // The files are read only when there is no list yet: a first list holding just the new save
    // would leave the saves already on disk without a checksum.
    const std::vector<std::string> onDisk =
        _checksums.HasList() ? std::vector<std::string>{} : ReadableFilesOnDisk();
    // Stops here while no save file has been touched yet.
    if (!_checksums.Add(_files, text, onDisk)) {
        return false;
    }
    if (!engine::WriteTempFile(_files, MainPath(), text)) {
        return false;
    }
    if (!InstallTempFile(hasBackup)) {
        // Retried in full by the next save; the previous files are as they were.
        engine::DiscardTempFile(_files, MainPath());
        return false;
    }
    // Lets the next Write recognise this main file by its hash and rotate it without decoding it.
    RememberHash(HashOf(text));
    return true;
}

std::optional<DecodedSave> SaveFileSet::Read() {
    std::vector<Found> found = ReadAll();
    if (found.empty()) {
        return std::nullopt;
    }
    return std::move(found.front().save);
}

std::vector<SaveFileSet::Found> SaveFileSet::ReadAll() {
    // The result is not needed: a failure is logged, and reading goes on with whatever can be
    // found.
    EnsureFolder();
    _checksums.Load(_files);
    std::vector<Candidate> found;
    if (std::optional<Candidate> main = ReadCandidate(MainPath(), "the main file", true)) {
        found.push_back(std::move(*main));
    }
    if (std::optional<Candidate> backup = ReadCandidate(BackupPath(), "the backup", true)) {
        found.push_back(std::move(*backup));
    }
    // An intact backup before a damaged main file.
    std::stable_partition(found.begin(), found.end(),
                          [](const Candidate& c) { return c.verdict != Verdict::Damaged; });
    // The partition is stable, so the main file stays first when both files are damaged or neither
    // is; only a damaged main file beside an undamaged backup changes places.
    if (!found.empty() && found.front().found.origin == "the backup") {
        Log::Warning("Loaded the save from the backup ", BackupPath().string());
    }
    // Comes after the ranking because RecoverLeftoverTemp compares the leftover with the front
    // candidate alone.
    if (_files.Exists(engine::TempPathFor(MainPath()))) {
        RecoverLeftoverTemp(found);
    }
    if (found.empty()) {
        // A last resort, tried when nothing else reads. If a copy is found, an unreadable main
        // file stays in place until InstallTempFile keeps it aside at the next write.
        if (std::optional<Candidate> aside = NewestReadableAsideCopy()) {
            found.push_back(std::move(*aside));
        } else {
            KeepUnreadableFilesAside();
        }
    }
    std::vector<Found> saves;
    saves.reserve(found.size());
    for (Candidate& candidate : found) {
        saves.push_back(std::move(candidate.found));
    }
    if (!saves.empty()) {
        AdoptKeyOf(saves.front().save);
    }
    return saves;
}

void SaveFileSet::Distrust(const Found& save) {
    // Both lists must change: a hash merely forgotten here would make IsReadable decode the file,
    // find that it parses and accept it again. Marking the bytes rather than a path keeps the mark
    // true after a rename.
    std::erase(_readableHashes, save.bytesHash);
    if (std::find(_distrustedHashes.begin(), _distrustedHashes.end(), save.bytesHash) ==
        _distrustedHashes.end()) {
        _distrustedHashes.push_back(save.bytesHash);
    }
}

void SaveFileSet::RecoverLeftoverTemp(std::vector<Candidate>& found) {
    const std::filesystem::path temp = engine::TempPathFor(MainPath());
    // No log line for an unreadable one, since a write cut short can leave an incomplete file
    // here.
    std::optional<Candidate> leftover = ReadCandidate(temp, "an interrupted write", false);
    // Null when neither file read, and then any undamaged leftover wins. Otherwise an undamaged
    // leftover from 10:05 beats a main file from 10:00, and a tie or an unknown time also goes to
    // the leftover; one from 9:55 loses unless the other save is damaged.
    const Candidate* chosen = found.empty() ? nullptr : &found.front();
    // A temporary file that reads back in full was flushed completely: it is the save an
    // interruption kept from being moved into place, so it is the newest unless the
    // clock says otherwise (or it is damaged and the other is not).
    const bool newer = leftover && leftover->verdict != Verdict::Damaged &&
                       (!chosen || chosen->verdict == Verdict::Damaged || !leftover->time ||
                        !chosen->time || *leftover->time >= *chosen->time);
    if (!newer) {
        // Done for an unreadable leftover too, before the next Write uses the same temporary path.
        KeepAsideIfPresent(temp);
        if (leftover) {
            found.push_back(std::move(*leftover));  // still a stand-in for unusable parts
        }
        return;
    }
    Log::Warning("Recovered the save from an interrupted write: ", temp.string());
    // Passing true keeps a readable main file as the backup. A failure costs only the move: the
    // save is already decoded and still goes to the front.
    if (!InstallTempFile(true)) {
        Log::Error("Could not move the recovered save into place; the next save retries");
    }
    found.insert(found.begin(), std::move(*leftover));
}

std::optional<SaveFileSet::Candidate> SaveFileSet::NewestReadableAsideCopy() {
    // Copies of the main file are all tried before those of the backup, so one that reads wins
    // over a backup copy whatever their ages.
    for (const std::filesystem::path& file : {MainPath(), BackupPath()}) {
        std::vector<std::filesystem::path> copies = engine::KeptAsideCopies(_files, file);
        for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
            if (std::optional<Candidate> found = ReadCandidate(*copy, copy->string(), false)) {
                Log::Warning("Loaded the save from the kept-aside copy ", copy->string());
                return found;
            }
        }
    }
    return std::nullopt;
}

void SaveFileSet::AdoptKeyOf(const DecodedSave& save) {
    if (save.key == _codec.Key()) {
        return;
    }
    if (save.keyRecovered) {
        Log::Warning("The save's identifier was lost; recovered it from the save file and ",
                     "saving under it from now on");
    } else {
        Log::Warning("The save was written under another identifier of this installation; ",
                     "saving under that one from now on");
    }
    // The codec changes before the callback runs, so later saves use the adopted key even when no
    // callback is set.
    _codec.UseKey(save.key);
    if (_onKeyAdopted) {
        _onKeyAdopted(save.key);
    }
}

bool SaveFileSet::EnsureFolder() {
    if (std::error_code error = _files.CreateFolder(_names.folder)) {
        Log::Error("Cannot create save folder ", _names.folder.string(), ": ", error.message());
        return false;
    }
    return true;
}

std::optional<SaveFileSet::Candidate> SaveFileSet::ReadCandidate(const std::filesystem::path& path,
                                                                 std::string origin,
                                                                 bool logProblem) {
    std::string bytes;
    engine::ReadStatus status = _files.Read(path, kMaxSaveFileBytes, bytes);
    // A missing file is normal, for example before the first save, so it is not logged.
    if (status == engine::ReadStatus::Missing) {
        return std::nullopt;
    }
    std::optional<DecodedSave> save;
    std::size_t hash = 0;
    Verdict verdict = Verdict::Unchecked;
    if (status == engine::ReadStatus::Ok) {
        // The hash and the verdict are taken first because Decode receives the bytes by move.
        hash = HashOf(bytes);
        verdict = CheckOf(bytes);
        save = _codec.Decode(std::move(bytes));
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
    // A save that decodes but fails its checksum is still returned, as it may be the only one. Its
    // hash is not remembered, so IsReadable will not take the file for an intact one.
    if (verdict == Verdict::Damaged) {
        Log::Warning("Save file ", path.string(), " is damaged: its checksum does not match");
    } else {
        RememberHash(hash);
    }
    return Candidate{
        {std::move(*save), std::move(origin), hash}, _files.ModifiedTime(path), verdict};
}

SaveChecksums::Verdict SaveFileSet::CheckOf(std::string_view bytes) const {
    return _codec.IsPlain() ? Verdict::Unchecked : _checksums.Check(bytes);
}

bool SaveFileSet::IsReadable(const std::filesystem::path& path) {
    std::string bytes;
    if (_files.Read(path, kMaxSaveFileBytes, bytes) != engine::ReadStatus::Ok) {
        return false;
    }
    const std::size_t hash = HashOf(bytes);
    // Tested before anything else, because distrusted bytes may well decode and match their
    // checksum.
    if (std::find(_distrustedHashes.begin(), _distrustedHashes.end(), hash) !=
        _distrustedHashes.end()) {
        return false;
    }
    if (std::find(_readableHashes.begin(), _readableHashes.end(), hash) != _readableHashes.end()) {
        return true;
    }
    // The checksum is compared before the move empties `bytes`, and a mismatch saves the cost of
    // decoding.
    if (CheckOf(bytes) == Verdict::Damaged || !_codec.Decode(std::move(bytes))) {
        return false;
    }
    RememberHash(hash);
    return true;
}

std::vector<std::string> SaveFileSet::ReadableFilesOnDisk() {
    std::vector<std::string> readable;
    for (const std::filesystem::path& path : {MainPath(), BackupPath()}) {
        std::string bytes;
        // Decode gets a copy because the bytes themselves are the result. No checksum is compared,
        // since Write calls this only when there is no list.
        if (_files.Read(path, kMaxSaveFileBytes, bytes) == engine::ReadStatus::Ok &&
            _codec.Decode(bytes)) {
            readable.push_back(std::move(bytes));
        }
    }
    return readable;
}

void SaveFileSet::RememberHash(std::size_t hash) {
    // Main, backup and a recovered temporary file: a handful is all that can be on disk.
    constexpr std::size_t kRemembered = 4;
    if (std::find(_readableHashes.begin(), _readableHashes.end(), hash) != _readableHashes.end()) {
        return;
    }
    // Drops the oldest: 1, 2, 3, 4 becomes 2, 3, 4, 5 when 5 arrives. A dropped hash costs one
    // more decode in IsReadable and nothing else.
    if (_readableHashes.size() == kRemembered) {
        _readableHashes.erase(_readableHashes.begin());
    }
    _readableHashes.push_back(hash);
}

void SaveFileSet::KeepUnreadableFilesAside() {
    std::vector<std::filesystem::path> kept;
    for (const std::filesystem::path& path : {MainPath(), BackupPath()}) {
        std::filesystem::path aside;
        // Leaves out a missing file, an empty one that was removed and one that could not be
        // moved, so `kept` names only copies that exist.
        if (KeepAsideIfPresent(path, &aside) && !aside.empty()) {
            kept.push_back(std::move(aside));
        }
    }
    // On a first start there are no files, so nothing is reported as lost.
    if (kept.empty()) {
        return;
    }
    std::string list;
    for (const std::filesystem::path& path : kept) {
        list += (list.empty() ? "" : ", ") + path.string();
    }
    Log::Warning("The earlier progress could not be read: no save file reads; kept as ", list,
                 "; starting fresh");
    _unreadableKeptAside = std::move(kept);
}

// True means the path is free for a new file: nothing was there, an empty file was removed, or the
// file was moved aside. False means the old file could not be kept, and callers must not write
// over it.
bool SaveFileSet::KeepAsideIfPresent(const std::filesystem::path& path,
                                     std::filesystem::path* kept) {
    if (!_files.Exists(path)) {
        return true;
    }
    std::error_code error;
    std::filesystem::path aside = engine::KeepAside(_files, path, _clock(), error);
    if (error) {
        Log::Error("Cannot keep unreadable save file ", path.string(), " aside: ", error.message());
        return false;
    }
    if (kept) {
        *kept = aside;
    }
    if (aside.empty()) {
        Log::Warning("Removed empty save file ", path.string());
    } else {
        Log::Warning("Kept unreadable save file ", path.string(), " as ", aside.string());
    }
    return true;
}

bool SaveFileSet::KeepRecordAside(std::string_view key, std::string text) {
    if (!EnsureFolder()) {
        return false;
    }
    // Keys are fixed names, but they end up in a file name: nothing but plain characters.
    std::string name = _names.main + ".";
    for (char c : key) {
        // The cast matters: std::isalnum is undefined for negative values, which a plain char can
        // hold. A key such as `a/b.c` becomes `a_b_c`, so it cannot name another folder.
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        name.push_back(plain ? c : '_');
    }
    _codec.SimpleEncrypt(text);
    const std::filesystem::path aside =
        engine::KeepBytesAside(_files, _names.folder / name, text, _clock());
    // An empty path means failure here, whereas from KeepAside without an error it means an empty
    // file was removed.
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
        // An unreadable main file goes aside and the backup is left alone. A readable one becomes
        // the backup when `hasBackup` is set, and otherwise is simply replaced by the commit
        // below.
        if (!IsReadable(main)) {
            if (!KeepAsideIfPresent(main)) {
                return false;
            }
        } else if (hasBackup) {
            // The rename below would replace the backup, so an unreadable one is kept aside first.
            // A missing backup passes, because KeepAsideIfPresent returns true for it.
            if (!IsReadable(backup) && !KeepAsideIfPresent(backup)) {
                return false;
            }
            // From here until the commit there is no main file. An interruption in between leaves
            // the backup and the complete temporary file, which ReadAll picks up.
            if (std::error_code error = _files.Rename(main, backup)) {
                Log::Error("Cannot move ", main.string(), " to the backup: ", error.message());
                return false;
            }
        }
    }
    return engine::CommitTempFile(_files, main);
}

}  // namespace Korvane
