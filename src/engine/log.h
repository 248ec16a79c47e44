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
// The variadic helpers stream their arguments one after another:
//   Log::Error("Invalid sceneName: ", name);
class Log {
  public:
    static void Write(LogLevel level, std::string_view message);
    // A diagnostic line the game writes at error level for its developers (event traces
    // and the like): always in the log file, on the console only when it shows Info.
    static void WriteDiagnostic(std::string_view message);

    // Lines at or above `level` also go to stderr (default: Warning).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
    // Appends every line at or above Info to `path`.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    // Tests read back what was logged between the two calls.
    static void StartCapture();
    static std::string StopCapture();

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

    template <class... Args>
    static void Diagnostic(const Args&... args) {
        WriteDiagnostic(Join(args...));
    }

    template <class... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }

  private:
    static void WriteLine(LogLevel level, std::string_view message, bool diagnostic);
};

}  // namespace engine
