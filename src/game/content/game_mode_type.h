#pragma once

namespace Varnel {

// Daily: the daily element, off the main path; it plays by the main recipe table.
enum class EGameMode { None = 0, Endless = 1, Challenge = 2, HotMode = 3, Daily = 4 };

}  // namespace Varnel
