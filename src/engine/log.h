#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// One log for the whole program. Lines go to the log file (when one is open) and to
// stderr when their level reaches the console threshold. Any thread may write; lines
// never interleave.
//
// Levels mean what they say: Error, something failed (a file, a resource, a broken
// record); Warning, something odd that was worked around; Info, what happened (screens
// opening, start-up, analytics traces: the file keeps them, the end-to-end tests read
// them); Debug, detail that stays out of the file.
//
// The variadic helpers stream their arguments one after another:
//   Log::Error("Invalid sceneName: ", name);
class Log {
  public:
    static void Write(LogLevel level, std::string_view message);

    // Lines at or above `level` also go to stderr (default: Warning).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // Appends every line at or above Info to `path`.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    // Tests read back what was logged between the two calls.
    static void StartCapture();
    static std::string StopCapture();

    // Tests: `watcher` sees every error-level line written while no capture runs (a test
    // that captures reads its lines back and judges them itself). It runs under the log's
    // lock, so it must not log. Null stops watching. Returns the watcher it replaces.
    using ErrorWatcher = void (*)(std::string_view message);
    static ErrorWatcher WatchUncapturedErrors(ErrorWatcher watcher);

    template <class... Args>
    static void Debug(const Args&... args) {
        Write(LogLevel::Debug, Join(args...));
    }
    template <class... Args>
    static void Info(const Args&... args) {
        Write(LogLevel::Info, Join(args...));
    }
    template <class... Args>
    static void Warning(const Args&... args) {
        Write(LogLevel::Warning, Join(args...));
    }
    template <class... Args>
    static void Error(const Args&... args) {
        Write(LogLevel::Error, Join(args...));
    }

    // `text` with every byte outside printable ASCII written as \xNN: for quoting what
    // came from outside (a file's bytes in a parse error) without putting raw bytes in
    // the log.
    static std::string Printable(std::string_view text);

    template <class... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

}  // namespace engine
