/*
 * Turns command-line arguments into a SheetCommand and carries it out: sync downloads a sheet tab
 * and converts it, convert does the same for a local file. Parsing checks options and ids before
 * any file or network work starts. Both commands pass their result to Finish, which writes the
 * JSON and chooses the exit code.
 */
#include "sheet_command.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "framework/sheet/google_sheet_helper.h"

namespace sheetsync {
namespace {

using Korvane::GoogleSheetHelper;
using Korvane::SheetJson;

// Options that take a value, and where each one goes.
using OptionTargets = std::map<std::string, std::string*>;

// Reads args from index first onward, storing option values through the pointers in targets and
// collecting the rest in positional. If an option is repeated, the last value wins. On false,
// error is set and targets may already be partly filled.
bool ReadOptions(const std::vector<std::string>& args, std::size_t first,
                 const OptionTargets& targets, std::vector<std::string>& positional,
                 std::string& error) {
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only a leading "--" marks an option, so "-x" counts as positional.
        if (arg.rfind("--", 0) != 0) {
            positional.push_back(arg);
            continue;
        }
        const auto target = targets.find(arg);
        if (target == targets.end()) {
            error = "unknown option " + arg;
            return false;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return false;
        }
        *target->second = args[++i];
    }
    return true;
}

// An empty path means stdout. Both routes end the JSON with one newline, and the result tells
// whether the write succeeded.
bool WriteOutput(const std::string& path, const std::string& json) {
    if (path.empty()) {
        std::cout << json << '\n';
        return static_cast<bool>(std::cout);
    }
    return GoogleSheetHelper::TryWriteTextToFile(path, json + "\n");
}

// Shared last step of sync and convert. An empty failure means the work itself succeeded.
int Finish(const SheetCommand& command, const SheetJson& result, const std::string& failure) {
    // The JSON is written even after a failure, so the output still gets result.json. A failure
    // message takes precedence over a write error, and either one gives EXIT_FAILED.
    const bool written = WriteOutput(command.outputPath, result.json);
    if (!failure.empty()) {
        std::cerr << "elemix-sheets: " << failure << '\n';
        return EXIT_FAILED;
    }
    if (!written) {
        std::cerr << "elemix-sheets: could not write the rows\n";
        return EXIT_FAILED;
    }
    return EXIT_OK;
}

int RunSync(const SheetCommand& command) {
    if (command.baseAddress) {
        // Must come before the download, which is given only the sheet and tab ids and no address.
        GoogleSheetHelper::SetBaseAddress(*command.baseAddress);
    }
    std::string text;
    // The callback moves the body into text, which is read as soon as this call has returned true.
    const bool downloaded = GoogleSheetHelper::GetSheetTSVText(
        command.sheetId, command.gridId, [&text](std::string body) { text = std::move(body); });
    if (!downloaded) {
        // Whatever body came with the failure (an error page) is not sheet rows.
        return Finish(
            command, SheetJson{},
            "download of sheet " + command.sheetId + " tab " + command.gridId + " failed");
    }
    const SheetJson result =
        GoogleSheetHelper::CacheAndConvert(text, command.tsvCachePath, command.jsonCachePath);
    return Finish(command, result, result.Ok() ? "" : "sync failed: " + result.error);
}

int RunConvert(const SheetCommand& command) {
    // Binary mode keeps line endings as they are in the file, with no translation on Windows. If
    // the file cannot be opened, nothing is written to the output, unlike a failed download.
    std::ifstream in(command.inputPath, std::ios::binary);
    if (!in) {
        std::cerr << "elemix-sheets: cannot read " << command.inputPath << '\n';
        return EXIT_FAILED;
    }
    // The braces matter: with parentheses this line would declare a function instead of a string.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const SheetJson result = GoogleSheetHelper::ConvertTSVTextToJsonListObject(text);
    return Finish(command, result, result.Ok() ? "" : "conversion failed: " + result.error);
}

}  // namespace

const char* Usage() {
    return "usage:\n"
           "  elemix-sheets sync --sheet ID --grid GID [--tsv-cache FILE] [--json-cache FILE]\n"
           "                     [--out FILE] [--base-url URL]\n"
           "      downloads one tab and writes its rows as a JSON array (stdout by default).\n"
           "      The service address defaults to $ELEMIX_SHEETS_BASE_URL, else\n"
           "      https://docs.google.com. A failed download writes [] and exits with 1.\n"
           "  elemix-sheets convert FILE [--out FILE]\n"
           "      converts a local tab-separated file to the same JSON rows.\n"
           "  elemix-sheets --help\n";
}

// Fills a SheetCommand according to args[0]. Each failure sets error and returns nullopt, so a
// returned command has passed the checks for its kind.
std::optional<SheetCommand> ParseSheetCommand(const std::vector<std::string>& args,
                                              std::string& error) {
    SheetCommand command;
    if (args.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    std::vector<std::string> positional;
    // Help is recognised only as the first argument, and whatever follows it is ignored. "sync
    // --help" fails as an unknown option.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        command.kind = SheetCommand::Kind::Help;
        return command;
    }
    if (args[0] == "sync") {
        command.kind = SheetCommand::Kind::Sync;
        // A plain string gives the option table something to point at. It is copied into the
        // optional only when not empty, so RunSync can tell whether an address was given.
        std::string baseAddress;
        const OptionTargets targets = {
            {"--sheet", &command.sheetId},          {"--grid", &command.gridId},
            {"--tsv-cache", &command.tsvCachePath}, {"--json-cache", &command.jsonCachePath},
            {"--out", &command.outputPath},         {"--base-url", &baseAddress}};
        if (!ReadOptions(args, 1, targets, positional, error)) {
            return std::nullopt;
        }
        if (!positional.empty()) {
            error = "unexpected argument " + positional.front();
            return std::nullopt;
        }
        // Tested before the id characters so that a missing option gets its own message.
        if (command.sheetId.empty() || command.gridId.empty()) {
            error = "sync needs --sheet and --grid";
            return std::nullopt;
        }
        if (!GoogleSheetHelper::IsValidId(command.sheetId) ||
            !GoogleSheetHelper::IsValidId(command.gridId)) {
            error = "sheet and tab ids hold only letters, digits, '_' and '-'";
            return std::nullopt;
        }
        if (!baseAddress.empty()) {
            command.baseAddress = baseAddress;
        }
        return command;
    }
    if (args[0] == "convert") {
        command.kind = SheetCommand::Kind::Convert;
        if (!ReadOptions(args, 1, {{"--out", &command.outputPath}}, positional, error)) {
            return std::nullopt;
        }
        // Zero files and several files are both refused, which makes front() below valid.
        if (positional.size() != 1) {
            error = "convert needs exactly one input file";
            return std::nullopt;
        }
        command.inputPath = positional.front();
        return command;
    }
    error = "unknown command " + args[0];
    return std::nullopt;
}

int RunSheetCommand(const SheetCommand& command) {
    switch (command.kind) {
        case SheetCommand::Kind::Sync:
            return RunSync(command);
        case SheetCommand::Kind::Convert:
            return RunConvert(command);
        case SheetCommand::Kind::Help:
            // Help leaves the switch to print the usage on stdout and return EXIT_OK, whereas the
            // other kinds return from their own case.
            break;
    }
    std::cout << Usage();
    return EXIT_OK;
}

}  // namespace sheetsync
