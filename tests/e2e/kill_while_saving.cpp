// Kills the real game with SIGKILL at random moments, over and over on the same data
// folder, while its player record changes every frame and autosaves (the development
// switch save_stress): after every kill the next start must load at least the last
// score logged as saved (at most one autosave behind), never a fresh player, and never
// less than the start before it loaded.
//
//   e2e_kill_while_saving ELEMIX DATA_DIR ROUNDS
//
// KILL_ROUNDS overrides ROUNDS (a long run on demand); KILL_SEED repeats a run.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The diagnostic lines of the save_stress switch (boot/save_stress.h).
constexpr const char* kLoadedLine = "SAVE STRESS loaded score ";
constexpr const char* kSavedLine = "SAVE STRESS saved score ";

// What one run of the game wrote to the log.
struct RunLines {
    std::optional<long long> loaded;
    std::vector<long long> saved;
};

std::optional<long long> ValueAfter(const std::string& line, const char* marker) {
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::atoll(line.c_str() + at + std::strlen(marker));
}

// The complete lines of `log` from byte `offset` on; a line a kill cut short is left out.
RunLines ReadRun(const std::filesystem::path& log, std::uintmax_t offset) {
    RunLines run;
    std::ifstream file(log, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    std::stringstream text;
    text << file.rdbuf();
    std::string all = text.str();
    std::size_t start = 0;
    for (std::size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = all.substr(start, end - start);
        if (std::optional<long long> saved = ValueAfter(line, kSavedLine)) {
            run.saved.push_back(*saved);
        } else if (std::optional<long long> loaded = ValueAfter(line, kLoadedLine)) {
            run.loaded = run.loaded ? run.loaded : loaded;
        }
    }
    return run;
}

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

pid_t StartGame(const std::string& elemix, const std::string& data) {
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    // Frames enough to run far longer than any round: the run ends by the kill.
    execl(elemix.c_str(), elemix.c_str(), "--headless", "--data-dir", data.c_str(), "--set",
          "time_load_startapp=0", "--set", "save_stress=1", "--frames", "2000000000",
          static_cast<char*>(nullptr));
    _exit(127);
}

// False when the game ended on its own (it must run until killed).
bool StillRunning(pid_t child, int& status) {
    return waitpid(child, &status, WNOHANG) == 0;
}

bool KillGame(pid_t child) {
    int status = 0;
    if (!StillRunning(child, status)) {
        std::fprintf(stderr, "the game ended by itself (status %d) before the kill\n", status);
        return false;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return true;
}

// Polls the log until the run has logged its load and `saves` saves; the time since
// `start`, or nullopt when the game ended or a minute passed.
std::optional<milliseconds> WaitFor(pid_t child, const std::filesystem::path& log,
                                    std::uintmax_t offset, std::size_t saves,
                                    Clock::time_point start) {
    while (Clock::now() - start < std::chrono::minutes(1)) {
        const RunLines run = ReadRun(log, offset);
        if (run.loaded && run.saved.size() >= saves) {
            return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
        }
        int status = 0;
        if (!StillRunning(child, status)) {
            std::fprintf(stderr, "the game ended by itself (status %d)\n", status);
            return std::nullopt;
        }
        std::this_thread::sleep_for(milliseconds(1));
    }
    std::fprintf(stderr, "the game logged no load and %zu saves within a minute\n", saves);
    return std::nullopt;
}

int RoundsFrom(const char* argument) {
    const char* fromEnvironment = std::getenv("KILL_ROUNDS");
    return std::max(1, std::atoi(fromEnvironment ? fromEnvironment : argument));
}

unsigned SeedFromEnvironment() {
    const char* seed = std::getenv("KILL_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : std::random_device{}();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ELEMIX DATA_DIR ROUNDS\n", argv[0]);
        return 2;
    }
    const std::string elemix = argv[1];
    const std::filesystem::path data = argv[2];
    const int rounds = RoundsFrom(argv[3]);
    const unsigned seed = SeedFromEnvironment();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::filesystem::path log = data / "elemix.log";
    const Clock::time_point began = Clock::now();

    // A first run that loads and saves three times shows how long a start and an
    // autosave take on this machine (sanitizer builds are several times slower). It
    // also leaves the device identifier and a first save behind.
    const Clock::time_point firstStart = Clock::now();
    pid_t child = StartGame(elemix, data.string());
    const std::optional<milliseconds> loadedAfter = WaitFor(child, log, 0, 0, firstStart);
    const std::optional<milliseconds> thirdSaveAfter = WaitFor(child, log, 0, 3, firstStart);
    if (!loadedAfter || !thirdSaveAfter || !KillGame(child)) {
        return 1;
    }
    const RunLines first = ReadRun(log, 0);
    long long lastSaved = first.saved.back();
    long long lastLoaded = *first.loaded;
    // Kills fall anywhere from the middle of start-up to three autosaves past the load.
    const milliseconds autosave = (*thirdSaveAfter - *loadedAfter) / 2;
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> killAfter(loadedAfter->count() / 2,
                                                       (*loadedAfter + 3 * autosave).count());

    int killsWhileSaving = 0;
    // One start more than there are kills: the last start only checks the last kill.
    for (int round = 1; round <= rounds + 1; ++round) {
        const std::uintmax_t offset = SizeOf(log);
        child = StartGame(elemix, data.string());
        if (round <= rounds) {
            std::this_thread::sleep_for(milliseconds(killAfter(random)));
        } else if (!WaitFor(child, log, offset, 0, Clock::now())) {
            return 1;
        }
        if (!KillGame(child)) {
            return 1;
        }
        const RunLines run = ReadRun(log, offset);
        if (run.loaded) {
            const long long floor = std::max(lastSaved, lastLoaded);
            if (*run.loaded < floor) {
                std::fprintf(stderr,
                             "start %d loaded score %lld, but %lld was saved (seed %u)\n"
                             "%s\n",
                             round, *run.loaded, floor, seed,
                             *run.loaded == 0 ? "a fresh player" : "an older save");
                return 1;
            }
            lastLoaded = *run.loaded;
        }
        if (!run.saved.empty()) {
            lastSaved = run.saved.back();
            ++killsWhileSaving;
        }
    }
    const auto seconds =
        std::chrono::duration_cast<milliseconds>(Clock::now() - began).count() / 1000.0;
    std::printf(
        "%d kills (%d of them after the run had logged a save) in %.1f s: "
        "every start loaded the last save or a newer one; last score %lld; seed %u; "
        "start %lld ms, autosave %lld ms\n",
        rounds, killsWhileSaving, seconds, lastLoaded, seed,
        static_cast<long long>(loadedAfter->count()), static_cast<long long>(autosave.count()));
    return 0;
}
