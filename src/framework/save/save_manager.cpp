/*
 * Holds the one save store and decides when it is written: on a timer, when the application loses
 * focus or is paused, and when it quits. The store is made on first use unless UseStore has put
 * one in place. Awake subscribes to the application's events and, where threads exist, lets the
 * store write in the background; OnDestroy undoes both. Saves on an interruption or on quitting
 * are flushed, the timed ones are not.
 */
#include "framework/save/save_manager.h"

#include "engine/app/dev_settings.h"
#include "engine/core/platform.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preference_store.h"
#include "framework/save/device_identifier.h"
#include "framework/save/path_utils.h"

namespace Korvane {
namespace {

std::unique_ptr<SaveStore>& StoreSlot() {
    static std::unique_ptr<SaveStore> store;
    return store;
}

std::unique_ptr<SaveStore> MakeDefaultStore() {
    const std::filesystem::path folder = PathUtils::GetSaveFolderPath(true);
    DeviceIdentifiers identifiers =
        KnownDeviceIdentifiers(engine::PreferenceStore::Shared(), folder);
    SaveCodec codec(std::move(identifiers.current), engine::DevSettings::GetBool("plain_save"),
                    std::move(identifiers.others));
    auto store = std::make_unique<SaveStore>(
        SaveFileSet(SaveStore::FileNamesIn(folder), std::move(codec), engine::FileSystem::Real(),
                    engine::SystemWallClock()));
    // `folder` is captured by value because the callback outlives this function.
    store->Files().SetOnKeyAdopted([folder](const std::string& identifier) {
        KeepDeviceIdentifier(engine::PreferenceStore::Shared(), folder, engine::FileSystem::Real(),
                             identifier);
    });
    return store;
}

}  // namespace

SaveStore& SaveManager::Store() {
    // After UseStore with a null pointer, the next call makes a default store again.
    if (!StoreSlot()) {
        StoreSlot() = MakeDefaultStore();
    }
    return *StoreSlot();
}

void SaveManager::UseStore(std::unique_ptr<SaveStore> store) {
    StoreSlot() = std::move(store);
}

void SaveManager::Awake() {
    SingletonMono<SaveManager>::Awake();
    // Without this return a duplicate would subscribe as well, and each event would save twice.
    if (I() != this) {
        return;  // a duplicate, on its way out
    }
    engine::Runtime* rt = engine::Runtime::Current();
    _appEvents.Add(rt->OnApplicationFocus, [this](bool focused) { OnApplicationFocus(focused); });
    _appEvents.Add(rt->OnApplicationPause, [this](bool paused) { OnApplicationPause(paused); });
    _appEvents.Add(rt->OnApplicationQuit, [this] { SaveAndFlush(); });
    _backgroundStore = &Store();
    // UseStore may replace the store while this component lives; the token tells OnDestroy whether
    // its pointer can still be used.
    _backgroundStoreLifetime = _backgroundStore->Lifetime();
    // The browser build has no threads of its own: its saves are written in place.
    if constexpr (engine::WORKER_THREADS) {
        _backgroundStore->WriteInBackground(rt->dispatcher());
    }
}

void SaveManager::Start() {
    StartRoutine(AutoSave());
}

void SaveManager::OnDestroy() {
    // The handlers capture `this`, so they must go before the component does.
    _appEvents.Clear();
    // The dispatcher may go with the runtime: the store writes on the main thread again.
    if (_backgroundStore && !_backgroundStoreLifetime.expired()) {
        _backgroundStore->WriteOnMainThread();
    }
    _backgroundStore = nullptr;
    SingletonMono<SaveManager>::OnDestroy();
}

engine::Routine SaveManager::AutoSave() {
    // The routine dies with the component, so `this` is valid after every wait.
    while (_autoSave) {
        // The wait comes first, so starting does not save at once. If `_autoSave` is cleared
        // during a wait, one more save follows before the loop ends.
        co_await engine::WaitForSecondsRealtime{_autoSaveInterval};
        Save(true);
    }
}

void SaveManager::OnApplicationFocus(bool focused) {
    if (focused) {
        _needSaveInterupt = true;
    } else {
        SaveOnInterrupt();
    }
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveOnInterrupt();
    } else {
        _needSaveInterupt = true;
    }
}

void SaveManager::SaveOnInterrupt() {
    if (!_needSaveInterupt) {
        return;
    }
    // Losing focus and then being paused gives one save, not two; regaining focus or resuming sets
    // the flag again.
    _needSaveInterupt = false;
    SaveAndFlush();
}

void SaveManager::SaveAndFlush() {
    Save(true);
    Store().Flush();
}

}  // namespace Korvane
