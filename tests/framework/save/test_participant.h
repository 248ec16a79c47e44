#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "framework/save/saveable.h"

namespace test_save {

// A save participant that holds its record as plain JSON and remembers what the store
// did to it. `journal`, when given, collects "<key>.SetData" / "<key>.OnAllDataLoaded"
// across participants so tests can check the order.
class TestParticipant final : public Korvane::ISaveable {
  public:
    explicit TestParticipant(std::string key, nlohmann::ordered_json record = {},
                             std::vector<std::string>* journal = nullptr)
        : _key(std::move(key)), _record(std::move(record)), _journal(journal) {}

    std::string SaveKey() const override { return _key; }
    bool DataChanged() const override { return _changed; }
    void SetDataChanged(bool changed) override { _changed = changed; }
    nlohmann::ordered_json GetData() const override {
        ++Writes;
        return _record;
    }
    bool SetData(const std::string& data) override {
        Received.push_back(data);
        Note(".SetData");
        return Readable && data != Refused;
    }
    void OnAllDataLoaded() override { Note(".OnAllDataLoaded"); }

    void Change(nlohmann::ordered_json record) {
        _record = std::move(record);
        _changed = true;
    }

    std::vector<std::string> Received;
    bool Readable = true;    // what SetData answers
    std::string Refused;     // a text SetData answers false for (a damaged record)
    mutable int Writes = 0;  // times the store took the record for writing

  private:
    void Note(const char* what) {
        if (_journal) {
            _journal->push_back(_key + what);
        }
    }

    std::string _key;
    nlohmann::ordered_json _record;
    std::vector<std::string>* _journal;
    bool _changed = false;
};

}  // namespace test_save
