#pragma once

namespace Varnel {

// Registers the templates of every screen and popup of the game, the common views among
// them: what the game opens, the gallery pictures and the tests that walk every view.
void RegisterGameViews();

}  // namespace Varnel
