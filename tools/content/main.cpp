// elemix-content: the content builder and its authoring commands.
#include <iostream>
#include <string>
#include <string_view>

#include "content_commands.h"
#include "engine/paths.h"

namespace {

constexpr const char* USAGE =
    "usage: elemix-content <command> [options]\n"
    "  build        validate assets/content/*.tsv and write the JSON tables (--out DIR, --stamp "
    "FILE)\n"
    "  check        validate only; --strict also fails on missed content targets\n"
    "  report       counts, tiers, deepest chain and balance figures (--json)\n"
    "  generate-id  --name NAME: id of the first element of that exact name in the tables\n"
    "  daily        YYYY-MM-DD: the daily element of that date (id, name, par) from the tables\n"
    "options: --source DIR (TSV files), --emoji FILE (emoji sheet), --out DIR (JSON tables)\n";

// Returning the exit code lets callers report and leave in one statement. Everything goes to
// stderr, so stdout carries no usage text when a command is misused.
int BadUse(std::string_view message) {
    std::cerr << "elemix-content: " << message << "\n" << USAGE;
    return 2;
}

}  // namespace

// Options are read in full before the command name is checked, so a wrong option is reported ahead
// of an unknown command. Flags are accepted for every command.
int main(int argc, char** argv) {
    if (argc < 2) {
        return BadUse("no command");
    }
    const std::string_view command = argv[1];
    elemix_content::Options options;
    // Defaults come first so that the loop below can replace them. The stamp path has no default
    // and stays empty unless --stamp is given.
    options.source = std::filesystem::path(ELEMIX_SOURCE_DIR) / "assets" / "content";
    options.emoji = std::filesystem::path(ELEMIX_SOURCE_DIR) / "assets" / "emoji" / "sheet.tsv";
    options.out = engine::Paths::ContentDir();
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // False on the last argument. A trailing "--out" then matches no branch that needs a value
        // and ends in the final else as incomplete.
        const bool hasValue = i + 1 < argc;
        if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--source" && hasValue) {
            options.source = argv[++i];
        } else if (arg == "--emoji" && hasValue) {
            options.emoji = argv[++i];
        } else if (arg == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--stamp" && hasValue) {
            options.stamp = argv[++i];
        } else if (arg == "--name" && hasValue) {
            options.name = argv[++i];
        } else if (command == "daily" && options.date.empty() && !arg.starts_with("--")) {
            // Only daily takes a bare argument, and only one: in "daily 2024-05-01 x" the x finds
            // the date already filled and is refused. The format is not checked here.
            options.date = arg;
        } else {
            return BadUse("unknown or incomplete option " + std::string(arg));
        }
    }
    if (command == "build") {
        return elemix_content::Build(options);
    }
    if (command == "check") {
        return elemix_content::Check(options);
    }
    if (command == "report") {
        return elemix_content::Report(options);
    }
    if (command == "generate-id") {
        // An empty string passed to --name counts as no name.
        return options.name.empty() ? BadUse("generate-id needs --name NAME")
                                    : elemix_content::GenerateId(options);
    }
    if (command == "daily") {
        return options.date.empty() ? BadUse("daily needs a date, YYYY-MM-DD")
                                    : elemix_content::Daily(options);
    }
    return BadUse("unknown command " + std::string(command));
}
