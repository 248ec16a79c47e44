/*
 * Counts drawn frames and logs their average rate once INTERVAL_SECONDS have passed; the first
 * call just sets the start time and counts no frame.
 */
#include "engine/app/frame_report.h"

#include "engine/log.h"

namespace engine {

void FrameReport::FrameDrawn(double seconds, int drawCalls) {
    if (since_ < 0.0) {
        since_ = seconds;
        return;
    }
    ++frames_;
    const double elapsed = seconds - since_;
    if (elapsed < INTERVAL_SECONDS) {
        return;
    }
    Log::Info("Frame: ", static_cast<int>(frames_ / elapsed + 0.5), " fps, ", drawCalls,
              " draw calls");
    since_ = seconds;
    frames_ = 0;
}

}  // namespace engine
