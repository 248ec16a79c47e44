/*
 * Turns the rows of the authored tables into a ContentModel whose recipes, levels and lists refer
 * to elements by id instead of by name. The main elements are read first, since recipes, marks and
 * challenge levels look names up in the catalogue those rows fill; themes likewise come before the
 * rows that belong to them. A row that fails a check is reported to the diagnostics and reading
 * goes on, so one run gathers as many errors as it can. The returned model may therefore be
 * partial, and only the diagnostics tell whether it is complete.
 */
#include "game/content/content_model_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <unordered_map>

#include "game/content/recipe_helper.h"

namespace Varnel {
namespace {

// Folds A-Z by hand instead of by locale, so the same name gives the same key on every machine.
// Other bytes pass through unchanged, which keeps UTF-8 text intact but leaves "É" and "é" as two
// different names.
std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    });
    return lower;
}

// Accepts a cell only when the whole of it is a number that fits an int: "12" and "-3" pass, while
// "", "12a", " 12", "+12" and an overflowing value give nothing.
std::optional<int> ParseInt(std::string_view cell) {
    int value = 0;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // from_chars stops at the first character it can't use without calling that an error, so "12a"
    // would count as 12 without the test on `end`.
    if (cell.empty() || ec != std::errc() || end != cell.data() + cell.size()) {
        return std::nullopt;
    }
    return value;
}

// `column` is not checked against the row, so the row must have more than `column` cells. `what`
// is the column name shown in the message.
std::optional<int> ReadInt(const TsvRow& row, std::size_t column, const char* what,
                           ContentDiagnostics& diagnostics) {
    std::optional<int> value = ParseInt(row.cells[column]);
    if (!value) {
        diagnostics.Error(row.where, row.cells[column],
                          std::string(what) + " '" + row.cells[column] + "' is not a whole number");
    }
    return value;
}

// Element ids are uppercase ASCII letters; "A" is the reserved "does not combine" result.
bool CheckId(const SourceLine& where, const std::string& id, ContentDiagnostics& diagnostics) {
    // Tested before the letters, because "A" is itself a well-formed id and would pass the check
    // below.
    if (id == NO_COMBINATION_ID) {
        diagnostics.Error(where, id, "id \"A\" is reserved for pairs that do not combine");
        return false;
    }
    // all_of is true for an empty string, so emptiness needs its own test.
    const bool letters = !id.empty() && std::all_of(id.begin(), id.end(),
                                                    [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!letters) {
        diagnostics.Error(where, id, "id must be uppercase letters A-Z (no ',' or ';')");
    }
    return letters;
}

// Gives the emoji's index in the sheet. When the sheet knows the same emoji in another written
// form, the error quotes that form so the author can paste it into the cell.
std::optional<int> ReadEmoji(const SourceLine& where, const std::string& id,
                             const std::string& emoji, const EmojiSheet& sheet,
                             ContentDiagnostics& diagnostics) {
    if (std::optional<int> index = sheet.IndexOf(emoji)) {
        return index;
    }
    std::string message = "unknown emoji '" + emoji + "' (not in assets/emoji/sheet.tsv)";
    if (std::optional<std::string> form = sheet.SuggestFormOf(emoji)) {
        message += "; the sheet writes it '" + *form + "'";
    }
    diagnostics.Error(where, id, message);
    return std::nullopt;
}

// One catalogue (the main one, or one hot craft theme): names and ids of its elements.
class Catalogue {
  public:
    explicit Catalogue(std::string what) : _what(std::move(what)) {}

    // Adds the element unless its id or name is taken; `ids` may be shared by several
    // catalogues that must not reuse each other's ids.
    bool Add(const ModelElement& element, std::map<std::string, SourceLine>& ids,
             ContentDiagnostics& diagnostics) {
        // emplace leaves an existing entry alone, so on a clash `idAt` is the earlier row. The id
        // stays claimed even if the name is refused below, and a later row with that id is then
        // reported against this one.
        const auto [idAt, idIsNew] = ids.emplace(element.id, element.where);
        if (!idIsNew) {
            diagnostics.Error(element.where, element.id,
                              "id already used on " + Place(idAt->second));
            return false;
        }
        // The key is the folded name, so "Fire" and "fire" clash. The element is stored as a copy,
        // which lets the caller move its own into the model afterwards.
        const auto [nameAt, nameIsNew] = _byName.emplace(Lowercase(element.name), element);
        if (!nameIsNew) {
            diagnostics.Error(element.where, element.id,
                              "name '" + element.name + "' already used by " + nameAt->second.id +
                                  " on " + Place(nameAt->second.where) + " (names ignore case)");
            return false;
        }
        return true;
    }

    // The id of a name, or nothing with an error naming the row.
    std::optional<std::string> Resolve(const SourceLine& where, const std::string& name,
                                       ContentDiagnostics& diagnostics) const {
        // The name must be folded exactly as in Add, or names that differ only in case would not
        // be found.
        const auto found = _byName.find(Lowercase(name));
        if (found == _byName.end()) {
            diagnostics.Error(where, name, "unknown element name '" + name + "' in " + _what);
            return std::nullopt;
        }
        return found->second.id;
    }

    // All or nothing: one unknown name voids the list, but the loop runs on so that each unknown
    // name gets its own error. Order and repeats are kept, and an empty list of names yields an
    // empty list of ids, not a failure.
    std::optional<std::vector<std::string>> ResolveList(const SourceLine& where,
                                                        const std::vector<std::string>& names,
                                                        ContentDiagnostics& diagnostics) const {
        std::vector<std::string> ids;
        bool ok = true;
        for (const std::string& name : names) {
            std::optional<std::string> id = Resolve(where, name, diagnostics);
            ok = ok && id;
            if (id) {
                ids.push_back(*id);
            }
        }
        return ok ? std::optional(ids) : std::nullopt;
    }

    // Gives the line without its table, so a caller pointing into a different table has to name
    // that table itself, as ReadHotElements does.
    static std::string Place(const SourceLine& where) {
        return "line " + std::to_string(where.line);
    }

  private:
    std::string _what;
    // Folded name to element. Holds only elements that passed both the id and the name check, so
    // an id from Resolve belongs to an accepted element.
    std::unordered_map<std::string, ModelElement> _byName;
};

// Id, Name, Emoji, Tier cells starting at `first`.
std::optional<ModelElement> ReadElementCells(const TsvRow& row, std::size_t first,
                                             const EmojiSheet& sheet,
                                             ContentDiagnostics& diagnostics) {
    // Filled by position: where, id, name, symbolIndex, emoji, tier. The two zeros are
    // placeholders set at the end, and a field inserted into ModelElement would shift these
    // values.
    ModelElement element{row.where, row.cells[first],     row.cells[first + 1],
                         0,         row.cells[first + 2], 0};
    // `ok` follows only the id and the name, without which the element can't be referred to. Emoji
    // and tier problems are reported but do not clear it.
    bool ok = CheckId(row.where, element.id, diagnostics);
    if (element.name.empty()) {
        diagnostics.Error(row.where, element.id, "name is empty");
        ok = false;
    }
    // Read even when the id or name already failed, so the author sees the row's problems in one
    // run.
    const std::optional<int> symbol =
        ReadEmoji(row.where, element.id, element.emoji, sheet, diagnostics);
    const std::optional<int> tier = ReadInt(row, first + 3, "Tier", diagnostics);
    if (tier && *tier < 1) {
        diagnostics.Error(row.where, element.id, "tier " + std::to_string(*tier) + " is below 1");
    }
    if (!ok) {
        return std::nullopt;
    }
    // Keep the element even with a bad picture or tier: recipes naming it still resolve.
    element.symbolIndex = symbol.value_or(0);
    // An unreadable tier becomes 0, while a readable one below 1 keeps its value; both have been
    // reported by now.
    element.tier = tier.value_or(0);
    return element;
}

// "#FFB347, #FF6F61": the two or three colours of a theme's picture.
std::vector<std::string> ReadThemeColors(const TsvRow& row, ContentDiagnostics& diagnostics) {
    // Each colour must be exactly seven characters, '#' and six hex digits in either case, so
    // "#FFF" fails. One bad colour voids the whole list, yet the theme itself is kept by the
    // caller.
    std::vector<std::string> colors = SplitCellList(row.cells[7], ',');
    const bool wellFormed =
        colors.size() >= 2 && colors.size() <= 3 &&
        std::all_of(colors.begin(), colors.end(), [](const std::string& color) {
            return color.size() == 7 && color[0] == '#' &&
                   std::all_of(color.begin() + 1, color.end(),
                               [](unsigned char c) { return std::isxdigit(c) != 0; });
        });
    if (!wellFormed) {
        diagnostics.Error(
            row.where, row.cells[0],
            "ThemeColors '" + row.cells[7] + "' is not two or three colours written #RRGGBB");
        return {};
    }
    return colors;
}

// Empty, or "yes" for a theme recipe that differs from the main catalogue on purpose.
bool ReadDiffersFromMain(const TsvRow& row, ContentDiagnostics& diagnostics) {
    // The position is fixed: DiffersFromMain is the fifth column ReadHotRecipes asks for.
    const std::string& cell = row.cells[4];
    if (cell.empty()) {
        return false;
    }
    // The match is exact, so "Yes" is an error too. It then counts as not set, and the recipe is
    // still read.
    if (cell != "yes") {
        diagnostics.Error(row.where, cell, "DiffersFromMain is empty or 'yes', not '" + cell + "'");
    }
    return cell == "yes";
}

// Recipes of one catalogue: names -> ids, then the pair rules.
class RecipeReader {
  public:
    // Keeps references to both arguments, so the catalogue and the output vector must outlive the
    // reader and must not move while it is in use.
    RecipeReader(const Catalogue& catalogue, std::vector<ModelRecipe>& out)
        : _catalogue(catalogue), _out(out) {}

    void Read(const SourceLine& where, const std::string& first, const std::string& second,
              const std::string& result, ContentDiagnostics& diagnostics,
              bool differsOnPurpose = false) {
        // All three names are resolved before any is tested, so a row with several unknown names
        // reports each of them.
        const auto a = _catalogue.Resolve(where, first, diagnostics);
        const auto b = _catalogue.Resolve(where, second, diagnostics);
        const auto c = _catalogue.Resolve(where, result, diagnostics);
        if (!a || !b || !c) {
            return;
        }
        // Compared as ids, so "fire + Water = Fire" is caught despite the different case. An
        // element combined with itself is fine as long as the result is something else.
        if (*c == *a || *c == *b) {
            diagnostics.Error(where, *c,
                              "recipe makes one of its own ingredients (" + result + ")");
            return;
        }
        // The smaller id goes first, so both orders share one key: ids "C" and "B" give "B,C", and
        // so do "B" and "C". Ids hold only letters, so the comma can't make two different pairs
        // look alike.
        const std::string pair = std::min(*a, *b) + "," + std::max(*a, *b);
        const auto [earlier, isNew] = _pairs.emplace(pair, where);
        if (!isNew) {
            diagnostics.Error(where, *c,
                              "pair " + first + " + " + second + " already has a recipe on " +
                                  Catalogue::Place(earlier->second));
            return;
        }
        // The ingredients keep their authored order; only the key above is sorted.
        _out.push_back(ModelRecipe{where, *a, *b, *c, differsOnPurpose});
    }

  private:
    const Catalogue& _catalogue;
    std::vector<ModelRecipe>& _out;
    // Pairs seen so far by this reader. It lives as long as the reader, so one catalogue's recipes
    // must all go through the same reader for duplicates to be found.
    std::map<std::string, SourceLine> _pairs;
};

// "Water + Fire = Steam" -> the three names.
std::optional<std::vector<std::string>> ParseHintStep(const std::string& step) {
    // Splits at the first '=': the left side is cut at '+' and the right side becomes the last
    // name. "Water + Fire = Steam" gives Water, Fire, Steam, while "Water + Fire + Air = Steam"
    // gives four names and is refused.
    const auto equals = step.find('=');
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    std::vector<std::string> names = SplitCellList(std::string_view(step).substr(0, equals), '+');
    names.emplace_back(TrimSpaces(std::string_view(step).substr(equals + 1)));
    // A second '=' or a '+' on the right side ends up inside the last name, which is why the names
    // are searched for both signs.
    const bool wellFormed =
        names.size() == 3 && std::none_of(names.begin(), names.end(), [](const std::string& n) {
            return n.empty() || n.find_first_of("+=") != std::string::npos;
        });
    return wellFormed ? std::optional(names) : std::nullopt;
}

// Holds what the tables share while they are read: the model, the catalogues and the ids already
// taken. Good for one Read, which moves the model out.
class ModelReader {
  public:
    ModelReader(const EmojiSheet& emoji, ContentDiagnostics& diagnostics)
        : _emoji(emoji), _diagnostics(diagnostics) {}

    ContentModel Read(const ContentSources& sources) {
        // A table that is absent is skipped and its part of the model stays empty. Elements must
        // come first, or every name in the tables below would be unknown.
        if (sources.elements) {
            ReadElements(*sources.elements);
        }
        if (sources.recipes) {
            ReadRecipes(*sources.recipes);
        }
        if (sources.elementMarks) {
            ReadElementMarks(*sources.elementMarks);
        }
        if (sources.allAges) {
            ReadAllAges(*sources.allAges);
        }
        if (sources.challengeLevels) {
            ReadChallengeLevels(*sources.challengeLevels);
        }
        // The other theme tables are read only when the levels table is there, because without its
        // themes each of their rows would be reported as naming an unknown theme.
        if (sources.hotcraftLevels) {
            ReadHotLevels(*sources.hotcraftLevels);
            if (sources.hotcraftElements) {
                ReadHotElements(*sources.hotcraftElements);
            }
            if (sources.hotcraftRecipes) {
                ReadHotRecipes(*sources.hotcraftRecipes);
            }
            if (sources.hotcraftMarks) {
                ReadHotMarks(*sources.hotcraftMarks);
            }
            // Comes last because the lists name theme elements, which are read after the levels.
            // It also runs without an elements table, and then the listed names are reported as
            // unknown.
            ResolveHotLevelLists();
        }
        // A member is not moved implicitly on return, so without std::move the whole model would
        // be copied.
        return std::move(_model);
    }

  private:
    // Callers index `cells` in the order of the columns they pass here, so changing such a list
    // means changing the indexes too. They treat an empty result as a table without rows.
    std::optional<std::vector<TsvRow>> Rows(const TsvSource& source,
                                            const std::vector<std::string>& columns) {
        return ReadTsv(source, columns, _diagnostics);
    }

    void ReadElements(const TsvSource& source) {
        const auto rows = Rows(source, {"Id", "Name", "Emoji", "Tier"});
        for (const TsvRow& row : rows.value_or(std::vector<TsvRow>{})) {
            std::optional<ModelElement> element = ReadElementCells(row, 0, _emoji, _diagnostics);
            // The element enters the model only if the catalogue took it, which keeps the two in
            // step; ReadElementMarks relies on that.
            if (element && _main.Add(*element, _mainIds, _diagnostics)) {
                _model.elements.push_back(std::move(*element));
            }
        }
    }

    void ReadRecipes(const TsvSource& source) {
        const auto rows = Rows(source, {"First", "Second", "Result"});
        RecipeReader reader(_main, _model.recipes);
        for (const TsvRow& row : rows.value_or(std::vector<TsvRow>{})) {
            reader.Read(row.where, row.cells[0], row.cells[1], row.cells[2], _diagnostics);
        }
    }

    void ReadElementMarks(const TsvSource& source) {
        // Points into the model's vector, so no element may be added while this map is in use.
        std::unordered_map<std::string, ModelElement*> byId;
        for (ModelElement& element : _model.elements) {
            byId.emplace(element.id, &element);
        }
        const auto rows = Rows(source, {"Element", "Mark"});
        for (const TsvRow& row : rows.value_or(std::vector<TsvRow>{})) {
            const auto id = _main.Resolve(row.where, row.cells[0], _diagnostics);
            if (!id) {
                continue;
            }
            // at() finds the id, because names resolve only to elements that were also put into
            // the model.
            ModelElement& element = *byId.at(*id);
            // Marks add up: an element listed on two rows can carry both.
            if (row.cells[1] == ElementMark::FINAL) {
                element.markedFinal = true;
            } else if (row.cells[1] == ElementMark::ONE_RECIPE) {
                element.markedOneRecipe = true;
            } else {
                _diagnostics.Error(row.where, *id,
                                   "unknown mark '" + row.cells[1] + "' (use " +
                                       ElementMark::FINAL + " or " + ElementMark::ONE_RECIPE + ")");
            }
        }
    }

    void ReadAllAges(const TsvSource& source) {
        const auto rows = Rows(source, {"Words", "Rule", "Reason"});
        for (const TsvRow& row : rows.value_or(std::vector<TsvRow>{})) {
            const std::optional<AllAgesRule> rule = AllAgesRuleFromName(row.cells[1]);
            // The words and the rule are required; an empty reason is let through.
            if (!rule || row.cells[0].empty()) {
                _diagnostics.Error(row.where, row.cells[0],
                                   "an all-ages row needs words and the rule blocked or care");
                continue;
            }
            _model.allAges.Add(row.cells[0], *rule, row.cells[2]);
        }
    }

    void ReadChallengeLevels(const TsvSource& source) {
        const auto rows = Rows(source, {"Level", "Target", "StartElements", "HintSteps"});
        for (const TsvRow& row : rows.value_or(std::vector<TsvRow>{})) {
            ReadChallengeLevel(row);
        }
    }

    // A level is added whole or not at all, but a failed check doesn't end the work on the row, so
    // its remaining cells are still examined.
    void ReadChallengeLevel(const TsvRow& row) {
        MinigameConfigData data;
        const std::optional<int> level = ReadInt(row, 0, "Level", _diagnostics);
        const auto target = _main.Resolve(row.where, row.cells[1], _diagnostics);
        const auto start =
            _main.ResolveList(row.where, SplitCellList(row.cells[2], ','), _diagnostics);
        // These test whether a value was read, not what it is, so level 0 counts as present.
        bool ok = level && target && start;
        if (start && start->size() < 2) {
            _diagnostics.Error(row.where, row.cells[0], "a level starts with at least 2 elements");
            ok = false;
        }
        for (const std::string& step : SplitCellList(row.cells[3], ';')) {
            const auto names = ParseHintStep(step);
            if (!names) {
                _diagnostics.Error(row.where, row.cells[0],
                                   "hint step '" + step + "' is not 'Name + Name = Name'");
                ok = false;
                continue;
            }
            const auto ids = _main.ResolveList(row.where, *names, _diagnostics);
            ok = ok && ids;
            if (ids) {
                // Each step holds three ids in the order first, second, result. Steps gathered
                // before a later failure are dropped together with `data`.
                data.HintStepList.push_back(RecipeElement{*ids});
            }
        }
        if (!ok) {
            return;
        }
        data.level = *level;
        data.targetElementId = *target;
        data.elementIdList = *start;
        // The authored texts are kept beside the ids resolved from them.
        data.targetElementName = row.cells[1];
        data.elementListString = row.cells[2];
        data.HintElementListString = row.cells[3];
        _model.levels.push_back(ModelChallengeLevel{row.where, std::move(data)});
    }

    void ReadHotLevels(const TsvSource& source) {
        const auto rows =
            Rows(source, {"Id", "ThemeName", "ThemeEmoji", "UnlockPrice", "HomeElements",
                          "IngameElements", "StartElements", "ThemeColors"});
        for (const TsvRow& row : rows.value_or(std::vector<TsvRow>{})) {
            const std::optional<int> id = ReadInt(row, 0, "Id", _diagnostics);
            const std::optional<int> price = ReadInt(row, 3, "UnlockPrice", _diagnostics);
            const std::optional<int> symbol =
                ReadEmoji(row.where, row.cells[0], row.cells[2], _emoji, _diagnostics);
            // A theme without a readable id, price or emoji is left out, so its rows in the other
            // theme tables will be reported as well.
            if (!id || !price || !symbol) {
                continue;
            }
            if (_themeIndex.contains(*id)) {
                _diagnostics.Error(row.where, row.cells[0], "theme id listed twice");
                continue;
            }
            ModelHotTheme theme;
            theme.where = row.where;
            theme.id = *id;
            theme.themeName = row.cells[1];
            theme.themeSymbolIndex = *symbol;
            theme.unlockPrice = *price;
            // Kept as text for now: the names can't be resolved until the theme's elements are
            // read, which ResolveHotLevelLists relies on.
            theme.homeText = row.cells[4];
            theme.ingameText = row.cells[5];
            theme.startText = row.cells[6];
            theme.themeColors = ReadThemeColors(row, _diagnostics);
            // Taken before the push_back, so size() is the position the theme is about to get. The
            // catalogue is added in the same step, which lets one index serve both vectors.
            _themeIndex.emplace(*id, _model.themes.size());
            _themeCatalogues.emplace_back("theme " + std::to_string(*id));
            _model.themes.push_back(std::move(theme));
        }
    }

    // The theme of a hot craft row, or nothing with an error.
    std::optional<std::size_t> Theme(const TsvRow& row) {
        const std::optional<int> id = ReadInt(row, 0, "Theme", _diagnostics);
        if (!id) {
            return std::nullopt;
        }
        // The result is a position, not the theme's id: if themes 10 and 20 are accepted in that
        // order, a row for 20 gives 1.
        const auto found = _themeIndex.find(*id);
        if (found == _themeIndex.end()) {
            _diagnostics.Error(row.where, row.cells[0],
                               "no theme " + row.cells[0] + " in hotcraft_levels.tsv");
            return std::nullopt;
        }
        return found->second;
    }

    void ReadHotElements(const TsvSource& source) {
        const auto rows = Rows(source, {"Theme", "Id", "Name", "Emoji", "Tier"});
        for (const TsvRow& row : rows.value_or(std::vector<TsvRow>{})) {
            const std::optional<std::size_t> theme = Theme(row);
            // Read before the theme is tested, so a row with a bad theme and a bad element reports
            // both. The element's cells start at 1, after Theme.
            std::optional<ModelElement> element = ReadElementCells(row, 1, _emoji, _diagnostics);
            if (!theme || !element) {
                continue;
            }
            // Main ids live in their own map, so Add would not notice this clash; checking here
            // also lets the message name elements.tsv.
            if (const auto main = _mainIds.find(element->id); main != _mainIds.end()) {
                _diagnostics.Error(row.where, element->id,
                                   "hot craft id clashes with the main catalogue (elements.tsv " +
                                       Catalogue::Place(main->second) + ")");
                continue;
            }
            // The id map is shared by the themes but the names are not: two themes may each have
            // an "Ice", provided the ids differ.
            if (_themeCatalogues[*theme].Add(*element, _hotIds, _diagnostics)) {
                _model.themes[*theme].elements.push_back(std::move(*element));
            }
        }
    }

    void ReadHotRecipes(const TsvSource& source) {
        const auto rows = Rows(source, {"Theme", "First", "Second", "Result", "DiffersFromMain"});
        // One reader per theme, at the theme's own index and kept for the whole table, so a
        // repeated pair is found even when a theme's rows are scattered. The readers refer into
        // the themes and catalogues, neither of which may grow during this method.
        std::vector<RecipeReader> readers;
        for (std::size_t i = 0; i < _model.themes.size(); ++i) {
            readers.emplace_back(_themeCatalogues[i], _model.themes[i].recipes);
        }
        for (const TsvRow& row : rows.value_or(std::vector<TsvRow>{})) {
            if (const std::optional<std::size_t> theme = Theme(row)) {
                readers[*theme].Read(row.where, row.cells[1], row.cells[2], row.cells[3],
                                     _diagnostics, ReadDiffersFromMain(row, _diagnostics));
            }
        }
    }

    void ReadHotMarks(const TsvSource& source) {
        const auto rows = Rows(source, {"Theme", "Element", "Mark"});
        for (const TsvRow& row : rows.value_or(std::vector<TsvRow>{})) {
            const std::optional<std::size_t> theme = Theme(row);
            if (!theme) {
                continue;
            }
            const auto id = _themeCatalogues[*theme].Resolve(row.where, row.cells[1], _diagnostics);
            if (!id) {
                continue;
            }
            if (row.cells[2] != ElementMark::VARIANT) {
                _diagnostics.Error(
                    row.where, *id,
                    "unknown mark '" + row.cells[2] + "' (use " + ElementMark::VARIANT + ")");
                continue;
            }
            // The loop passes over every element of the theme, so the old value is or-ed in; a
            // plain assignment would clear the marks set by earlier rows.
            for (ModelElement& element : _model.themes[*theme].elements) {
                element.markedVariant = element.markedVariant || element.id == *id;
            }
        }
    }

    void ResolveHotLevelLists() {
        for (std::size_t i = 0; i < _model.themes.size(); ++i) {
            ModelHotTheme& theme = _model.themes[i];
            const Catalogue& catalogue = _themeCatalogues[i];
            // One unknown name leaves that whole list empty, after its error. The errors point at
            // the theme's row in the levels table, where the lists were written.
            auto resolve = [&](const std::string& text) {
                return catalogue.ResolveList(theme.where, SplitCellList(text, ','), _diagnostics)
                    .value_or(std::vector<std::string>{});
            };
            theme.homeIds = resolve(theme.homeText);
            theme.ingameIds = resolve(theme.ingameText);
            theme.startIds = resolve(theme.startText);
        }
    }

    const EmojiSheet& _emoji;
    ContentDiagnostics& _diagnostics;
    ContentModel _model;
    Catalogue _main{"elements.tsv"};
    // Ids taken by main elements, with their lines. Kept apart from the theme ids so that a clash
    // between the two can be told from a repeat among themes.
    std::map<std::string, SourceLine> _mainIds;
    std::map<std::string, SourceLine> _hotIds;
    // Theme id to its position in both `_model.themes` and `_themeCatalogues`, which must grow
    // together.
    std::map<int, std::size_t> _themeIndex;
    std::vector<Catalogue> _themeCatalogues;
};

}  // namespace

// Each call builds a fresh reader, so nothing carries over between calls. Failures show only in
// `diagnostics`, which the caller has to check before relying on the model.
ContentModel ReadContentModel(const ContentSources& sources, const EmojiSheet& emoji,
                              ContentDiagnostics& diagnostics) {
    return ModelReader(emoji, diagnostics).Read(sources);
}

}  // namespace Varnel
