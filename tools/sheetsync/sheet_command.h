#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sheetsync {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

// One run of the tool, as read from its command line.
struct SheetCommand {
    enum class Kind { Help, Sync, Convert };
    Kind kind = Kind::Help;
    std::string sheetId;
    std::string gridId;
    std::string tsvCachePath;
    std::string jsonCachePath;
    std::string inputPath;   // convert: the local TSV file
    std::string outputPath;  // empty: stdout
    std::optional<std::string> baseAddress;
};

const char* Usage();

// The command, or nothing with the reason in `error`.
std::optional<SheetCommand> ParseSheetCommand(const std::vector<std::string>& args,
                                              std::string& error);

// Runs the command; returns the process exit code.
int RunSheetCommand(const SheetCommand& command);

}  // namespace sheetsync
