#pragma once

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

// The row of squares a daily result is shared as: one per try, green within par, amber
// over it, like the word games people share.
namespace Varnel::DailySquares {

// "🟩🟩🟩🟨" for 4 tries against par 3; at most MAX_SHOWN squares, then "+N".
std::string Emoji(int tries, int par);
inline constexpr int MAX_SHOWN = 20;

// The same as rounded boxes in rows of DailyLook::SQUARES_PER_ROW, centred at the top of
// `parent` (rebuilt on every call).
void Fill(engine::GameObject& parent, int tries, int par);

}  // namespace Varnel::DailySquares
