// An error-level log line nobody expected fails the test that wrote it. A test that
// provokes one on purpose captures the log (Log::StartCapture ... StopCapture) and checks
// the line it wanted; anything else at error level is a fault the test has found.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace {

struct UnexpectedErrors {
    std::mutex mutex;
    std::vector<std::string> lines;
};

UnexpectedErrors& Errors() {
    static UnexpectedErrors errors;
    return errors;
}

void Remember(std::string_view message) {
    std::lock_guard lock(Errors().mutex);
    Errors().lines.emplace_back(message);
}

std::vector<std::string> TakeLines() {
    std::lock_guard lock(Errors().mutex);
    return std::exchange(Errors().lines, {});
}

class UnexpectedErrorsFailTheTest : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override { TakeLines(); }

    // Runs before the result is printed, while failures still count for this test.
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::vector<std::string> lines = TakeLines();
        if (lines.empty()) {
            return;
        }
        std::string listed;
        for (const std::string& line : lines) {
            listed += "\n  error: " + line;
        }
        ADD_FAILURE() << lines.size() << " unexpected error-level log line(s):" << listed;
    }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrorsFailTheTest);
    engine::Log::WatchUncapturedErrors(&Remember);
    return true;
}();

}  // namespace
