#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/event.h"
#include "framework/save/save_file_set.h"
#include "framework/save/save_write_worker.h"
#include "framework/save/saveable.h"

namespace engine {
class MainThreadDispatcher;
}

namespace Korvane {

// The save store's logic, free of the component around it (SaveManager): the
// participants in registration order, the dirty check, the envelope, and the file
// backend. Main thread only.
//
// A save builds its bytes on the main thread, written straight without a JSON tree for
// the envelope. The file write (temporary file, flushes, rename, see SaveFileSet) runs
// on the calling thread, or, once WriteInBackground was called, on a worker thread of
// the store (see SaveWriteWorker): the outcome of each write then comes back through
// the main thread's dispatcher, and OnSaved / OnSaveFailed are raised there. Whatever
// reads or writes the files otherwise (Load, Files()...) first waits for the worker.
//
// Participants are not owned. One that is destroyed while registered (its scene
// unloaded) is never touched again: its place keeps the record as last loaded or
// saved, which later saves write in its stead, until a participant registers under
// its key again (a reloaded scene) and takes the place back.
//
// A record text its participant could not read (SetData said so) is tried from the
// other saves on disk (the backup, an interrupted write) before the participant starts
// fresh; the file it came from is then never rotated over the one that stood in. A
// record no save could give is kept aside in the save folder before the next write,
// since two saves later neither file would hold it any more.
class SaveStore {
  public:
    // The save file and its backup, in the "Save" folder of the data folder.
    static constexpr const char* SAVE_NAME = "soaivcusarhpfzfqpstsunjwpqc";
    static constexpr const char* BACKUP_SAVE_NAME = "_xvsnhkhcidzkijgyskotqcxloyy";
    // The checksums of the files, beside them (see SaveChecksums).
    static constexpr const char* CHECKSUM_NAME = "soaivcusarhpfzfqpstsunjwpqc.check";
    static SaveFileSet::Names FileNamesIn(std::filesystem::path folder) {
        return {std::move(folder), SAVE_NAME, BACKUP_SAVE_NAME, CHECKSUM_NAME};
    }

    explicit SaveStore(SaveFileSet files) : _files(std::move(files)) {}
    // Finishes the writes handed to the worker: the last save is on disk when it returns.
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Stores `data` under data.SaveKey(); a participant registered under a key already
    // present replaces the earlier one and keeps its position.
    void RegisterSaveData(ISaveable& data);
    // Removes `data` and its key: the next save no longer writes its record.
    void UnregisterSaveData(const ISaveable& data);

    // Hands every participant its record text (the empty text when the file has none),
    // then, with `notification`, calls OnAllDataLoaded on each, in registration order.
    void Load(bool notification);

    // Writes every participant when at least one has changed, or when the last write
    // failed. A participant's changed mark is cleared once its record is taken for the
    // write; a write that fails marks the participants it took changed again, so the
    // next save retries (full disk...). True when the file was written; when writing in
    // the background, true when the save was handed to the worker (its outcome follows
    // with OnSaved or OnSaveFailed).
    bool Save(bool hasBackup);

    // From now on Save hands the file write to a worker thread and returns at once; the
    // outcome of each write is delivered on the main thread through `dispatcher`. A save
    // handed over while an earlier one waits for the worker replaces it. Call
    // WriteOnMainThread before the dispatcher goes. Where no thread can be started the
    // store goes on writing on the calling thread (logged).
    void WriteInBackground(engine::MainThreadDispatcher& dispatcher);
    // Finishes the writes handed over, delivers their outcomes, and writes on the
    // calling thread from now on.
    void WriteOnMainThread();
    // Waits for the writes handed over and delivers their outcomes: after it the last
    // save is on disk, or OnSaveFailed was raised. Quitting and going to the background
    // call it, since the system may end the process then.
    void Flush();

    // The file backend: `data` is the envelope's text, unscrambled.
    bool SaveToFile(std::string data, bool hasBackup);
    bool LoadFromFile(std::string& data);
    void SimpleEncrypt(std::string& data) const { _files.Codec().SimpleEncrypt(data); }

    // Waits for the worker first, so the caller never meets a write in progress.
    SaveFileSet& Files();

    // The record text of `key` as last loaded, or as written by the newest save that
    // reached the disk; empty when there is none.
    const std::string& RecordText(const std::string& key) const;

    // Raised after every save whose file write succeeded, once the participants are
    // marked unchanged.
    engine::Event<> OnSaved;
    // Raised after every save that had something to write but could not (full disk...);
    // the participants stay changed, so the next save retries.
    engine::Event<> OnSaveFailed;

    // Expires with the store: one following its events that may outlive it (the store
    // of the process replaced) checks it before unsubscribing.
    std::weak_ptr<const bool> Lifetime() const { return _lifetime; }

  private:
    struct Place {
        ISaveable* participant = nullptr;
        std::weak_ptr<const bool> lifetime;         // expires with the participant
        std::string lastText;                       // the record as last loaded or saved
        std::optional<std::string> unreadableText;  // to keep aside before the next write

        // The participant, or null once it is gone.
        ISaveable* Live() const { return lifetime.expired() ? nullptr : participant; }
    };

    // A save handed to the writer whose outcome is not delivered yet.
    struct PendingSave {
        std::uint64_t serial = 0;
        std::vector<EnvelopeEntry> entries;    // as written
        std::vector<std::string> changedKeys;  // participants whose changed mark it cleared
    };

    bool AnyChanged() const;
    void CollectRecords(PendingSave& save) const;
    // A gone participant's record: the newest save still pending holds its newest text.
    const std::string& NewestText(const std::string& key, const Place& place) const;
    void MarkTaken();
    void Deliver(const SaveWriteWorker::Result& result);
    void StartWorker(engine::MainThreadDispatcher& dispatcher);
    void DeliverResults();
    void WaitForWorker();
    bool KeepUnreadableRecordsAside();
    // What a participant was given: the text it kept (the first save's when none of
    // them read), whether it read, and whether that was the first save's text.
    struct Given {
        std::string text;
        bool read = false;
        bool firstRead = false;
    };
    // Gives the participant its record from the first save, else from the next save
    // whose text for it reads.
    static Given GiveRecord(ISaveable& participant, const std::string& key,
                            const std::weak_ptr<const bool>& lifetime,
                            const std::vector<SaveFileSet::Found>& saves);
    // False when the participant could not read a non-empty text.
    static bool GiveData(ISaveable& participant, const std::string& key, const std::string& text);

    SaveFileSet _files;
    tsl::ordered_map<std::string, Place> _saveDict;
    std::vector<PendingSave> _pending;  // oldest first
    std::uint64_t _nextSerial = 1;
    bool _retry = false;                // the last write failed
    std::size_t _envelopeCapacity = 0;  // the last envelope's size, reserved for the next
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
    // Last: it goes first, finishing its writes while the file set is still there.
    std::unique_ptr<SaveWriteWorker> _worker;
};

}  // namespace Korvane
