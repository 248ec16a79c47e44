#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/playfield/base_game_mode.h"

namespace Varnel {

// Free crafting: every successful combination unlocks its result for good, and a new
// element may be followed by up to three popups, each opened only after the one before
// has closed: the new-element card (tier 5 and up), the five-pack offer (at most once
// per 300 s of real time, after the tutorial) and the challenge mode unlock (at the
// twentieth element).
class EndlessMode : public BaseGameMode {
  public:
    EGameMode GameMode() const override { return EGameMode::Endless; }
    // Opens the endless screen, lays out the dots off its panel, clears the field.
    void OnEnter() override;
    void OnExit() override;
    void OnCombineSuccess(ElementObject* element1, ElementObject* element2,
                          ElementObject* resultElement) override;
    bool CanCombine(ElementObject* element1, ElementObject* element2,
                    ElementObject*& resultElement) override;
    // A first find of the result gets the brighter discovery cue.
    const char* CombineSound(const ElementObject& resultElement) const override;

    static bool NeedShowNewElementPopup(int tier) { return tier > 4; }

  private:
    // Runs on this mode; its steps up to the first popup run inside the caller's call.
    engine::Routine CombineSuccessSequence(std::string resultId, std::string id1, std::string id2,
                                           engine::Handle<ElementObject> resultElement);
};

}  // namespace Varnel
