#include "framework/save/save_store.h"

#include <exception>
#include <optional>
#include <vector>

#include "engine/log.h"
#include "framework/save/record_json.h"

namespace Korvane {

using engine::Log;

void SaveStore::RegisterSaveData(ISaveable& data) {
    Place& place = _saveDict[data.SaveKey()];
    place.participant = &data;
    place.lifetime = data._lifetime;
}

void SaveStore::UnregisterSaveData(const ISaveable& data) {
    auto found = _saveDict.find(data.SaveKey());
    if (found != _saveDict.end() && found->second.Live() == &data) {
        _saveDict.erase(found);
    }
}

namespace {

// The record text `save` holds for `key`, or the empty text.
std::string RecordIn(const SaveFileSet::Found& save, const std::string& key) {
    auto found = save.save.envelope.find(key);
    return found == save.save.envelope.end() ? std::string() : found->second;
}

}  // namespace

void SaveStore::Load(bool notification) {
    const std::vector<SaveFileSet::Found> saves = _files.ReadAll();
    // A participant may register, unregister or destroy others from its hooks: walk a
    // list taken beforehand, checking each one is still there.
    struct Entry {
        std::string key;
        ISaveable* participant;
        std::weak_ptr<const bool> lifetime;
    };
    std::vector<Entry> participants;
    for (const auto& [key, place] : _saveDict) {
        if (ISaveable* participant = place.Live()) {
            participants.push_back({key, participant, place.lifetime});
        }
    }
    bool firstSaveUnusable = false;
    for (const Entry& entry : participants) {
        if (entry.lifetime.expired()) {
            continue;
        }
        const Given given = GiveRecord(*entry.participant, entry.key, entry.lifetime, saves);
        // The file around a record that did not read must not become the backup: the
        // record may be needed from there again.
        firstSaveUnusable = firstSaveUnusable || (!given.firstRead && saves.size() > 1);
        auto place = _saveDict.find(entry.key);
        if (place != _saveDict.end() && place->second.participant == entry.participant) {
            place.value().unreadableText =
                given.read ? std::nullopt : std::optional<std::string>(given.text);
            place.value().lastText = given.text;
        }
    }
    if (firstSaveUnusable) {
        _files.Distrust(saves.front());
    }
    if (!notification) {
        return;
    }
    for (const Entry& entry : participants) {
        if (entry.lifetime.expired()) {
            continue;
        }
        try {
            entry.participant->OnAllDataLoaded();
        } catch (const std::exception& error) {
            Log::Error("Save participant ", entry.key, " failed after loading: ", error.what());
        }
    }
}

SaveStore::Given SaveStore::GiveRecord(ISaveable& participant, const std::string& key,
                                       const std::weak_ptr<const bool>& lifetime,
                                       const std::vector<SaveFileSet::Found>& saves) {
    Given given;
    given.text = saves.empty() ? std::string() : RecordIn(saves.front(), key);
    given.read = given.firstRead = GiveData(participant, key, given.text);
    for (std::size_t i = 1; i < saves.size() && !given.read && !lifetime.expired(); ++i) {
        std::string other = RecordIn(saves[i], key);
        if (other.empty() || other == given.text) {
            continue;
        }
        if (GiveData(participant, key, other)) {
            Log::Warning("Save participant ", key, " took its record from ", saves[i].origin,
                         " instead");
            given = {std::move(other), true, false};
        }
    }
    return given;
}

bool SaveStore::GiveData(ISaveable& participant, const std::string& key, const std::string& text) {
    try {
        return participant.SetData(text) || text.empty();
    } catch (const std::exception& error) {
        Log::Error("Save participant ", key, " could not read its record: ", error.what());
    }
    if (text.empty()) {
        return true;
    }
    // Give it a usable fresh record; the text is kept aside before the next save.
    try {
        participant.SetData({});
    } catch (const std::exception& error) {
        Log::Error("Save participant ", key, " could not build a fresh record: ", error.what());
    }
    return false;
}

bool SaveStore::Save(bool hasBackup) {
    if (!AnyChanged()) {
        return false;
    }
    LoadDictionary envelope;
    std::string text;
    try {
        envelope = BuildEnvelope();
        text = WriteEnvelope(envelope);
    } catch (const std::exception& error) {
        Log::Error("Save failed while building the save: ", error.what());
        OnSaveFailed.Invoke();
        return false;
    }
    // Before the write: after it only the backup holds those texts, and the next write
    // would drop them.
    if (!KeepUnreadableRecordsAside() || !SaveToFile(std::move(text), hasBackup)) {
        OnSaveFailed.Invoke();
        return false;
    }
    for (auto place = _saveDict.begin(); place != _saveDict.end(); ++place) {
        if (ISaveable* participant = place->second.Live()) {
            participant->SetDataChanged(false);
        }
        auto saved = envelope.find(place->first);
        if (saved != envelope.end()) {
            place.value().lastText = std::move(saved.value());
        }
    }
    OnSaved.Invoke();
    return true;
}

bool SaveStore::AnyChanged() const {
    for (const auto& [key, place] : _saveDict) {
        if (ISaveable* participant = place.Live(); participant && participant->DataChanged()) {
            return true;
        }
    }
    return false;
}

LoadDictionary SaveStore::BuildEnvelope() const {
    LoadDictionary envelope;
    envelope.reserve(_saveDict.size());
    for (const auto& [key, place] : _saveDict) {
        if (ISaveable* participant = place.Live()) {
            envelope.emplace(key, ToSaveText(participant->GetData()));
        } else if (!place.lastText.empty()) {
            envelope.emplace(key, place.lastText);
        }
    }
    return envelope;
}

bool SaveStore::KeepUnreadableRecordsAside() {
    for (auto place = _saveDict.begin(); place != _saveDict.end(); ++place) {
        std::optional<std::string>& unreadable = place.value().unreadableText;
        if (!unreadable) {
            continue;
        }
        // Not written: the save waits, since it would start to push the text out.
        if (!_files.KeepRecordAside(place->first, *unreadable)) {
            return false;
        }
        unreadable.reset();
    }
    return true;
}

bool SaveStore::SaveToFile(std::string data, bool hasBackup) {
    return _files.Write(std::move(data), hasBackup);
}

bool SaveStore::LoadFromFile(std::string& data) {
    std::optional<DecodedSave> save = _files.Read();
    if (!save) {
        data.clear();
        return false;
    }
    data = std::move(save->text);
    return true;
}

}  // namespace Korvane
