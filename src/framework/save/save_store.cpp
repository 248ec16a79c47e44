#include "framework/save/save_store.h"

#include <exception>
#include <optional>
#include <vector>

#include "engine/log.h"
#include "framework/save/record_json.h"

namespace Korvane {

using engine::Log;

void SaveStore::RegisterSaveData(ISaveable& data) {
    _saveDict[data.SaveKey()] = &data;
}

void SaveStore::UnregisterSaveData(const ISaveable& data) {
    auto found = _saveDict.find(data.SaveKey());
    if (found != _saveDict.end() && found->second == &data) {
        _saveDict.erase(found);
    }
}

void SaveStore::Load(bool notification) {
    std::optional<DecodedSave> save = _files.Read();
    // A participant may register or unregister others from its hooks: walk a copy.
    const auto participants = _saveDict;
    for (const auto& [key, participant] : participants) {
        std::string text;
        if (save) {
            auto found = save->envelope.find(key);
            if (found != save->envelope.end()) {
                text = found->second;
            }
        }
        GiveData(*participant, key, text);
    }
    if (!notification) {
        return;
    }
    for (const auto& [key, participant] : participants) {
        try {
            participant->OnAllDataLoaded();
        } catch (const std::exception& error) {
            Log::Error("Save participant ", key, " failed after loading: ", error.what());
        }
    }
}

void SaveStore::GiveData(ISaveable& participant, const std::string& key, const std::string& text) {
    try {
        participant.SetData(text);
        return;
    } catch (const std::exception& error) {
        Log::Error("Save participant ", key, " could not read its record: ", error.what());
    }
    if (text.empty()) {
        return;
    }
    // Give it a usable fresh record; the file keeps the old one until the next save,
    // and the backup after that.
    try {
        participant.SetData({});
    } catch (const std::exception& error) {
        Log::Error("Save participant ", key, " could not build a fresh record: ", error.what());
    }
}

bool SaveStore::Save(bool hasBackup) {
    if (!AnyChanged()) {
        return false;
    }
    std::string text;
    try {
        text = WriteEnvelope(BuildEnvelope());
    } catch (const std::exception& error) {
        Log::Error("Save failed while building the save: ", error.what());
        return false;
    }
    if (!SaveToFile(std::move(text), hasBackup)) {
        return false;
    }
    for (const auto& [key, participant] : _saveDict) {
        participant->SetDataChanged(false);
    }
    return true;
}

bool SaveStore::AnyChanged() const {
    for (const auto& [key, participant] : _saveDict) {
        if (participant->DataChanged()) {
            return true;
        }
    }
    return false;
}

LoadDictionary SaveStore::BuildEnvelope() const {
    LoadDictionary envelope;
    envelope.reserve(_saveDict.size());
    for (const auto& [key, participant] : _saveDict) {
        envelope.emplace(key, ToSaveText(participant->GetData()));
    }
    return envelope;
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
