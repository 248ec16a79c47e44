#include "engine/log.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel consoleLevel = LogLevel::Warning;
    std::ofstream file;
    bool capturing = false;
    std::string captured;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            break;
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    WriteLine(level, message, false);
}

void Log::WriteDiagnostic(std::string_view message) {
    WriteLine(LogLevel::Error, message, true);
}

void Log::WriteLine(LogLevel level, std::string_view message, bool diagnostic) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.capturing) {
        s.captured.append(LevelName(level)).append(": ").append(message).append("\n");
    }
    if (s.file.is_open() && level >= LogLevel::Info) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
        s.file << ms << ' ' << LevelName(level) << ": " << message << '\n';
        s.file.flush();
    }
    const LogLevel shownAs = diagnostic ? LogLevel::Info : level;
    if (shownAs >= s.consoleLevel && level != LogLevel::Off) {
        std::cerr << LevelName(level) << ": " << message << '\n';
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
    std::lock_guard lock(State().mutex);
    return State().consoleLevel;
}

bool Log::OpenFile(const std::string& path) {
    std::lock_guard lock(State().mutex);
    State().file.close();
    State().file.open(path, std::ios::app);
    return State().file.is_open();
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.close();
}

void Log::StartCapture() {
    std::lock_guard lock(State().mutex);
    State().capturing = true;
    State().captured.clear();
}

std::string Log::StopCapture() {
    std::lock_guard lock(State().mutex);
    State().capturing = false;
    return std::move(State().captured);
}

}  // namespace engine
