/*
 * Checks the log's two outlets, the capture buffer and the watcher for uncaptured errors.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

TEST(Log, CaptureCollectsLinesWithTheirLevel) {
    engine::Log::StartCapture();
    // The empty argument adds nothing, so the expected line ends in the space after the colon.
    engine::Log::Error("Invalid sceneName: ", "");
    engine::Log::Info("count ", 3);
    EXPECT_EQ(engine::Log::StopCapture(), "error: Invalid sceneName: \ninfo: count 3\n");
}

namespace {
std::vector<std::string> watched;
void Watch(std::string_view message) {
    watched.emplace_back(message);
}
}  // namespace

// What the test support's "unexpected error fails the test" rule is built on.
TEST(Log, TheErrorWatcherSeesOnlyUncapturedErrorLines) {
    // The previous watcher is put back below; otherwise later tests in this process would report
    // their errors to Watch.
    const engine::Log::ErrorWatcher previous = engine::Log::WatchUncapturedErrors(&Watch);
    engine::Log::Warning("odd but handled");
    engine::Log::Info("it happened");
    engine::Log::StartCapture();
    engine::Log::Error("expected and checked");
    engine::Log::StopCapture();
    engine::Log::Error("nobody asked for this");
    engine::Log::WatchUncapturedErrors(previous);
    EXPECT_EQ(watched, std::vector<std::string>{"nobody asked for this"});
}
