/*
 * Start-up runs as one coroutine, CRLoadGame, which opens the loading view and works through its
 * steps in a fixed order. Missing managers or broken content end it early, before the save is
 * loaded, with the problem on the loading view and an exit code set. Otherwise it ends by handing
 * FinishStartup to the app-open ad step as a callback, and that callback opens the home screen.
 * The loading view is shared between these steps through a handle, and the event tokens taken on
 * the way are given back in OnDestroy.
 */
#include "boot/main_manager.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "boot/required_managers.h"
#include "boot/save_stress.h"
#include "engine/core/if_alive.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/prefs/preference_store.h"
#include "framework/device/device_info.h"
#include "framework/device/internet_checker.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/save/save_manager.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_cues.h"
#include "framework/sound/sound_manager.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/all_config.h"
#include "game/content/define.h"
#include "game/progress/daily_save_data.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/reminder_unlocks.h"
#include "game/progress/tried_pair_memory.h"
#include "game/progress/user_data.h"
#include "game/scenes/main_scene.h"
#include "game/ui/common/save_problem_notice.h"
#include "game/ui/popups/progress_not_read_popup.h"
#include "services/ads/game_ads.h"
#include "services/notifications/notification_content.h"
#include "services/remote_config/remote_tuning.h"

namespace Varnel {
namespace {

// The participants in the order the save store must know them.
std::vector<Korvane::ISaveable*> SaveParticipants() {
    std::vector<Korvane::ISaveable*> participants;
    for (Korvane::ISaveable* p : std::initializer_list<Korvane::ISaveable*>{
             UserData::I(), Korvane::SoundManager::I(), Korvane::VibrationManager::I(),
             MinigameSaveData::I(), HotModeSaveData::I(), TriedPairMemory::I(),
             DailySaveData::I()}) {
        // Sound, vibration, the tried pairs and the daily record are optional managers, so their
        // instances may be null here; the others keep their relative order.
        if (p) {
            participants.push_back(p);
        }
    }
    return participants;
}

// The developer's trace in the log file: which screens this build has, and each one
// as it opens (the end-to-end tests follow the player's path by it).
engine::Event<Korvane::BaseUIView*>::Token TraceViews() {
    std::string identifiers;
    for (const std::string& identifier : Korvane::ViewRegistry::I()->Identifiers()) {
        // The space goes in front of every identifier but the first, so "A" and "B" give "A B".
        identifiers += identifiers.empty() ? identifier : " " + identifier;
    }
    engine::Log::Info("VIEWS ", identifiers);
    return Korvane::UIManager::OnOpenedView.Subscribe([](Korvane::BaseUIView* view) {
        if (view) {
            engine::Log::Info("OPEN ", view->Identifier());
        }
    });
}

int LoadBarSeconds() {
    return services::RemoteValues().time_load_startapp;
}

}  // namespace

void MainManager::Start() {
    // The frame rate is the app loop's (display-paced) and input tracks one pointer,
    // which is what a phone build asks for here.
    StartRoutine(CRLoadGame(this));
}

// Both events are static and outlive this component, so its subscriptions have to be removed here.
// A token is still 0 when start-up stopped before the step that subscribes.
void MainManager::OnDestroy() {
    SingletonMono<MainManager>::OnDestroy();
    Korvane::InternetChecker::OnStatusChanged.Unsubscribe(_internetToken);
    _internetToken = 0;
    Korvane::UIManager::OnOpenedView.Unsubscribe(_openedViewToken);
}

// Static, with the component passed as a handle. The loading view is fetched anew through its own
// handle after a wait, because it may have gone in the meantime.
engine::Routine MainManager::CRLoadGame(engine::Handle<MainManager> self) {
    // 1. The loading view, once every required manager is known to be there.
    if (!self->HasRequiredManagers()) {
        co_return;
    }
    // The scene's context and the views built with it, then the trace of them all.
    Varnel::ComposeMainScene();
    // Subscribed before the first Open, so the trace can include the loading view itself.
    self->_openedViewToken = TraceViews();
    self->_loadingUI = Korvane::UIManager::I()->Open<LoadingUI>(LoadingUI::IDENTIFIER);
    co_await engine::NextFrame();

    // 2. Debug console, pools.
    if (engine::GameObject* console = self->_ingameDebugConsole.Get()) {
        if (Korvane::DeviceInfo::IsDevelopment) {
            console->SetActive(true);
        } else {
            engine::Runtime::Current()->Destroy(console);
        }
    }
    if (Korvane::PoolManager* pools = Korvane::PoolManager::I()) {
        co_await pools->Init();
    }

    // 3. Tables, save, connectivity, the loading bar.
    if (!self->LoadContent()) {
        co_return;  // the save stays untouched; the loading view says why
    }
    self->RegisterAndLoadSave();
    self->_internetToken = Korvane::InternetChecker::OnStatusChanged.Subscribe(
        engine::IfAlive(self, &MainManager::InternetChecker_OnStatusChanged));
    // Without a loading view there is no bar to wait for, and start-up goes straight on to the
    // pause.
    if (LoadingUI* loading = self->_loadingUI.Get()) {
        const engine::WaitUntil filled = loading->Fill(1.0f, static_cast<float>(LoadBarSeconds()));
        co_await filled;
    }

    // 4. A short pause on the full bar, whatever the time scale.
    co_await engine::WaitForSecondsRealtime{PAUSE_BEFORE_MUSIC_SECONDS};

    // 5. Music and the app-open offer; the home screen opens once the offer is over.
    Korvane::SoundCues().PlayBGM(Korvane::SoundPath::BGM);
    // The home screen opens only through this callback, so the ad step has to call it whether an
    // ad was shown or not; otherwise the player stays on the loading view.
    auto done = engine::IfAlive(self, &MainManager::FinishStartup);
    services::AppOpenAds().ShowAdIfAvailable(done);
}

// Goes through both scenes' lists before deciding, so one run logs everything that is missing. The
// first scene's entries are all optional at present, so that call only logs and adds no names.
bool MainManager::HasRequiredManagers() {
    std::vector<std::string> missing = MissingRequiredManagers(FirstSceneManagers());
    for (std::string& name : MissingRequiredManagers(MainSceneManagers())) {
        missing.push_back(std::move(name));
    }
    if (missing.empty()) {
        return true;
    }
    // The views may be the missing part.
    if (Korvane::UIManager* views = Korvane::UIManager::I()) {
        // CRLoadGame has not opened the loading view yet at this point, so it is opened here to
        // carry the message.
        if (LoadingUI* loading = views->Open<LoadingUI>(LoadingUI::IDENTIFIER)) {
            loading->ShowProblem(CONTENT_MISSING_TEXT);
        }
    }
    engine::Runtime::Current()->SetExitCode(CONTENT_MISSING_EXIT_CODE);
    return false;
}

// The problem text doubles as the result: while it stays empty the content is usable. Each later
// check only adds to it or words it.
bool MainManager::LoadContent() {
    AllConfig* config = AllConfig::I();
    std::string problem;
    if (!config) {
        problem = "no content tables in the scene";
    } else {
        config->Load();
        // Init runs even if a table is unusable, but its result is reported only when no table is
        // named, so the log points at the tables first.
        const bool levelsBuilt = config->Init();
        for (const std::string& file : config->UnusableTables()) {
            // Builds a comma-separated list: files a and b give "a, b", logged as "unusable
            // content tables a, b".
            problem += (problem.empty() ? "" : ", ") + file;
        }
        if (!problem.empty()) {
            problem = "unusable content tables " + problem;
        } else if (!levelsBuilt) {
            problem = "the level tables did not build";
        }
    }
    if (problem.empty()) {
        return true;
    }
    engine::Log::Error("Start-up stopped: ", problem, " in ", engine::Paths::ContentDir().string(),
                       "; the save is left untouched");
    if (LoadingUI* loading = _loadingUI.Get()) {
        loading->ShowProblem(CONTENT_MISSING_TEXT);
    }
    engine::Runtime::Current()->SetExitCode(CONTENT_MISSING_EXIT_CODE);
    return false;
}

void MainManager::RegisterAndLoadSave() {
    Korvane::SaveManager* save = Korvane::SaveManager::I();
    if (!save) {
        engine::Log::Error("MainManager: no save store in the scene; progress is not kept");
        return;
    }
    // Everyone is registered before Load, which hands the records to the participants the store
    // knows by then.
    for (Korvane::ISaveable* participant : SaveParticipants()) {
        save->RegisterSaveData(*participant);
    }
    save->Load(true);
    // Has to follow Load, since it reads the progress records that Load fills.
    KeepReminderUnlocks();
    gameObject()->AddComponent<SaveProblemNotice>()->Follow(Korvane::SaveManager::Store(),
                                                            *Korvane::UIManager::I());
    // Also after Load: the component logs the loaded score as soon as it wakes.
    boot::SaveStress::StartIfAsked(*gameObject());
}

void MainManager::FinishStartup() {
    if (_startupFinished) {
        return;  // an ad manager that calls back twice must not open two home screens
    }
    // Set before anything else is called, so a second callback arriving during the steps below
    // returns at once.
    _startupFinished = true;
    services::AppOpenAds().EndStartup();
    services::DirectAds().LoadBannerAds(false);
    if (LoadingUI* loading = _loadingUI.Get()) {
        loading->CloseSelf(true);
    }
    Korvane::UIManager::I()->Open(HOME_MENU);
    // After the home screen, so that the popup opens on top of it.
    TellOfUnreadSave();
    engine::Log::Info("Start-up finished: home screen open at frame ",
                      engine::Runtime::Current()->clock().FrameCount());
    // Comes last: subscribers find IsStartupFinished already true.
    OnStartupFinished.Invoke();
}

// The stored value is for the next run: BuildFirstScene reads it from the same preference store
// when it sets up the notifications, before the save is loaded. The daily record is optional, so
// its pointer may be null.
void MainManager::KeepReminderUnlocks() {
    services::StoreReminderUnlocks(
        engine::PreferenceStore::Shared(),
        ReminderUnlocksOfProgress(MinigameSaveData::I(), HotModeSaveData::I(), DailySaveData::I()));
}

void MainManager::TellOfUnreadSave() {
    if (!Korvane::SaveManager::I()) {
        return;  // nothing was loaded
    }
    const std::vector<std::filesystem::path>& kept =
        Korvane::SaveManager::Store().Files().UnreadableKeptAside();
    if (kept.empty()) {
        return;
    }
    if (auto* popup =
            Korvane::UIManager::I()->Open<ProgressNotReadPopup>(ProgressNotReadPopup::IDENTIFIER)) {
        // Shows the folder of the first file kept aside, not the file: for "saves/x" the popup
        // gets "saves". Further files are not listed.
        popup->SetData(kept.front().parent_path().string());
    }
}

// Losing the connection opens the popup and regaining it closes it; without a view manager the
// change is ignored.
void MainManager::InternetChecker_OnStatusChanged(bool hasInternet) {
    Korvane::UIManager* views = Korvane::UIManager::I();
    if (!views) {
        return;
    }
    if (hasInternet) {
        views->Close(NO_INTERNET_POPUP, false);
    } else {
        views->Open(NO_INTERNET_POPUP);
    }
}

}  // namespace Varnel
