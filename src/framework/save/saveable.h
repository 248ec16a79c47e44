#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Korvane {

class SaveStore;

// A save participant: owns one record that the save store writes under SaveKey().
//
// A participant may be destroyed while it is registered (its scene unloaded, "Main"
// reloaded): the store notices and never touches it again, see SaveStore.
class ISaveable {
  public:
    ISaveable() = default;
    // A copy is a participant of its own, registered nowhere.
    ISaveable(const ISaveable&) : ISaveable() {}
    ISaveable& operator=(const ISaveable&) { return *this; }
    virtual ~ISaveable() = default;

    // The participant's key in the save file; fixed per participant.
    virtual std::string SaveKey() const = 0;
    // Set by the participant whenever its record changes; cleared by the store once the
    // record is safely on disk.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;
    // The record as JSON, members in their saved order.
    virtual nlohmann::ordered_json GetData() const = 0;
    // Appends the record's save text, ToSaveText(GetData()), to `text`. A participant
    // with a large record writes the same bytes straight instead (see SaveTextWriter),
    // sparing every save a JSON tree of one value per member.
    virtual void AppendSaveText(std::string& text) const;
    // The record's JSON text as saved, or the empty text when there is none (first
    // start, unreadable file, participant added later): the participant builds a fresh
    // record then. The text comes from disk: treat it as untrusted (see record_json.h).
    // Returns false when the text was not empty but not a readable record, so the
    // participant started fresh instead: the store then keeps the text aside before a
    // save replaces it. Values the participant could read and merely corrected count
    // as read.
    virtual bool SetData(const std::string& data) = 0;
    // Called once every participant has received its data.
    virtual void OnAllDataLoaded() = 0;

  private:
    friend class SaveStore;
    // Shared with nobody: the store keeps a weak reference, which expires with the
    // participant.
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
};

}  // namespace Korvane
