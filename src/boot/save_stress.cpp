/*
 * Once attached, the component logs the loaded score, adds a point each frame and logs the stored
 * score after every completed save. The subscription taken in Awake is given back in OnDestroy.
 */
#include "boot/save_stress.h"

#include "engine/app/dev_settings.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "framework/save/record_json.h"
#include "framework/save/save_manager.h"
#include "game/progress/user_data.h"

namespace boot {
namespace {

// Gives -1 when there is no player record, which keeps that case apart from a score of 0.
int PlayerScore() {
    const Varnel::UserData* user = Varnel::UserData::I();
    return user ? user->Score() : -1;
}

// Parses the store's record text instead of asking the live player, whose score may already be
// higher. A text that cannot be read also gives -1.
int SavedScore() {
    const Varnel::UserData* user = Varnel::UserData::I();
    Varnel::UserSaveData saved;
    if (!user ||
        !Korvane::ReadRecord(Korvane::SaveManager::Store().RecordText(user->SaveKey()), saved)) {
        return -1;
    }
    return saved.Score;
}

}  // namespace

void SaveStress::StartIfAsked(engine::GameObject& host) {
    if (engine::DevSettings::GetBool(SETTING)) {
        host.AddComponent<SaveStress>();
    }
}

void SaveStress::Awake() {
    engine::Log::Info(LOADED_LINE, PlayerScore());
    // The score as the finished save holds it: the record goes on changing while the
    // worker writes.
    _savedToken = Korvane::SaveManager::Store().OnSaved.Subscribe(
        [] { engine::Log::Info(SAVED_LINE, SavedScore()); });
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
