#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "framework/save/record_json.h"
#include "framework/save/saveable.h"

namespace Varnel {

// The save side of a mode progress record: one plain `Record` (with to_json and from_json
// declared before this is instantiated) that loads as a whole. The empty text, or one
// that is not a readable record (logged), gives a fresh record that the next save
// writes; a record read from the file is not marked changed. Members missing from the
// text keep their fresh values.
template <class Record>
class ModeRecordParticipant : public Korvane::ISaveable {
  public:
    using SaveData = Record;

    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    nlohmann::ordered_json GetData() const override { return _saveData; }
    bool SetData(const std::string& data) override {
        _saveData = Record{};
        _dataChanged = true;
        if (data.empty()) {
            return true;
        }
        if (Korvane::ReadRecord(data, _saveData)) {
            _dataChanged = false;
            return true;
        }
        engine::Log::Error(SaveKey(), ": the saved record (", data.size(),
                           " bytes) is not readable, starting fresh");
        return false;
    }
    void OnAllDataLoaded() override {}

  protected:
    Record _saveData;
    bool _dataChanged = false;
};

}  // namespace Varnel
