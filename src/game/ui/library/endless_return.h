#pragma once

namespace Korvane {
class UIManager;
}

namespace Varnel {

// After the library closes: if the endless screen is open among `views`, it checks its
// tutorial again, so the combine tutorial goes on after a visit to the library.
void ContinueEndlessTutorial(Korvane::UIManager& views);

}  // namespace Varnel
