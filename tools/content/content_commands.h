#pragma once

#include <filesystem>
#include <string>

namespace elemix_content {

struct Options {
    std::filesystem::path source;  // folder of the TSV files
    std::filesystem::path emoji;   // the emoji sheet
    std::filesystem::path out;     // folder of the generated JSON tables
    std::filesystem::path stamp;   // touched after a build (success or skip)
    std::string name;              // generate-id
    std::string date;              // daily: YYYY-MM-DD
    bool strict = false;
    bool json = false;
};

// Each command returns the process exit code: 0 success, 1 content faults, 2 bad use.
int Build(const Options& options);
int Check(const Options& options);
int Report(const Options& options);
int GenerateId(const Options& options);
// The daily element of options.date: its id, name and par, tab-separated, on one line.
int Daily(const Options& options);

}  // namespace elemix_content
