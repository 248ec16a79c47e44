#include "boot/save_stress.h"

#include "engine/app/dev_settings.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "framework/save/save_manager.h"
#include "game/progress/user_data.h"

namespace boot {
namespace {

int PlayerScore() {
    const Varnel::UserData* user = Varnel::UserData::I();
    return user ? user->Score() : -1;
}

}  // namespace

void SaveStress::StartIfAsked(engine::GameObject& host) {
    if (engine::DevSettings::GetBool(SETTING)) {
        host.AddComponent<SaveStress>();
    }
}

void SaveStress::Awake() {
    engine::Log::Info(LOADED_LINE, PlayerScore());
    // The score as the store has just written it: nothing changes it between the
    // record's serialisation and the end of the save.
    _savedToken = Korvane::SaveManager::Store().OnSaved.Subscribe(
        [] { engine::Log::Info(SAVED_LINE, PlayerScore()); });
}

void SaveStress::Update() {
    if (Varnel::UserData* user = Varnel::UserData::I()) {
        user->AddScore(1);
    }
}

void SaveStress::OnDestroy() {
    Korvane::SaveManager::Store().OnSaved.Unsubscribe(_savedToken);
}

}  // namespace boot
