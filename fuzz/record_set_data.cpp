// SetData of a participant whose record holds every kind of member the game's records
// use (numbers, flags, texts, lists, dictionaries with text, number and record
// values), read the way records are meant to read: ReadRecord, fresh record on failure.

#include <string>
#include <vector>

#include "framework/save/serializable_dictionary.h"
#include "record_fuzzing.h"

namespace {

using Json = nlohmann::ordered_json;

// The value type of elementSaveDataDic in SampleRecord, so that a record nested in a dictionary
// passes through to_json and from_json as well.
struct ElementRecord {
    std::string name;
    std::string combinationRecipe;
    bool operator==(const ElementRecord&) const = default;
};

// The keys must be the ones from_json asks for: a text written under another name would not come
// back, and the second save in FuzzSetData would differ from the first.
void to_json(Json& json, const ElementRecord& record) {
    json = Json{{"name", record.name}, {"combinationRecipe", record.combinationRecipe}};
}
void from_json(const Json& json, ElementRecord& record) {
    Korvane::ReadSaveMember(json, "name", record.name);
    Korvane::ReadSaveMember(json, "combinationRecipe", record.combinationRecipe);
}

// The initial values make up the fresh record SetData starts from: an empty text gives score 0,
// volume 1 and playerName "Player".
struct SampleRecord {
    int score = 0;
    float volume = 1.0f;
    bool isUnlockMode = false;
    std::string playerName = "Player";
    std::vector<int> LevelUnlocked;
    Korvane::SerializableDictionary<int, int> tierUnlockProgressDic;
    Korvane::SerializableDictionary<std::string, ElementRecord> elementSaveDataDic;
};

// ordered_json keeps members in the order listed here. That fixes their order in the text, which
// matters because FuzzSetData compares two saves as strings.
void to_json(Json& json, const SampleRecord& record) {
    json = Json{{"score", record.score},
                {"volume", record.volume},
                {"isUnlockMode", record.isUnlockMode},
                {"playerName", record.playerName},
                {"LevelUnlocked", record.LevelUnlocked},
                {"tierUnlockProgressDic", record.tierUnlockProgressDic},
                {"elementSaveDataDic", record.elementSaveDataDic}};
}

void from_json(const Json& json, SampleRecord& record) {
    Korvane::ReadSaveMember(json, "score", record.score);
    Korvane::ReadSaveMember(json, "volume", record.volume);
    Korvane::ReadSaveMember(json, "isUnlockMode", record.isUnlockMode);
    Korvane::ReadSaveMember(json, "playerName", record.playerName);
    Korvane::ReadSaveMember(json, "LevelUnlocked", record.LevelUnlocked);
    Korvane::ReadSaveMember(json, "tierUnlockProgressDic", record.tierUnlockProgressDic);
    Korvane::ReadSaveMember(json, "elementSaveDataDic", record.elementSaveDataDic);
}

class SampleParticipant final : public Korvane::ISaveable {
  public:
    std::string SaveKey() const override { return "Sample"; }
    bool DataChanged() const override { return _changed; }
    void SetDataChanged(bool changed) override { _changed = changed; }
    Json GetData() const override { return _record; }
    // Replaces the whole record before looking at the text, so nothing of an earlier record
    // remains. Empty text returns true; FuzzSetData ignores the result for the arbitrary input but
    // requires true for the text it has just saved.
    bool SetData(const std::string& data) override {
        _record = SampleRecord{};
        if (data.empty()) {
            _changed = true;  // a fresh record, saved at the next save
            return true;
        }
        const bool read = Korvane::ReadRecord(data, _record);
        // A failed read leaves the data marked as changed; a good one clears the mark.
        _changed = !read;
        return read;
    }
    void OnAllDataLoaded() override {}

  private:
    SampleRecord _record;
    bool _changed = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzSetData<SampleParticipant>(data, size);
}
