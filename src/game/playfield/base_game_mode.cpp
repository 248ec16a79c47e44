/*
 * Supplies the defaults and shared helpers that game modes build on. Init stores the controller
 * and managers, and the helpers read them from there, so it has to run before any hook that uses
 * them. By default a mode combines nothing; one that wants the full catalogue calls
 * CombineByCatalogue from its own CanCombine.
 */
#include "game/playfield/base_game_mode.h"

#include "framework/haptics/haptic_cues.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/sound/game_sound.h"
#include "game/content/all_config.h"
#include "game/playfield/element_object.h"
#include "game/playfield/game_manager.h"
#include "game/playfield/game_mode_controller.h"

namespace Varnel {

GameModeController* BaseGameMode::Controller() const {
    return _gameModeController.Get();
}

DotAnimationController* BaseGameMode::Dots() const {
    const GameModeController* controller = Controller();
    return controller ? controller->Dots() : nullptr;
}

void BaseGameMode::Init(GameModeController* gameModeController, const ModeManagers& managers) {
    _gameModeController = gameModeController;
    // Until this has run, Managers() throws, because it reads an empty optional through value().
    _managers.emplace(managers);
}

void BaseGameMode::OnCombineSuccess(ElementObject*, ElementObject*, ElementObject*) {}

const char* BaseGameMode::CombineSound(const ElementObject&) const {
    return Korvane::SoundPath::COMBINE;
}

void BaseGameMode::OnCombineFailed(ElementObject* element1, ElementObject* element2) {
    Korvane::HapticCues().Haptic(Korvane::VibrationManager::EHapticType::MediumImpact);
    // Both pieces must be non-null here, unlike in overrides that check them first.
    element1->PlayCannotMergeVFX();
    element2->PlayCannotMergeVFX();
    element1->PlayShakeEffect();
    element2->PlayShakeEffect();
}

bool BaseGameMode::CombineByCatalogue(ElementObject* element1, ElementObject* element2,
                                      ElementObject*& resultElement) const {
    const RecipeDic& recipes = Managers().allConfig.RecipeUsedInConfig().RecipeData().recipeDic;
    return Managers().gameManager.TryCombine(element1, element2, resultElement, recipes);
}

bool BaseGameMode::CanCombine(ElementObject*, ElementObject*, ElementObject*& resultElement) {
    // Clears whatever the caller's pointer held, so a refusal never leaves an old piece in it.
    resultElement = nullptr;
    return false;
}

}  // namespace Varnel
