#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

struct ProgramResult {
    bool started = false;   // false: not found or could not be started (see `output`)
    int exitCode = -1;      // -1 when it was ended by a signal or by the time limit
    bool timedOut = false;  // it was killed at the time limit
    std::string output;     // what it wrote to stdout and stderr, at most 64 KB kept
};

// Runs a program and waits for it, at most `limit` (then it is killed). `argv[0]` is
// looked up on PATH; every argument reaches the program as it is, with no shell in
// between, so no text in it can change what runs. Desktop only; any thread.
ProgramResult RunProgram(const std::vector<std::string>& argv,
                         std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace engine
