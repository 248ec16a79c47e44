#pragma once

#include <memory>
#include <string>

#include "engine/core/event_subscriptions.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "framework/save/save_store.h"

namespace Korvane {

// The game's save store as a scene component, reached through SaveManager::I(). The
// participants and the files belong to one class-wide SaveStore (see save_store.h);
// the component adds when to save:
//  - every `_autoSaveInterval` seconds of real time while `_autoSave` is on (Save only
//    writes when a participant changed, so an idle game leaves the disk alone);
//  - once per trip to the background: the first of focus loss and pause saves, and
//    regaining focus or resuming arms the next trip;
//  - always on quit.
// While the component lives, the store writes on its worker thread, so an autosave costs
// the frame only the building of its bytes; the outcomes come back through the
// runtime's dispatcher. The background trip and quitting wait until the save is on
// disk: the system may end the process right after them.
class SaveManager : public SingletonMono<SaveManager> {
  public:
    static constexpr const char* SAVE_NAME = SaveStore::SAVE_NAME;
    static constexpr const char* BACKUP_SAVE_NAME = SaveStore::BACKUP_SAVE_NAME;

    // The store of the process. Made on first use: files in PathUtils'
    // GetSaveFolderPath(true), scrambled with the device identifier (every identifier
    // the installation is known to have had is tried when reading, see
    // KnownDeviceIdentifiers), or plain when the development setting "plain_save" is on
    // (--set plain_save=1).
    static SaveStore& Store();
    // Replaces the store of the process (tests, tools); registrations start empty.
    static void UseStore(std::unique_ptr<SaveStore> store);

    void RegisterSaveData(ISaveable& data) { Store().RegisterSaveData(data); }
    void UnregisterSaveData(const ISaveable& data) { Store().UnregisterSaveData(data); }
    void Load(bool notification) { Store().Load(notification); }
    bool Save(bool hasBackup) { return Store().Save(hasBackup); }
    bool SaveToFile(std::string data, bool hasBackup) {
        return Store().SaveToFile(std::move(data), hasBackup);
    }
    bool LoadFromFile(std::string& data) { return Store().LoadFromFile(data); }
    void SimpleEncrypt(std::string& data) { Store().SimpleEncrypt(data); }

    // Settings of the component, read when it starts.
    void SetAutoSave(bool on) { _autoSave = on; }
    void SetAutoSaveInterval(float seconds) { _autoSaveInterval = seconds; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine AutoSave();
    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused);
    void SaveOnInterrupt();
    // Saves and waits until the save is on disk (or has failed).
    void SaveAndFlush();

    bool _autoSave = true;
    float _autoSaveInterval = 5.0f;
    bool _needSaveInterupt = true;

    engine::EventSubscriptions _appEvents;  // focus, pause and quit of the runtime
    // The store writing through the runtime's dispatcher; it may be replaced (UseStore)
    // and destroyed before the component.
    SaveStore* _backgroundStore = nullptr;
    std::weak_ptr<const bool> _backgroundStoreLifetime;
};

}  // namespace Korvane
