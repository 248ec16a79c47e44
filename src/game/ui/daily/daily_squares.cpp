/*
 * Draws a daily result as one square per try, either as text for sharing or as boxes on a card.
 * Both forms count tries from zero, so square i is within par while i < par. Both also cap the
 * squares and write what is left as "+N", though each has its own cap.
 */
#include "game/ui/daily/daily_squares.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/daily/daily_look.h"

namespace Varnel::DailySquares {
namespace {

constexpr const char* GREEN = "\xF0\x9F\x9F\xA9";   // U+1F7E9
constexpr const char* YELLOW = "\xF0\x9F\x9F\xA8";  // U+1F7E8

}  // namespace

std::string Emoji(int tries, int par) {
    std::string row;
    // Negative tries give an empty row. With MAX_SHOWN at 20, 23 tries give 20 squares and " +3".
    const int shown = std::clamp(tries, 0, MAX_SHOWN);
    for (int i = 0; i < shown; ++i) {
        row += i < par ? GREEN : YELLOW;
    }
    if (tries > shown) {
        row += " +" + std::to_string(tries - shown);
    }
    return row;
}

void Fill(engine::GameObject& parent, int tries, int par) {
    using namespace Korvane::ViewBuilder;
    namespace Look = DailyLook;
    for (const auto& child : parent.Children()) {
        child->SetActive(false);  // gone from this frame's drawing already
        engine::Runtime::Current()->Destroy(child.get());
    }
    const int shown = std::clamp(tries, 0, Look::SQUARES_PER_ROW * Look::SQUARE_ROWS);
    const float pitch = Look::SQUARE_SIZE + Look::SQUARE_GAP;
    for (int i = 0; i < shown; ++i) {
        const int row = i / Look::SQUARES_PER_ROW;
        // The last row may be short and is centred by its own length. A row of 3 puts its squares
        // at -1, 0 and 1 times the pitch.
        const int inRow = std::min(shown - row * Look::SQUARES_PER_ROW, Look::SQUARES_PER_ROW);
        const int column = i % Look::SQUARES_PER_ROW;
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * pitch;
        engine::GameObject* square =
            CreateRect(parent, "Square", TOP, {x, static_cast<float>(row) * pitch},
                       {Look::SQUARE_SIZE, Look::SQUARE_SIZE});
        AddBox(*square, i < par ? Look::WITHIN_PAR : Look::OVER_PAR, Look::SQUARE_RADIUS)
            ->raycastTarget = false;
    }
    // Reached only when all rows are full, so the label goes in the row below them.
    if (tries > shown) {
        CreateLabel(parent, "More", "+" + std::to_string(tries - shown),
                    {.size = Korvane::ViewStyle::SMALL_SIZE, .color = Korvane::ViewStyle::INK_SOFT},
                    TOP, {0.0f, static_cast<float>(Look::SQUARE_ROWS) * pitch},
                    {300.0f, Look::SQUARE_SIZE});
    }
}

}  // namespace Varnel::DailySquares
