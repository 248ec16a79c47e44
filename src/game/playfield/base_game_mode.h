#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/content/game_mode_type.h"
#include "game/playfield/mode_managers.h"

namespace Varnel {

class DotAnimationController;
class ElementObject;
class GameModeController;

// A game mode as the play field controller drives it: made current by ChangeGameMode
// (OnEnter ... OnExit), updated every frame, and asked about every drop of one piece on
// another. When CanCombine answers true it must hand out a live result piece; the
// controller then removes both pieces, places the result where the dragged piece was and
// calls OnCombineSuccess. The controller hands each mode, at Init, the managers it works
// with; a mode reaches no required manager any other way.
class BaseGameMode : public engine::Component {
  public:
    virtual EGameMode GameMode() const = 0;
    virtual void Init(GameModeController* gameModeController, const ModeManagers& managers);
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnCombineSuccess(ElementObject* element1, ElementObject* element2,
                                  ElementObject* resultElement);
    // A medium haptic; the cannot-merge effect on both pieces, then the shake on both.
    virtual void OnCombineFailed(ElementObject* element1, ElementObject* element2);
    // False with no result: a mode that does not say otherwise combines nothing.
    virtual bool CanCombine(ElementObject* element1, ElementObject* element2,
                            ElementObject*& resultElement);
    // The effect a successful combination plays, asked before OnCombineSuccess: the
    // combine chime unless the mode says the result is a find of its own.
    virtual const char* CombineSound(const ElementObject& resultElement) const;

  protected:
    GameModeController* Controller() const;
    // The dots of the mode's field, if it has them.
    DotAnimationController* Dots() const;
    // Given at Init, which the controller runs as it takes the mode in, before any hook.
    const ModeManagers& Managers() const { return _managers.value(); }
    // What the endless and challenge modes ask: the combination service with every recipe
    // of the catalogue.
    bool CombineByCatalogue(ElementObject* element1, ElementObject* element2,
                            ElementObject*& resultElement) const;

  private:
    engine::Handle<GameModeController> _gameModeController;
    std::optional<ModeManagers> _managers;
};

}  // namespace Varnel
