/*
 * Parses the command line into one command and runs it; a parse failure prints the reason and
 * usage to stderr instead.
 */
#include <iostream>
#include <string>
#include <vector>

#include "sheet_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto command = sheetsync::ParseSheetCommand(args, error);
    if (!command) {
        std::cerr << "elemix-sheets: " << error << "\n\n" << sheetsync::Usage();
        return sheetsync::EXIT_USAGE;
    }
    return sheetsync::RunSheetCommand(*command);
}
