/*
 * Carries out the content tool's commands: writing the game's tables from the designer's sources,
 * checking and reporting on those sources, and looking up an element id or a day's puzzle. Build,
 * Check and Report share BuildFromSources, which gathers the findings that PrintDiagnostics prints
 * and counts to decide the exit code. GenerateId and Daily read the finished tables in options.out
 * instead, so those must have been written before. The commands return 0 on success and 1 on
 * failure, and Daily returns 2 for a malformed date.
 */
#include "content_commands.h"

#include "badge_legibility.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>

#include "game/content/all_ages_policy.h"
#include "game/content/catalogue_stats.h"
#include "game/content/content_builder.h"
#include "game/content/content_json.h"
#include "game/content/content_report.h"
#include "game/content/content_targets.h"
#include "game/content/game_editor_tool.h"
#include "game/progress/calendar_date.h"
#include "game/progress/daily_puzzles.h"

namespace elemix_content {
namespace {

using Varnel::ContentBuild;
using Varnel::ContentDiagnostic;
using Varnel::ContentSources;

// An empty path means no stamp was asked for, which counts as success. The error code of the
// folder creation goes unread because a folder that is still missing makes the write below fail
// anyway.
bool Touch(const std::filesystem::path& stamp) {
    if (stamp.empty()) {
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(stamp.parent_path(), ec);
    std::ofstream out(stamp, std::ios::trunc);
    return static_cast<bool>(out << "content\n");
}

std::optional<engine::EmojiSheet> ReadSheet(const Options& options) {
    engine::EmojiSheet sheet;
    // A sheet that loads without a single entry is refused like one that cannot be read.
    if (!sheet.Load(options.emoji) || sheet.Count() == 0) {
        std::cerr << options.emoji.string() << ": error: no emoji sheet to read\n";
        return std::nullopt;
    }
    return sheet;
}

// Gives the content builder's form of the sheet. The file is read anew on each call, and ReadSheet
// has already printed the message when this returns nothing.
std::optional<Varnel::EmojiSheet> ReadEmoji(const Options& options) {
    const std::optional<engine::EmojiSheet> sheet = ReadSheet(options);
    return sheet ? std::optional(Varnel::EmojiSheet::FromSheet(*sheet)) : std::nullopt;
}

// Elements and recipes are the two sources a build cannot do without; NoteMissing merely mentions
// absent ones.
bool HasCatalogue(const ContentSources& sources) {
    return sources.elements && sources.recipes;
}

// These notes go straight to stderr and never enter the diagnostics, so they do not count as
// failures even in a strict check.
void NoteMissing(const ContentSources& sources, const Options& options) {
    for (const std::string& name : sources.Missing()) {
        std::cerr << (options.source / name).string() << ": note: not found, its table is empty\n";
    }
}

// Prints the findings; the number that should fail the command.
int PrintDiagnostics(const ContentBuild& build, bool warningsFail) {
    int failures = 0;
    for (const ContentDiagnostic& diagnostic : build.diagnostics.All()) {
        std::cerr << diagnostic.ToString() << "\n";
        // One error and two warnings count as 1, or as 3 when warnings fail too.
        if (diagnostic.severity == ContentDiagnostic::Severity::Error || warningsFail) {
            ++failures;
        }
    }
    return failures;
}

// Reads and builds everything; nothing (after a message) when the catalogue is absent.
std::optional<ContentBuild> BuildFromSources(const Options& options, bool withTargets) {
    const std::optional<Varnel::EmojiSheet> emoji = ReadEmoji(options);
    if (!emoji) {
        return std::nullopt;
    }
    const ContentSources sources = Varnel::LoadContentSources(options.source);
    if (!HasCatalogue(sources)) {
        std::cerr << options.source.string()
                  << ": error: no elements.tsv and recipes.tsv to read\n";
        return std::nullopt;
    }
    NoteMissing(sources, options);
    ContentBuild build = Varnel::BuildContent(sources, *emoji);
    if (withTargets) {
        Varnel::CheckContentTargets(build.model, build.diagnostics);
        // The badge check renders from the engine's own sheet, not the converted one above, hence
        // the second read. It also needs the colour emoji font, and without it adds an error, so
        // only callers that ask for targets depend on that font here.
        CheckBadgeLegibility(build.model, *ReadSheet(options), build.diagnostics);
    }
    return build;
}

// The badges that read worst at tile size, for the designer to look at first.
void PrintWeakestBadges(const Varnel::ContentModel& model, const engine::EmojiSheet& sheet) {
    std::optional<std::vector<BadgeMeasure>> measures = MeasureBadges(model, sheet);
    if (!measures) {
        // A missing font costs the report this list but does not change its exit code.
        std::cout << "badges: no colour emoji font to measure them with\n";
        return;
    }
    // Lowest share first, so the list below is cut off at the better end.
    std::sort(measures->begin(), measures->end(),
              [](const BadgeMeasure& a, const BadgeMeasure& b) { return a.share < b.share; });
    constexpr std::size_t SHOWN = 12;
    std::cout << "weakest badges at tile size (share of the ink standing 3:1 from its disc):";
    for (std::size_t i = 0; i < std::min(SHOWN, measures->size()); ++i) {
        // Adding 0.5 before the cast rounds to the nearest percent: a share of 0.426 gives 43.1
        // and prints 43%.
        std::cout << " " << (*measures)[i].element->name << " "
                  << static_cast<int>((*measures)[i].share * 100.0f + 0.5f) << "%";
    }
    std::cout << "\n";
}

}  // namespace

int Build(const Options& options) {
    // Sources without a catalogue are a success here, unlike in BuildFromSources: the stamp is
    // still written and the command returns 0 with no tables made. The test has to come first,
    // since BuildFromSources would report the same state as an error.
    if (!HasCatalogue(Varnel::LoadContentSources(options.source))) {
        std::cout << "Content: no elements.tsv/recipes.tsv in " << options.source.string()
                  << " yet, content tables not generated\n";
        return Touch(options.stamp) ? 0 : 1;
    }
    std::optional<ContentBuild> build = BuildFromSources(options, false);
    if (!build) {
        return 1;
    }
    // Warnings are printed but do not stop the build. Any error does, before the first write, so
    // tables from an earlier run stay as they were.
    if (const int errors = PrintDiagnostics(*build, false); errors > 0) {
        std::cerr << "Content: " << errors << " error(s), tables not written\n";
        return 1;
    }
    // The policy is written only once the tables have been, and a failure of either leaves the
    // stamp untouched.
    if (!Varnel::WriteContentTables(build->tables, options.out) ||
        !Varnel::WriteAllAgesPolicy(build->model.allAges, options.out)) {
        return 1;
    }
    std::cout << "Content: " << build->model.elements.size() << " elements, "
              << build->model.recipes.size() << " recipes, " << build->model.levels.size()
              << " challenge levels, " << build->model.themes.size() << " hot craft themes -> "
              << options.out.string() << "\n";
    return Touch(options.stamp) ? 0 : 1;
}

int Check(const Options& options) {
    // Strict does two things: it adds the target and badge checks here, and it makes warnings
    // count as failures below.
    std::optional<ContentBuild> build = BuildFromSources(options, options.strict);
    if (!build) {
        return 1;
    }
    const int failures = PrintDiagnostics(*build, options.strict);
    // Composed pictures are allowed, but the designer should see how many there are.
    const std::size_t composed = Varnel::ComposedPictures(build->model, *ReadEmoji(options)).size();
    std::cout << "Content: " << composed << " of " << build->model.elements.size()
              << " elements have a composed picture\n";
    std::cout << (failures == 0 ? "Content: ok\n"
                                : "Content: " + std::to_string(failures) + " problem(s)\n");
    return failures == 0 ? 0 : 1;
}

int Report(const Options& options) {
    std::optional<ContentBuild> build = BuildFromSources(options, false);
    if (!build) {
        return 1;
    }
    const int errors = PrintDiagnostics(*build, false);
    const std::optional<Varnel::EmojiSheet> emoji = ReadEmoji(options);
    const nlohmann::ordered_json report = Varnel::ContentReport(build->model, *emoji);
    // JSON output is the report alone on stdout: the findings went to stderr and the badge list is
    // left out, so another program can parse it.
    std::cout << (options.json ? report.dump(2) + "\n" : Varnel::ContentReportText(report));
    if (!options.json) {
        PrintWeakestBadges(build->model, *ReadSheet(options));
    }
    // Errors in the sources still fail the command, though the report has been printed in full by
    // then.
    return errors == 0 ? 0 : 1;
}

namespace {

// The built tables of options.out; nothing (after a message) without an element table.
std::optional<Varnel::ContentTables> LoadBuiltTables(const Options& options) {
    Varnel::ContentTables tables;
    // A failed load is fatal only when the element table is empty as well. If some other table is
    // what failed, the caller gets whatever was loaded.
    if (!Varnel::LoadContentTables(options.out, tables) &&
        tables.elementConfig.ElementData().elementDic.empty()) {
        std::cerr << "elemix-content: no element table in " << options.out.string() << "\n";
        return std::nullopt;
    }
    return tables;
}

}  // namespace

int GenerateId(const Options& options) {
    std::optional<Varnel::ContentTables> tables = LoadBuiltTables(options);
    if (!tables) {
        return 1;
    }
    // The tool works on a pointer into the tables, so they must outlive it.
    Varnel::GameEditorTool tool(&tables->elementConfig, options.name);
    tool.GenerateIdByName();
    std::cout << tool.Id() << "\n";
    // When no id results, an empty line has been printed and the exit code tells the caller so.
    return tool.Id().empty() ? 1 : 0;
}

int Daily(const Options& options) {
    // The date is parsed before any table is loaded, so a malformed one returns 2 whether or not
    // tables exist.
    const std::optional<Varnel::CalendarDate> date = Varnel::ParseDate(options.date);
    if (!date) {
        std::cerr << "elemix-content: daily: " << options.date << " is not a YYYY-MM-DD date\n";
        return 2;
    }
    const std::optional<Varnel::ContentTables> tables = LoadBuiltTables(options);
    if (!tables) {
        return 1;
    }
    // A reference into the loaded tables, which have to stay alive while it is used for the name
    // lookup below.
    const Varnel::ElementDic& elements = tables->elementConfig.ElementData().elementDic;
    const Varnel::DailyPuzzles puzzles(elements, tables->recipeUsedInConfig.PairIndex(),
                                       Varnel::LoadAllAgesPolicy(options.out));
    const std::optional<Varnel::DailyPuzzle> puzzle = puzzles.For(*date);
    if (!puzzle) {
        std::cerr << "elemix-content: daily: the catalogue has no element fit for a daily\n";
        return 1;
    }
    const auto info = elements.find(puzzle->targetId);
    // One line of id, name and par, separated by tabs. An id missing from the dictionary leaves
    // the name empty, so the columns keep their places.
    std::cout << puzzle->targetId << "\t" << (info != elements.end() ? info->second.name : "")
              << "\t" << puzzle->par << "\n";
    return 0;
}

}  // namespace elemix_content
