#pragma once

namespace Varnel {

enum class EGameMode { None = 0, Endless = 1, Challenge = 2, HotMode = 3 };

}  // namespace Varnel
