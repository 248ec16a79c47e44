#pragma once

namespace Varnel {

// Registers the challenge screen and its result popups with the view registry. Start-up
// calls it once.
void RegisterChallengeViews();

}  // namespace Varnel
