#pragma once

#include <cstdint>

namespace engine {

// With --verbose, a log line every few seconds of drawn frames: frames per second and
// draw calls of the last frame (what the batching aims to keep small).
class FrameReport {
  public:
    static constexpr double INTERVAL_SECONDS = 2.0;

    // One drawn frame ending at `seconds` (a steady clock) with `drawCalls`.
    void FrameDrawn(double seconds, int drawCalls);

  private:
    double since_ = -1.0;
    int frames_ = 0;
};

}  // namespace engine
