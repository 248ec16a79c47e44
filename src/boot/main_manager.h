#pragma once

#include <functional>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "framework/views/base_ui_view.h"
#include "game/content/view_ids.h"
#include "game/ui/common/loading_ui.h"

namespace Varnel {

// Drives start-up in "Main", one step per frame or wait: loading view, pools, content
// tables, the save participants and the save, connectivity, the loading bar, a short
// pause, music, the app-open ad offer and at last the home screen.
class MainManager : public Korvane::SingletonMono<MainManager> {
  public:
    static constexpr const char* NO_INTERNET_POPUP = ViewIds::NO_INTERNET_POPUP;
    static constexpr const char* HOME_MENU = ViewIds::HOME_MENU;
    static constexpr double PAUSE_BEFORE_MUSIC_SECONDS = 0.5;  // real time
    // Shown on the loading view when a content table is missing, unreadable or empty,
    // or a required manager is missing (a broken install either way);
    // headless runs then end with CONTENT_MISSING_EXIT_CODE.
    static constexpr const char* CONTENT_MISSING_TEXT =
        "Some of the game's files are missing.\nPlease reinstall Elemix: your progress is safe.";
    static constexpr int CONTENT_MISSING_EXIT_CODE = 1;

    // Raised once, right after the home screen has been asked to open.
    static inline engine::ClassEvent<> OnStartupFinished;

    // The scene's debug console, kept in development builds and removed otherwise.
    void SetDebugConsole(engine::GameObject* console) { _ingameDebugConsole = console; }

    // Registers the five save participants with the save store, in their fixed order,
    // then loads the save (every participant gets its record and is notified). With the
    // development switch "save_stress" on, the record then changes every frame (see
    // SaveStress).
    void RegisterAndLoadSave();
    void InternetChecker_OnStatusChanged(bool hasInternet);

    bool IsStartupFinished() const { return _startupFinished; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static engine::Routine CRLoadGame(engine::Handle<MainManager> self);
    // Every required manager of both scenes is there; otherwise false (each missing one
    // logged, the problem shown on the loading view when there are views, exit code set).
    bool HasRequiredManagers();
    // Loads the content tables. False (logged, shown, exit code set) when any table the
    // game needs is unusable (see AllConfig::UnusableTables): no player may then be made
    // or saved, since a record built or played against a broken table would write wrong
    // progress into the save (every pair "tried in vain" without a recipe table...).
    bool LoadContent();
    // Keeps what the player has opened up where the reminders' schedule reads it (the
    // preference store), so no reminder speaks of a mode the player cannot play yet.
    void KeepReminderUnlocks();
    // The save store found the files on disk unreadable and kept them aside: the player
    // is told over the home screen, never left to a silent fresh start.
    void TellOfUnreadSave();
    // The app-open ad step is over (shown, failed or skipped): on to the home screen.
    void FinishStartup();

    engine::Handle<engine::GameObject> _ingameDebugConsole;
    engine::Handle<LoadingUI> _loadingUI;
    engine::Event<bool>::Token _internetToken = 0;
    engine::Event<Korvane::BaseUIView*>::Token _openedViewToken = 0;
    bool _startupFinished = false;
};

}  // namespace Varnel
