/*
 * Feeds hand-made timestamps to the frame report and reads the captured log to check its rate,
 * draw call count and interval.
 */
#include "engine/app/frame_report.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"

namespace engine {
namespace {

TEST(FrameReport, ReportsFramesPerSecondAndDrawCallsOncePerInterval) {
    FrameReport report;
    Log::StartCapture();
    report.FrameDrawn(10.0, 5);  // the first frame only starts the clock
    // Frame 100 falls at 12.0 s, so 100 frames over 2 s give 50 fps. The last 50 frames fill just
    // one second, too short for a second line.
    for (int frame = 1; frame <= 150; ++frame) {
        report.FrameDrawn(10.0 + frame / 50.0, frame <= 100 ? 5 : 7);
    }
    const std::string log = Log::StopCapture();
    EXPECT_NE(log.find("Frame: 50 fps, 5 draw calls"), std::string::npos) << log;
    EXPECT_EQ(log.find("Frame:"), log.rfind("Frame:")) << "one line per two seconds: " << log;
}

}  // namespace
}  // namespace engine
