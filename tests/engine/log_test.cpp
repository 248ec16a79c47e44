#include "engine/log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureCollectsLinesWithTheirLevel) {
    engine::Log::StartCapture();
    engine::Log::Error("Invalid sceneName: ", "");
    engine::Log::Info("count ", 3);
    EXPECT_EQ(engine::Log::StopCapture(), "error: Invalid sceneName: \ninfo: count 3\n");
}
