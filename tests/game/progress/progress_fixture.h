#pragma once

// A scene with the records and a small hand-made catalogue: the four starting elements
// (tier 1), Steam (tier 40), Star (tier 101), Void (tier 0) and numbered fillers of tier 2,
// so tests reach the 20-element unlock without the real catalogue.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/files/file_system.h"
#include "engine/files/wall_clock.h"
#include "framework/save/record_json.h"
#include "framework/save/save_store.h"
#include "game/content/all_config.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"

namespace Varnel::testing {

inline constexpr int FILLER_COUNT = 30;

// "F1".."F30".
inline std::string FillerId(int index) {
    return "F" + std::to_string(index);
}

inline ContentTables SmallCatalogue() {
    ContentTables tables;
    ElementData elements;
    const std::pair<const char*, ElementInfo> named[] = {
        {"B", {1, "Water", 1}}, {"C", {2, "Fire", 1}},   {"D", {3, "Earth", 1}},
        {"E", {4, "Air", 1}},   {"S", {5, "Steam", 40}}, {"T", {6, "Star", 101}},
        {"V", {7, "Void", 0}}};
    for (const auto& [id, info] : named) {
        elements.elementDic.insert_or_assign(id, info);
    }
    for (int i = 1; i <= FILLER_COUNT; ++i) {
        elements.elementDic.insert_or_assign(FillerId(i), ElementInfo{10 + i, "Filler", 2});
    }
    const int count = static_cast<int>(elements.elementDic.size());
    tables.elementConfig = ElementDataSO(count, elements, {{0, 4 + FILLER_COUNT}, {1, 1}, {5, 1}});

    HotModeLevelConfigData free;
    free.Id = 1;
    HotModeLevelConfigData priced;
    priced.Id = 2;
    priced.UnlockPrice = 300;
    tables.hotModeLevelConfig.OnSynced({free, priced});
    return tables;
}

// A real save store on the files of `folder`.
inline std::unique_ptr<Korvane::SaveStore> MakeSaveStore(const std::filesystem::path& folder) {
    return std::make_unique<Korvane::SaveStore>(Korvane::SaveFileSet(
        Korvane::SaveStore::FileNamesIn(folder), Korvane::SaveCodec("device-key", false),
        engine::FileSystem::Real(), engine::SystemWallClock()));
}

// The record as the save file holds it.
inline std::string SavedText(const Korvane::ISaveable& participant) {
    return Korvane::ToSaveText(participant.GetData());
}

// A saved dictionary with these keys and values (JSON arrays).
inline std::string DictText(const std::string& keys, const std::string& values) {
    return R"({"reorderableList":{},"reqReferences":{"instanceID":0},"isExpanded":false,)"
           R"("_keyValues":)" +
           keys + R"(,"_keys":)" + keys + R"(,"_values":)" + values + "}";
}

class ProgressTest : public ::testing::Test {
  protected:
    void SetUp() override {
        config->SetTables(SmallCatalogue());
        ASSERT_TRUE(config->Init());
    }

    // Unlocks fillers until the record holds `count` elements.
    void UnlockUpTo(std::size_t count) {
        for (int i = 1; user->ElementsUnlocked().size() < count && i <= FILLER_COUNT; ++i) {
            user->UnlockNewElement(FillerId(i), false);
        }
        ASSERT_EQ(user->ElementsUnlocked().size(), count);
    }

    engine::Runtime runtime;
    AllConfig* config = runtime.CreateGameObject("AllConfig")->AddComponent<AllConfig>();
    UserData* user = runtime.CreateGameObject("UserData")->AddComponent<UserData>();
    MinigameSaveData* minigame =
        runtime.CreateGameObject("MinigameSaveData")->AddComponent<MinigameSaveData>();
    HotModeSaveData* hotMode =
        runtime.CreateGameObject("HotModeSaveData")->AddComponent<HotModeSaveData>();
};

// Hostile texts every record must refuse as a whole: each is built around one of the
// record's members.
struct HostileText {
    const char* what;
    std::string text;
};

inline std::vector<HostileText> HostileTexts(const std::string& member) {
    const std::string open = "{\"" + member + "\":";
    return {
        {"not JSON", "soaivcusarhpfzfqp"},
        {"cut short", open + "1"},
        {"not an object", "[1,2,3]"},
        {"100,000 nested arrays", open + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"1e400", open + "1e400}"},
        {"2^64+1", open + "18446744073709551617}"},
        {"a 50 MB string", open + '"' + std::string(50 * 1024 * 1024, 'a') + "\"}"},
        {"a text for a number", open + "\"ten\"}"},
        {"an object of the wrong shape", open + "{\"x\":1}}"},
        {"invalid UTF-8", open + "\"\xC3\x28\"}"},
    };
}

}  // namespace Varnel::testing
