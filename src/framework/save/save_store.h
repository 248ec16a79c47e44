#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/event.h"
#include "framework/save/save_file_set.h"
#include "framework/save/saveable.h"

namespace Korvane {

// The save store's logic, free of the component around it (SaveManager): the
// participants in registration order, the dirty check, the envelope, and the file
// backend. Main thread only.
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

    // Stores `data` under data.SaveKey(); a participant registered under a key already
    // present replaces the earlier one and keeps its position.
    void RegisterSaveData(ISaveable& data);
    // Removes `data` and its key: the next save no longer writes its record.
    void UnregisterSaveData(const ISaveable& data);

    // Hands every participant its record text (the empty text when the file has none),
    // then, with `notification`, calls OnAllDataLoaded on each, in registration order.
    void Load(bool notification);

    // Writes every participant when at least one has changed. True when the file was
    // written. Participants stay marked changed until a write succeeds, so a failed
    // write (full disk...) is retried by the next save.
    bool Save(bool hasBackup);

    // The file backend: `data` is the envelope's text, unscrambled.
    bool SaveToFile(std::string data, bool hasBackup);
    bool LoadFromFile(std::string& data);
    void SimpleEncrypt(std::string& data) const { _files.Codec().SimpleEncrypt(data); }

    SaveFileSet& Files() { return _files; }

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

    bool AnyChanged() const;
    LoadDictionary BuildEnvelope() const;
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
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
};

}  // namespace Korvane
