#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "game/progress/calendar_date.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Varnel {

class AllConfig;
class UserData;

// What an element's share card shows: the element, how it is made and how far it lies
// from the four basics (its family tree), and the day.
struct ElementShareCard {
    struct Ingredient {
        int symbolIndex = 0;
        std::string name;
    };
    int symbolIndex = 0;
    std::string name;
    int tier = 0;
    std::optional<std::pair<Ingredient, Ingredient>> recipe;  // none for a basic
    int steps = 0;
    std::string date;
};

// The daily result's card keeps the target secret: tries, par, streak and the squares.
struct DailyShareCard {
    std::string date;
    int tries = 0;
    int par = 0;
    int streak = 0;
};

using ShareCard = std::variant<ElementShareCard, DailyShareCard>;

// Share cards are 1080x1350 pictures.
inline constexpr engine::Vec2 SHARE_CARD_SIZE{1080.0f, 1350.0f};

// The card of `id`: the player's own recipe and tree where the record has them, the
// catalogue's shortest way elsewhere. Nothing (logged) for an id the catalogue does not
// know.
std::optional<ElementShareCard> ElementCardOf(const std::string& id, const AllConfig& config,
                                              const UserData* user, CalendarDate date);

// The daily card as text for the clipboard: the game, the day, the squares, the tries
// against par and the streak.
std::string DailyShareText(const DailyShareCard& card);

// The card's widgets on `canvas` (a canvas of SHARE_CARD_SIZE).
void BuildShareCard(engine::GameObject& canvas, const ShareCard& card);

}  // namespace Varnel
