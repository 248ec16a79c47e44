/*
 * Sends each log line to up to four places: the capture buffer, the error watcher, the log file
 * and stderr. Everything shares one LogState, and each function that touches it holds its mutex
 * for the whole call, so a line is finished everywhere before the next one starts. Capturing
 * replaces only the watcher: captured lines still reach the file and the console.
 */
#include "engine/log.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel consoleLevel = LogLevel::Warning;
    std::ofstream file;
    bool capturing = false;
    std::string captured;
    Log::ErrorWatcher errorWatcher = nullptr;
};

// Built on first use, so code that logs while other globals are still being constructed finds a
// working mutex and stream.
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
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Captures take every level, Debug included, whatever the console threshold is.
    if (s.capturing) {
        s.captured.append(LevelName(level)).append(": ").append(message).append("\n");
    } else if (level == LogLevel::Error && s.errorWatcher != nullptr) {
        s.errorWatcher(message);
    }
    if (s.file.is_open() && level >= LogLevel::Info) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
        s.file << ms << ' ' << LevelName(level) << ": " << message << '\n';
        // Flushed line by line so that the last lines before a crash are in the file.
        s.file.flush();
    }
    if (level >= s.consoleLevel && level != LogLevel::Off) {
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
    // An ofstream refuses to open while it still holds a file, so the old one goes first. If the
    // new path fails, file logging stays off.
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

Log::ErrorWatcher Log::WatchUncapturedErrors(ErrorWatcher watcher) {
    std::lock_guard lock(State().mutex);
    return std::exchange(State().errorWatcher, watcher);
}

std::string Log::StopCapture() {
    std::lock_guard lock(State().mutex);
    State().capturing = false;
    // The move leaves the buffer in an unspecified state; StartCapture clears it before the next
    // use.
    return std::move(State().captured);
}

std::string Log::Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string printable;
    printable.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed, and a negative value would index outside kHex. As unsigned,
        // 0xE9 splits into 14 and 9 and is written as \xE9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            printable.push_back(c);
        } else {
            printable.append("\\x").push_back(kHex[byte >> 4]);
            printable.push_back(kHex[byte & 0xF]);
        }
    }
    return printable;
}

}  // namespace engine
