#pragma once

#include <functional>
#include <string>

namespace Korvane {
class BaseUIView;
}

namespace Varnel {
struct SceneContext;
}  // namespace Varnel

namespace Varnel::ChallengeExit {

// Leaves the challenge for `screen` ("Menu/HomeMenu"): the field is cleared and the play
// field's scene unloaded (a routine of `from`); then `onUnloaded` runs, `screen` opens,
// and the challenge screen and `from` close.
void LeaveTo(const SceneContext& ctx, Korvane::BaseUIView& from, const std::string& screen,
             std::function<void()> onUnloaded = {});

}  // namespace Varnel::ChallengeExit
