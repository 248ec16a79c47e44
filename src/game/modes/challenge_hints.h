#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/content/minigame_config_so.h"

namespace Varnel {

// What the hint-step popup asks of the challenge mode: the level's target, its hint
// steps, and the countdown that stops while the steps are read.
class IChallengeHints {
  public:
    virtual ~IChallengeHints() = default;
    virtual std::string TargetElementId() const = 0;
    virtual std::vector<RecipeElement> GetListStep() const = 0;
    virtual void PauseCountdown() = 0;
    virtual void StartCountdown() = 0;
};

// Where the popup finds the challenge mode; looked up on every use. The challenge mode
// sets it; null (or unset) while there is none.
void SetChallengeHints(std::function<IChallengeHints*()> source);
IChallengeHints* ChallengeHints();

}  // namespace Varnel
