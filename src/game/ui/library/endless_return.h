#pragma once

namespace Varnel {

// After the library closes: if the endless screen is open, it checks its tutorial again,
// so the combine tutorial goes on after a visit to the library.
void ContinueEndlessTutorial();

}  // namespace Varnel
