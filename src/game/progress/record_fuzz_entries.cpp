/*
 * Feeds arbitrary bytes to the three save records and aborts when a property does not hold. The
 * single-record entries load the bytes, check the record, then compare its saved text with that of
 * a second participant loaded from it. The store entry runs the same idea through files: one store
 * writes a good save, a second loads the damaged folder and saves, and a third must load the same
 * records. The catalogue and log level are set up once per process and shared by later inputs.
 */
#include "game/progress/record_fuzz_entries.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/files/file_system.h"
#include "engine/files/wall_clock.h"
#include "engine/log.h"
#include "framework/save/record_json.h"
#include "framework/save/save_store.h"
#include "game/content/all_config.h"
#include "game/content/tier_group.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/user_data.h"

namespace Varnel {

namespace {

// Uses abort() and not assert(), so the checks also run in builds that define NDEBUG, and the
// fuzzer sees the failure as a crash.
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "record fuzz check failed: %s\n", what);
        std::abort();
    }
}

// Damaged records are logged; a fuzzer feeds millions of them.
void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetConsoleLevel(engine::LogLevel::Off);
        return true;
    }();
    (void)quiet;
}

// The player record looks its elements up in a catalogue: a small one, made once per
// process, with the starting elements and one element in each of the outer bands.
void EnsureCatalogue() {
    // The static initializer runs on the first call only, so later inputs reuse the same
    // catalogue.
    static engine::Runtime* runtime = [] {
        auto* made = new engine::Runtime();  // lives as long as the fuzzing process
        ContentTables tables;
        ElementData elements;
        const std::pair<const char*, ElementInfo> entries[] = {
            {"B", {1, "Water", 1}}, {"C", {2, "Fire", 1}},   {"D", {3, "Earth", 1}},
            {"E", {4, "Air", 1}},   {"F", {5, "Steam", 40}}, {"G", {6, "Star", 101}},
            {"H", {7, "Void", 0}}};
        for (const auto& [id, info] : entries) {
            elements.elementDic.insert_or_assign(id, info);
        }
        tables.elementConfig = ElementDataSO(7, elements, {});
        made->CreateGameObject("AllConfig")->AddComponent<AllConfig>()->SetTables(tables);
        return made;
    }();
    (void)runtime;
}

// Loads `data`, checks the record, saves, loads the saved text into a second participant
// and checks that it saves the same text.
template <class Participant>
void CheckStableSave(const std::uint8_t* data, std::size_t size,
                     void (*checkRecord)(const Participant&)) {
    // The result of the first SetData is ignored on purpose: unreadable bytes are a normal input
    // and leave a fresh record, which must pass the same checks.
    QuietLog();
    Participant first;
    // Built from pointer and length, since the input may contain zero bytes and has no terminator.
    first.SetData(std::string(reinterpret_cast<const char*>(data), size));
    checkRecord(first);
    const std::string saved = Korvane::ToSaveText(first.GetData());

    Participant second;
    second.SetData(saved);
    // The comparison is between two saved texts, not with the input, which loading may correct. A
    // challenge record with level 0 loads as 1 and saves 1; the second participant must then save
    // 1 as well.
    Check(Korvane::ToSaveText(second.GetData()) == saved, "a saved record loads back the same");
}

void CheckUserData(const UserData& record) {
    for (int group = 0; group < TIER_GROUP_COUNT; ++group) {
        Check(record.TierUnlockProgressDic().contains(group), "every tier band is counted");
    }
    const Korvane::ISaveable& participant = record;
    // Differs from ModeRecordParticipant, which clears the flag after a readable record.
    Check(participant.DataChanged(), "a loaded player record is saved at the next save");
    const nlohmann::ordered_json saved = record.GetData();
    Check(saved["PlayerName"].is_string(), "the player has a name");
    Check(saved["hasCompleteTutotial"] == true, "the tutorial flag is set");
}

void CheckMinigame(const MinigameSaveData& record) {
    // Holds for any input because MinigameSaveData::SetData raises lower levels to 1.
    Check(record.CurLevel() >= 1, "the challenge level is 1 or more");
}

// The hot craft record has no range to check, so its entry tests just the load and the stable
// save; CheckStableSave still needs a function to call.
void CheckHotMode(const HotModeSaveData&) {}

// The three records, registered with a plain store on `folder`.
struct StoreWithRecords {
    explicit StoreWithRecords(const std::filesystem::path& folder)
        : store(Korvane::SaveFileSet(Korvane::SaveStore::FileNamesIn(folder),
                                     Korvane::SaveCodec({}, true), engine::FileSystem::Real(),
                                     engine::SystemWallClock())) {
        store.RegisterSaveData(user);
        store.RegisterSaveData(minigame);
        store.RegisterSaveData(hotMode);
    }
    std::string Texts() const {
        return Korvane::ToSaveText(user.GetData()) + Korvane::ToSaveText(minigame.GetData()) +
               Korvane::ToSaveText(hotMode.GetData());
    }

    UserData user;
    MinigameSaveData minigame;
    HotModeSaveData hotMode;
    // Declared last so that it is built after the records and destroyed before them; the store
    // works on the registered records and must not outlive them.
    Korvane::SaveStore store;
};

}  // namespace

int FuzzSaveStoreLoad(const std::uint8_t* data, std::size_t size) {
    // Must come before any UserData is loaded, since loading looks elements up in the catalogue.
    EnsureCatalogue();
    QuietLog();
    // The process id keeps fuzzers running side by side out of each other's folder.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("elemix-fuzz-store-" + std::to_string(getpid()));
    // Leftover files would let one input affect the next, so the folder is emptied first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        StoreWithRecords good(folder);
        good.store.Load(true);
        // Makes the good save differ from a fresh record, whose level is 1.
        good.minigame.SetCurLevel(4);
        Check(good.store.Save(true), "the good save is written");
    }
    // Moves the good save into the backup's place, leaving the main name free for the fuzzed
    // bytes. The scope above has ended, so the first store is gone before its files are moved.
    std::filesystem::rename(folder / Korvane::SaveStore::SAVE_NAME,
                            folder / Korvane::SaveStore::BACKUP_SAVE_NAME);
    // The checksums were written for the good save, not for the bytes that now become the main
    // file.
    std::filesystem::remove(folder / Korvane::SaveStore::CHECKSUM_NAME);
    {
        std::FILE* main = std::fopen((folder / Korvane::SaveStore::SAVE_NAME).c_str(), "wb");
        Check(main != nullptr, "the main file can be written");
        // An empty input still leaves a main file, of zero length.
        std::fwrite(data, 1, size, main);
        std::fclose(main);
    }

    std::string saved;
    {
        StoreWithRecords loaded(folder);
        loaded.store.Load(true);
        CheckUserData(loaded.user);
        CheckMinigame(loaded.minigame);
        Check(loaded.store.Save(true), "the loaded records are saved");
        // Taken while the records are alive; the next store must reproduce this text from the
        // files alone.
        saved = loaded.Texts();
    }
    StoreWithRecords next(folder);
    next.store.Load(true);
    Check(next.Texts() == saved, "the next start loads what was saved");
    std::filesystem::remove_all(folder);
    return 0;
}

int FuzzUserDataSetData(const std::uint8_t* data, std::size_t size) {
    EnsureCatalogue();
    CheckStableSave<UserData>(data, size, CheckUserData);
    return 0;
}

int FuzzMinigameSaveDataSetData(const std::uint8_t* data, std::size_t size) {
    // No catalogue is set up here: loading this record reads the JSON alone, and elements are
    // counted only in TryUnlockMinigame.
    CheckStableSave<MinigameSaveData>(data, size, CheckMinigame);
    return 0;
}

int FuzzHotModeSaveDataSetData(const std::uint8_t* data, std::size_t size) {
    CheckStableSave<HotModeSaveData>(data, size, CheckHotMode);
    return 0;
}

}  // namespace Varnel
