// The save store with 100, 1,000 and 10,000 unlocked elements: Save (record and
// envelope build, scramble, crash-safe write with backup rotation) and Load (read,
// unscramble, parse, hand out the record). The cost should grow linearly with the
// elements.
// Save on the calling thread runs twice: with every fsync, and with the flushes
// skipped, which shows the store's own CPU cost apart from the storage device. The
// autosave as shipped writes on the store's worker thread: its cost on the main thread
// (building the bytes and handing them over), and the whole save's CPU time on every
// thread, write and fsync included.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/dispatcher.h"
#include "engine/files/file_system.h"
#include "framework/save/save_store.h"
#include "game/progress/user_save_data.h"

namespace {

using Json = nlohmann::ordered_json;

// The player record (the real one, as UserData saves it) with `elements` unlocked
// elements and their recipes, without the catalogue UserData needs.
class PlayerStandIn final : public Korvane::ISaveable {
  public:
    explicit PlayerStandIn(int elements) {
        for (int i = 1; i <= elements; ++i) {
            std::string id = "E" + std::to_string(i);
            _record.elementSaveDataDic.emplace(
                id, Varnel::ElementSaveData{"Element " + std::to_string(i), "B,C," + id});
        }
        _record.PlayerName = "Player";
        _record.Score = 10000;
    }
    std::string SaveKey() const override { return "UserData"; }
    bool DataChanged() const override { return _changed; }
    void SetDataChanged(bool changed) override { _changed = changed; }
    Json GetData() const override { return _record; }
    void AppendSaveText(std::string& text) const override {
        Korvane::SaveTextWriter writer(text);
        WriteSaveText(writer, _record);
    }
    bool SetData(const std::string& data) override {
        LastText = data;
        return true;
    }
    void OnAllDataLoaded() override {}

    std::string LastText;

  private:
    Varnel::UserSaveData _record;
    bool _changed = true;
};

// The real file system with fsync turned into a no-op.
class NoFlushFileSystem final : public engine::FileSystem {
  public:
    std::error_code Create(const Path& p, Handle& h) override { return Real().Create(p, h); }
    WriteResult Write(Handle h, const char* d, std::size_t n) override {
        return Real().Write(h, d, n);
    }
    std::error_code Sync(Handle) override { return {}; }
    std::error_code Close(Handle h) override { return Real().Close(h); }
    std::error_code Rename(const Path& a, const Path& b) override { return Real().Rename(a, b); }
    std::error_code Remove(const Path& p) override { return Real().Remove(p); }
    std::error_code SyncFolder(const Path&) override { return {}; }
    std::error_code CreateFolder(const Path& p) override { return Real().CreateFolder(p); }
    bool Exists(const Path& p) override { return Real().Exists(p); }
    engine::ReadStatus Read(const Path& p, std::size_t cap, std::string& b) override {
        return Real().Read(p, cap, b);
    }
    std::optional<std::filesystem::file_time_type> ModifiedTime(const Path& p) override {
        return Real().ModifiedTime(p);
    }
    std::vector<Path> List(const Path& folder) override { return Real().List(folder); }
};

std::filesystem::path BenchFolder(const char* name) {
    auto folder = std::filesystem::path(ELEMIX_BINARY_DIR) / "bench-tmp" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

Korvane::SaveStore MakeStore(const std::filesystem::path& folder, engine::FileSystem& files) {
    return Korvane::SaveStore(Korvane::SaveFileSet(Korvane::SaveStore::FileNamesIn(folder),
                                                   Korvane::SaveCodec("3f9c0a7e5d1b4c2a", false),
                                                   files, engine::SystemWallClock()));
}

void RunSave(benchmark::State& state, engine::FileSystem& files, const char* folderName) {
    PlayerStandIn player(static_cast<int>(state.range(0)));
    Korvane::SaveStore store = MakeStore(BenchFolder(folderName), files);
    store.RegisterSaveData(player);
    store.Save(true);  // so every measured save also rotates the backup
    for (auto _ : state) {
        player.SetDataChanged(true);
        if (!store.Save(true)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(store.Files().MainPath()));
}

// The autosave as shipped, the write on the store's worker: the time until Save returns,
// or with `wholeSave` until the write is done.
void RunBackgroundSave(benchmark::State& state, const char* folderName, bool wholeSave) {
    PlayerStandIn player(static_cast<int>(state.range(0)));
    Korvane::SaveStore store = MakeStore(BenchFolder(folderName), engine::FileSystem::Real());
    engine::MainThreadDispatcher dispatcher;
    store.RegisterSaveData(player);
    store.WriteInBackground(dispatcher);
    bool failed = false;
    store.OnSaveFailed.Subscribe([&failed] { failed = true; });
    store.Save(true);
    store.Flush();
    for (auto _ : state) {
        player.SetDataChanged(true);
        store.Save(true);
        if (!wholeSave) {
            state.PauseTiming();
        }
        store.Flush();
        dispatcher.Drain();
        if (!wholeSave) {
            state.ResumeTiming();
        }
    }
    if (failed) {
        state.SkipWithError("save failed");
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(store.Files().MainPath()));
}

void ElementCounts(benchmark::internal::Benchmark* bench) {
    bench->ArgName("elements")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

void BM_Save(benchmark::State& state) {
    RunSave(state, engine::FileSystem::Real(), "save");
}
BENCHMARK(BM_Save)->Apply(ElementCounts);

void BM_SaveWithoutFlush(benchmark::State& state) {
    NoFlushFileSystem files;
    RunSave(state, files, "save-no-flush");
}
BENCHMARK(BM_SaveWithoutFlush)->Apply(ElementCounts);

// What an autosave costs the frame it runs in.
void BM_AutosaveMainThread(benchmark::State& state) {
    RunBackgroundSave(state, "autosave-main", false);
}
// Each measured call costs a whole write outside the timing: a fixed count keeps the run
// short.
BENCHMARK(BM_AutosaveMainThread)->Apply(ElementCounts)->Iterations(200);

// The CPU time column counts every thread of the process: the whole save.
void BM_AutosaveWholeSave(benchmark::State& state) {
    RunBackgroundSave(state, "autosave-whole", true);
}
BENCHMARK(BM_AutosaveWholeSave)->Apply(ElementCounts)->MeasureProcessCPUTime()->UseRealTime();

void BM_Load(benchmark::State& state) {
    PlayerStandIn player(static_cast<int>(state.range(0)));
    Korvane::SaveStore store = MakeStore(BenchFolder("load"), engine::FileSystem::Real());
    store.RegisterSaveData(player);
    store.Save(true);
    for (auto _ : state) {
        store.Load(true);
        benchmark::DoNotOptimize(player.LastText.data());
    }
    if (player.LastText.empty()) {
        state.SkipWithError("load found no record");
    }
}
BENCHMARK(BM_Load)->Apply(ElementCounts);

}  // namespace

BENCHMARK_MAIN();
