#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Korvane {

// A save participant: owns one record that the save store writes under SaveKey().
class ISaveable {
  public:
    virtual ~ISaveable() = default;

    // The participant's key in the save file; fixed per participant.
    virtual std::string SaveKey() const = 0;
    // Set by the participant whenever its record changes; cleared by the store once the
    // record is safely on disk.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;
    // The record as JSON, members in their saved order.
    virtual nlohmann::ordered_json GetData() const = 0;
    // The record's JSON text as saved, or the empty text when there is none (first
    // start, unreadable file, participant added later): the participant builds a fresh
    // record then. The text comes from disk: treat it as untrusted (see record_json.h).
    virtual void SetData(const std::string& data) = 0;
    // Called once every participant has received its data.
    virtual void OnAllDataLoaded() = 0;
};

}  // namespace Korvane
