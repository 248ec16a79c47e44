/*
 * Gathers what a share card shows and lays it out as widgets. ElementCardOf reads the catalogue
 * and, when there is one, the player's record, and reduces them to a plain ElementShareCard.
 * BuildShareCard later turns that or a DailyShareCard into labels and boxes without going back to
 * the config. Both layouts start from BuildFrame and reuse the same vertical slots of ShareLook,
 * so moving one of those constants moves both cards.
 */
#include "game/ui/share/share_card.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/content/all_config.h"
#include "game/content/define.h"
#include "game/progress/family_tree_catalogue.h"
#include "game/progress/family_tree_layout.h"
#include "game/progress/family_tree_plan.h"
#include "game/progress/found_recipes.h"
#include "game/progress/user_data.h"
#include "game/ui/daily/daily_look.h"
#include "game/ui/daily/daily_squares.h"
#include "game/ui/daily/daily_texts.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/share/share_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = ShareLook;

// The pointer leads into the dictionary itself, so it is good for as long as that entry stays
// there. Null means the id is unknown.
const ElementInfo* InfoOf(const ElementDic& elements, const std::string& id) {
    const auto found = elements.find(id);
    return found == elements.end() ? nullptr : &found->second;
}

// An ingredient missing from the catalogue still gets a tile: symbol 0 with the raw id as its
// name.
ElementShareCard::Ingredient IngredientOf(const ElementDic& elements, const std::string& id) {
    const ElementInfo* info = InfoOf(elements, id);
    return info ? ElementShareCard::Ingredient{info->symbolIndex, info->name}
                : ElementShareCard::Ingredient{0, id};
}

// The paper, the colour band across the top, the game's name at the foot.
void BuildFrame(engine::GameObject& canvas, const Look::Band& band, const std::string& date) {
    AddBox(canvas, Style::PAPER)->raycastTarget = false;
    engine::GameObject* top =
        CreateRect(canvas, "Band", TOP, {0.0f, 0.0f}, {SHARE_CARD_SIZE.x, Look::BAND_HEIGHT});
    engine::Image* fill = AddBox(*top, band.from);
    fill->gradientEnd = band.to;
    fill->raycastTarget = false;
    // Offsets grow downwards, so the negative ones lift the two foot lines from the bottom edge:
    // the date by 110 units, the game's name by 36.
    CreateLabel(canvas, "Date", date, {.size = Look::DATE_SIZE, .color = Style::INK_SOFT}, BOTTOM,
                {0.0f, -Look::DATE_BOTTOM}, Look::FOOT_BOX);
    CreateLabel(canvas, "Game", "Elemix", {.size = Look::GAME_SIZE, .bold = true}, BOTTOM,
                {0.0f, -Look::GAME_BOTTOM}, Look::FOOT_BOX);
}

// A white tile: the picture over its name.
void BuildTile(engine::GameObject& parent, const ElementShareCard::Ingredient& ingredient,
               float x) {
    // `x` is the tile's centre measured from the middle of the row. With centres at -230 and 230
    // and a width of 340, the inner edges lie at -60 and 60, which leaves 120 units for a plus
    // whose box is about 101 wide.
    engine::GameObject* tile = CreateRect(parent, "Tile", TOP, {x, 0.0f}, Look::TILE_SIZE);
    engine::Image* face = AddBox(*tile, Style::CARD, Look::TILE_RADIUS);
    face->shadow = Look::SOFT_SHADOW;
    face->raycastTarget = false;
    // The picture keeps its fixed size, since autoSize is off; its box is a tenth taller than the
    // glyph size.
    CreateLabel(*tile, "Picture", SpriteMarkup(ingredient.symbolIndex),
                {.size = Look::TILE_EMOJI_SIZE, .autoSize = false}, TOP, {0.0f, Look::TILE_PAD},
                {Look::TILE_SIZE.x, Look::TILE_EMOJI_SIZE * 1.1f});
    // The name is escaped so that characters with a meaning in markup are shown as they are. Its
    // box is 304 wide: 340 less a pad of 18 on both sides.
    CreateLabel(*tile, "Name", engine::Text::EscapeMarkup(ingredient.name),
                {.size = Look::TILE_NAME_SIZE, .bold = true, .wrap = true}, BOTTOM,
                {0.0f, -Look::TILE_PAD},
                {Look::TILE_SIZE.x - 2.0f * Look::TILE_PAD, Look::TILE_NAME_HEIGHT});
}

void BuildElementCard(engine::GameObject& canvas, const ElementShareCard& card) {
    BuildFrame(canvas, Look::BandFor(card.tier), card.date);
    engine::GameObject* disc =
        CreateRect(canvas, "Disc", TOP, {0.0f, Look::DISC_TOP}, {Look::DISC_SIZE, Look::DISC_SIZE});
    // A corner radius of half the side, 230 of 460, rounds the square into a circle. The disc runs
    // from 150 to 610 and so hangs 90 units below the band, which ends at 520.
    engine::Image* face = AddBox(*disc, Style::CARD, Look::DISC_SIZE * 0.5f);
    face->shadow = Look::SOFT_SHADOW;
    face->raycastTarget = false;
    CreateLabel(*disc, "Picture", SpriteMarkup(card.symbolIndex),
                {.size = Look::PICTURE_SIZE, .autoSize = false}, CENTER, {0.0f, 0.0f},
                {Look::DISC_SIZE, Look::DISC_SIZE});
    CreateLabel(canvas, "Name", engine::Text::EscapeMarkup(card.name),
                {.size = Look::NAME_SIZE, .bold = true}, TOP, {0.0f, Look::NAME_TOP},
                Look::NAME_BOX);
    // The row spans the card's full width, so the x offsets of the tiles count from the card's
    // middle. It ends at 810 + 240 = 1050, above the steps line at 1085.
    engine::GameObject* recipe = CreateRect(canvas, "Recipe", TOP, {0.0f, Look::RECIPE_TOP},
                                            {SHARE_CARD_SIZE.x, Look::TILE_SIZE.y});
    if (card.recipe) {
        BuildTile(*recipe, card.recipe->first, -Look::TILE_CENTRE_X);
        CreateLabel(*recipe, "Plus", "+",
                    {.size = Look::PLUS_SIZE, .color = Style::INK_SOFT, .bold = true}, CENTER,
                    {0.0f, 0.0f}, {Look::PLUS_SIZE * 1.2f, Look::TILE_SIZE.y});
        BuildTile(*recipe, card.recipe->second, Look::TILE_CENTRE_X);
    } else {
        CreateLabel(*recipe, "Basic", "One of the four basics",
                    {.size = Style::BODY_SIZE, .color = Style::INK_SOFT}, CENTER, {0.0f, 0.0f},
                    Look::LINE_BOX);
    }
    const std::string steps =
        card.steps == 1 ? "found in 1 step from the four basics"
                        : "found in " + std::to_string(card.steps) + " steps from the four basics";
    CreateLabel(canvas, "Steps", steps, {.size = Style::BODY_SIZE}, TOP, {0.0f, Look::STEPS_TOP},
                Look::LINE_BOX);
}

void BuildDailyCard(engine::GameObject& canvas, const DailyShareCard& card) {
    BuildFrame(canvas, Look::DAILY_BAND, card.date);
    CreateLabel(canvas, "Title", "Daily element",
                {.size = Look::DAILY_TITLE_SIZE, .color = Style::CARD, .bold = true}, TOP,
                {0.0f, Look::DAILY_TITLE_TOP}, Look::NAME_BOX);
    // Disc, par, squares and streak take the places that picture, name, recipe and steps have on
    // the element card.
    engine::GameObject* disc =
        CreateRect(canvas, "Disc", TOP, {0.0f, Look::DISC_TOP}, {Look::DISC_SIZE, Look::DISC_SIZE});
    engine::Image* face = AddBox(*disc, Style::CARD, Look::DISC_SIZE * 0.5f);
    face->shadow = Look::SOFT_SHADOW;
    face->raycastTarget = false;
    // Number and caption are both centred in the disc and then pushed apart: the number 30 units
    // up, the caption 200 * 0.55 = 110 units down.
    CreateLabel(*disc, "Tries", std::to_string(card.tries),
                {.size = Look::DAILY_TRIES_SIZE, .bold = true}, CENTER, {0.0f, -30.0f},
                {Look::DISC_SIZE, Look::DAILY_TRIES_SIZE * 1.2f});
    CreateLabel(*disc, "Caption", card.tries == 1 ? "try" : "tries",
                {.size = Style::BODY_SIZE, .color = Style::INK_SOFT}, CENTER,
                {0.0f, Look::DAILY_TRIES_SIZE * 0.55f}, {Look::DISC_SIZE, Look::LINE_BOX.y});
    CreateLabel(canvas, "Par", "Par " + std::to_string(card.par),
                {.size = Look::NAME_SIZE, .bold = true}, TOP, {0.0f, Look::NAME_TOP},
                Look::NAME_BOX);
    engine::GameObject* squares = CreateRect(canvas, "Squares", TOP, {0.0f, Look::RECIPE_TOP},
                                             {SHARE_CARD_SIZE.x, Look::TILE_SIZE.y});
    DailySquares::Fill(*squares, card.tries, card.par);
    CreateLabel(canvas, "Streak",
                SpriteMarkup(DailyLook::Icon::FIRE) + " " + DailyTexts::Streak(card.streak),
                {.size = Style::BODY_SIZE}, TOP, {0.0f, Look::STEPS_TOP}, Look::LINE_BOX);
}

}  // namespace

// Two lookups decide how full the card gets. Without catalogue info there is no card at all;
// without a place in the recipe index the card has its name, picture, tier and date but keeps 0
// steps and no recipe. Otherwise the family tree fills in the rest.
std::optional<ElementShareCard> ElementCardOf(const std::string& id, const AllConfig& config,
                                              const UserData* user, CalendarDate date) {
    const ElementDic& elements = config.ElementConfig().ElementData().elementDic;
    const ElementInfo* info = InfoOf(elements, id);
    const RecipePairIndex& index = config.RecipeUsedInConfig().PairIndex();
    const std::optional<int> element = index.IndexOf(id);
    if (!info) {
        // The id comes from the caller and may be of any length, so the log takes at most 64
        // characters of it.
        engine::Log::Warning("Share: no element \"", id.substr(0, 64), "\" in the catalogue");
        return std::nullopt;
    }
    ElementShareCard card{.symbolIndex = info->symbolIndex,
                          .name = info->name,
                          .tier = info->tier,
                          .date = DailyTexts::ShortDate(date)};
    if (!element) {
        return card;  // in no recipe: nothing to show of how it is made
    }
    const FamilyTreeCatalogue catalogue(index);
    // A null user gives an empty list, so the plan then rests on the catalogue alone.
    const std::vector<FoundRecipe> found =
        user ? FoundRecipesOf(*user) : std::vector<FoundRecipe>{};
    const FamilyTreePlan plan(catalogue, Define::TIER_1_ELEMENTS, found);
    // The step count is the number of recipes in the laid out tree of this element, not its tier.
    card.steps = LayOutFamilyTree(plan, *element).recipeCount;
    // ChoiceOf is asked only for an element the plan makes from two others. For the rest the
    // recipe stays empty, and BuildElementCard writes a line of text in place of the tiles.
    if (plan.IsMade(*element)) {
        const FamilyTreePlan::Choice& choice = plan.ChoiceOf(*element);
        card.recipe.emplace(IngredientOf(elements, index.IdAt(choice.first)),
                            IngredientOf(elements, index.IdAt(choice.second)));
    }
    return card;
}

// Three lines: the heading with the date, the row of squares, then tries against par and the
// streak joined by a comma. The squares come from the same tries and par as those on the picture.
std::string DailyShareText(const DailyShareCard& card) {
    return "Elemix daily " + card.date + "\n" + DailySquares::Emoji(card.tries, card.par) + "\n" +
           DailyTexts::TriesAgainstPar(card.tries, card.par) + ", " +
           DailyTexts::Streak(card.streak);
}

void BuildShareCard(engine::GameObject& canvas, const ShareCard& card) {
    if (const auto* element = std::get_if<ElementShareCard>(&card)) {
        BuildElementCard(canvas, *element);
    } else {
        // With two alternatives in ShareCard, whatever is not an element card is a daily one. A
        // third alternative would need a branch of its own here, or std::get would throw for it.
        BuildDailyCard(canvas, std::get<DailyShareCard>(card));
    }
}

}  // namespace Varnel
