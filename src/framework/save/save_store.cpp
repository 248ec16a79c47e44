/*
 * Gathers the participants' records into one envelope text, gets it written, and hands the records
 * back on load. Each save is queued in _pending under a rising serial before its bytes go to the
 * file set, directly or through the worker. Both ways end in Deliver, which matches the outcome to
 * the queue, updates the kept texts and raises the events. The worker shares only the file set, so
 * code here waits for it before using the files itself.
 */
#include "framework/save/save_store.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/dispatcher.h"
#include "engine/log.h"

namespace Korvane {

using engine::Log;

SaveStore::~SaveStore() {
    if (_worker) {
        // Notifications stop first, so finishing the last writes posts nothing more to the
        // dispatcher; outcomes not delivered by now raise no event.
        _worker->StopNotifying();
        _worker.reset();
    }
}

void SaveStore::RegisterSaveData(ISaveable& data) {
    // An existing place keeps its lastText and unreadableText. Registering does not call SetData:
    // the participant gets its record at the next Load.
    Place& place = _saveDict[data.SaveKey()];
    place.participant = &data;
    place.lifetime = data._lifetime;
}

void SaveStore::UnregisterSaveData(const ISaveable& data) {
    auto found = _saveDict.find(data.SaveKey());
    // The identity check keeps a participant that was replaced under its key from erasing its
    // successor's place.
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
    // Delivers the outcomes still due before reading; one arriving later would overwrite the texts
    // loaded here with those of an older save.
    Flush();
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
        // Looked up again because SetData may have changed the registrations. The map's iterators
        // give const access through ->, so changes go through value().
        auto place = _saveDict.find(entry.key);
        if (place != _saveDict.end() && place->second.participant == entry.participant) {
            place.value().unreadableText =
                given.read ? std::nullopt : std::optional<std::string>(given.text);
            place.value().lastText = given.text;
        }
    }
    // Example: the first save's record for one key fails and the second save's reads. The first
    // file is then distrusted, even if its other records were fine.
    if (firstSaveUnusable) {
        _files.Distrust(saves.front());
    }
    if (!notification) {
        return;
    }
    // A second pass, so that the hooks run after the records have been handed out and one
    // participant may look at another's data. An exception ends only that participant's hook.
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
    // A key missing from the first save gives the empty text, which counts as read, so the older
    // saves are not searched for it.
    given.read = given.firstRead = GiveData(participant, key, given.text);
    for (std::size_t i = 1; i < saves.size() && !given.read && !lifetime.expired(); ++i) {
        std::string other = RecordIn(saves[i], key);
        // Without a record there is nothing to try, and the same text would only fail again.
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
        // The empty text counts as read whatever SetData answers. A false answer to other text
        // returns at once; only an exception goes on to the fresh record below.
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
    if (!_retry && !AnyChanged()) {
        return false;
    }
    PendingSave save{.serial = _nextSerial++};
    std::string text;
    try {
        // CollectRecords clears no changed marks, so an exception here leaves the participants
        // changed for the next save.
        CollectRecords(save);
        text.reserve(_envelopeCapacity);
        AppendEnvelope(text, save.entries);
    } catch (const std::exception& error) {
        Log::Error("Save failed while building the save: ", error.what());
        OnSaveFailed.Invoke();
        return false;
    }
    // Before the write: after it only the backup holds those texts, and the next write
    // would drop them.
    if (!KeepUnreadableRecordsAside()) {
        OnSaveFailed.Invoke();
        return false;
    }
    // Leaves an eighth of room for growth: an envelope of 8000 bytes makes the next save reserve
    // 9000.
    _envelopeCapacity = text.size() + text.size() / 8;
    // The marks, _retry and the queue must be settled before the write: without a worker, Deliver
    // runs before Save returns, and on failure it sets the marks and _retry again.
    MarkTaken();
    _retry = false;
    const std::uint64_t serial = save.serial;
    _pending.push_back(std::move(save));
    if (_worker) {
        _worker->Submit({serial, std::move(text), hasBackup});
        return true;
    }
    const bool written = _files.Write(std::move(text), hasBackup);
    Deliver({serial, written});
    return written;
}

void SaveStore::WriteInBackground(engine::MainThreadDispatcher& dispatcher) {
    // Ends an earlier worker, which may hold another dispatcher, and leaves _worker null, so a
    // failed start falls back to direct writes.
    WriteOnMainThread();
    try {
        StartWorker(dispatcher);
    } catch (const std::system_error& error) {
        // No threads on this platform, or none left: saves still work, on this thread.
        Log::Warning("Saves are written on the main thread: no worker thread (", error.what(), ")");
    }
}

void SaveStore::StartWorker(engine::MainThreadDispatcher& dispatcher) {
    _worker = std::make_unique<SaveWriteWorker>(
        [this](std::string text, bool hasBackup) {
            return _files.Write(std::move(text), hasBackup);
        },
        [&dispatcher, lifetime = Lifetime(), this] {
            // The lifetime is checked when the posted task runs, since the store may be destroyed
            // between the post and that moment.
            dispatcher.Post([lifetime, this] {
                if (!lifetime.expired()) {
                    DeliverResults();
                }
            });
        });
}

void SaveStore::WriteOnMainThread() {
    if (!_worker) {
        return;
    }
    _worker->StopNotifying();
    _worker->WaitUntilIdle();
    // Results are taken out before the worker goes and delivered after it, so an event handler
    // that saves again already writes directly.
    const std::vector<SaveWriteWorker::Result> results = _worker->TakeResults();
    _worker.reset();
    for (const SaveWriteWorker::Result& result : results) {
        Deliver(result);
    }
}

void SaveStore::Flush() {
    WaitForWorker();
    DeliverResults();
}

SaveFileSet& SaveStore::Files() {
    WaitForWorker();
    return _files;
}

const std::string& SaveStore::RecordText(const std::string& key) const {
    static const std::string kNone;
    auto found = _saveDict.find(key);
    return found == _saveDict.end() ? kNone : found->second.lastText;
}

// Delivers nothing, unlike Flush, so no event handler can run in the middle of a save that waits
// here.
void SaveStore::WaitForWorker() {
    if (_worker) {
        _worker->WaitUntilIdle();
    }
}

void SaveStore::DeliverResults() {
    if (!_worker) {
        return;
    }
    for (const SaveWriteWorker::Result& result : _worker->TakeResults()) {
        Deliver(result);
    }
}

void SaveStore::Deliver(const SaveWriteWorker::Result& result) {
    // The saves up to this one: the earlier ones gave way to it, their bytes unwritten.
    const auto end = std::find_if(_pending.begin(), _pending.end(), [&](const PendingSave& save) {
        return save.serial > result.serial;
    });
    std::vector<PendingSave> done(std::make_move_iterator(_pending.begin()),
                                  std::make_move_iterator(end));
    // Removed before any event is raised, so a handler may call Save or Flush and find the queue
    // consistent.
    _pending.erase(_pending.begin(), end);
    if (done.empty()) {
        return;
    }
    if (result.written) {
        // Only the newest settled save reached the disk, so its entries alone become the kept
        // texts; keys unregistered since are skipped.
        for (EnvelopeEntry& entry : done.back().entries) {
            auto place = _saveDict.find(entry.key);
            if (place != _saveDict.end()) {
                place.value().lastText = std::move(entry.text);
            }
        }
        OnSaved.Invoke();
        return;
    }
    // Makes the next Save write even when no live participant is marked changed.
    _retry = true;
    // Replaced saves count too: if save 3 cleared A's mark and save 4 cleared B's, a failure of 4
    // marks both changed again.
    for (const PendingSave& save : done) {
        for (const std::string& key : save.changedKeys) {
            auto place = _saveDict.find(key);
            if (ISaveable* participant =
                    place == _saveDict.end() ? nullptr : place->second.Live()) {
                participant->SetDataChanged(true);
            }
        }
    }
    OnSaveFailed.Invoke();
}

bool SaveStore::AnyChanged() const {
    for (const auto& [key, place] : _saveDict) {
        if (ISaveable* participant = place.Live(); participant && participant->DataChanged()) {
            return true;
        }
    }
    return false;
}

void SaveStore::CollectRecords(PendingSave& save) const {
    // A record's text is about as long as last time: reserving that spares the regrowth.
    constexpr std::size_t kGrowthRoom = 256;
    save.entries.reserve(_saveDict.size());
    // The envelope is rewritten whole, so unchanged participants are written as well; changedKeys
    // notes only those whose mark must come back on failure.
    for (const auto& [key, place] : _saveDict) {
        if (ISaveable* participant = place.Live()) {
            EnvelopeEntry& entry = save.entries.emplace_back(EnvelopeEntry{key, {}});
            entry.text.reserve(place.lastText.size() + kGrowthRoom);
            participant->AppendSaveText(entry.text);
            if (participant->DataChanged()) {
                save.changedKeys.push_back(key);
            }
        } else if (const std::string& text = NewestText(key, place); !text.empty()) {
            save.entries.push_back({key, text});
        }
    }
}

const std::string& SaveStore::NewestText(const std::string& key, const Place& place) const {
    // lastText follows only once an outcome is delivered. For a participant destroyed before that,
    // the pending saves are searched, newest first, so its older record is not written over the
    // newer one.
    for (auto save = _pending.rbegin(); save != _pending.rend(); ++save) {
        for (const EnvelopeEntry& entry : save->entries) {
            if (entry.key == key) {
                return entry.text;
            }
        }
    }
    return place.lastText;
}

void SaveStore::MarkTaken() {
    for (const auto& [key, place] : _saveDict) {
        if (ISaveable* participant = place.Live()) {
            participant->SetDataChanged(false);
        }
    }
}

bool SaveStore::KeepUnreadableRecordsAside() {
    const bool any = std::any_of(_saveDict.begin(), _saveDict.end(), [](const auto& entry) {
        return entry.second.unreadableText.has_value();
    });
    // Returning early spares the usual save the wait for the worker.
    if (!any) {
        return true;
    }
    WaitForWorker();  // the file set is the worker's while it writes
    for (auto place = _saveDict.begin(); place != _saveDict.end(); ++place) {
        std::optional<std::string>& unreadable = place.value().unreadableText;
        if (!unreadable) {
            continue;
        }
        // Not written: the save waits, since it would start to push the text out.
        if (!_files.KeepRecordAside(place->first, *unreadable)) {
            return false;
        }
        // Cleared one by one: if the second of three fails, the next save starts again from the
        // second.
        unreadable.reset();
    }
    return true;
}

// Bypasses the participants: no changed mark, kept text or event is touched, and the result is
// returned directly.
bool SaveStore::SaveToFile(std::string data, bool hasBackup) {
    WaitForWorker();
    return _files.Write(std::move(data), hasBackup);
}

bool SaveStore::LoadFromFile(std::string& data) {
    WaitForWorker();
    std::optional<DecodedSave> save = _files.Read();
    if (!save) {
        data.clear();
        return false;
    }
    data = std::move(save->text);
    return true;
}

}  // namespace Korvane
