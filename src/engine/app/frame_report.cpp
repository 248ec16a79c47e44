#include "engine/app/frame_report.h"

#include "engine/log.h"

namespace engine {

void FrameReport::FrameDrawn(double seconds, int drawCalls) {
    if (_since < 0.0) {
        _since = seconds;
        return;
    }
    ++_frames;
    const double elapsed = seconds - _since;
    if (elapsed < INTERVAL_SECONDS) {
        return;
    }
    Log::Info("Frame: ", static_cast<int>(_frames / elapsed + 0.5), " fps, ", drawCalls,
              " draw calls");
    _since = seconds;
    _frames = 0;
}

}  // namespace engine
