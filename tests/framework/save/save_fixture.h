#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/files/fault_injecting_file_system.h"
#include "engine/files/scratch_folder.h"
#include "framework/save/save_store.h"
#include "test_participant.h"

namespace test_save {

inline constexpr const char* kDeviceKey = "3f9c0a7e5d1b4c2a";
inline constexpr const char* kAsideStamp = ".unreadable-20260102-030405";

inline std::chrono::system_clock::time_point FixedTime() {
    using namespace std::chrono;
    return sys_days{year{2026} / 1 / 2} + hours{3} + minutes{4} + seconds{5};
}

// The scramble written out independently of the code under test.
inline std::string Xor(std::string bytes, const std::string& key) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    }
    return bytes;
}

// A save folder of its own, files reached through a fault-injecting file system, and
// stores made on demand (each one like a fresh start of the game).
class SaveTest : public testing::Test {
  protected:
    void SetUp() override { folder = test_files::ScratchFolder(); }

    std::unique_ptr<Korvane::SaveStore> MakeStore(const std::string& key = kDeviceKey,
                                                  bool plain = false) {
        return std::make_unique<Korvane::SaveStore>(
            Korvane::SaveFileSet(Korvane::SaveStore::FileNamesIn(folder),
                                 Korvane::SaveCodec(key, plain), files, FixedTime));
    }

    std::filesystem::path Main() const { return folder / Korvane::SaveStore::SAVE_NAME; }
    std::filesystem::path Backup() const { return folder / Korvane::SaveStore::BACKUP_SAVE_NAME; }
    std::string MainText() const { return Xor(test_files::ReadBytes(Main()), kDeviceKey); }
    std::string BackupText() const { return Xor(test_files::ReadBytes(Backup()), kDeviceKey); }

    // Saves `record` as the only participant "UserData" through a fresh store.
    bool SaveRecord(const nlohmann::ordered_json& record) {
        TestParticipant user("UserData");
        auto store = MakeStore();
        store->RegisterSaveData(user);
        user.Change(record);
        return store->Save(true);
    }

    // What a fresh start hands "UserData".
    std::string LoadRecordText() {
        TestParticipant user("UserData");
        auto store = MakeStore();
        store->RegisterSaveData(user);
        store->Load(true);
        return user.Received.empty() ? "<nothing>" : user.Received.back();
    }

    std::filesystem::path folder;
    engine::FaultInjectingFileSystem files;
};

}  // namespace test_save
