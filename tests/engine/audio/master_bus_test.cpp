/*
 * Checks the last stage before output: the fixed gains for music and effects, and the limiter that
 * holds the mix below a ceiling. The limiter works in place on interleaved floats and keeps its
 * gain between calls, so the tests compare buffers before and after and feed one limiter several
 * buffers in a row.
 */
#include "engine/audio/master_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 1000;  // a few samples per millisecond keep the cases short

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

TEST(MasterBus, MusicSitsUnderTheEffectsAndBothLeaveHeadroom) {
    EXPECT_LT(OutputGain(kMusicVoice, 1.0f), OutputGain(0, 1.0f));
    // One effect and the music, both at full scale, add up to less than 1, so this pair cannot
    // clip by itself.
    EXPECT_LT(OutputGain(0, 1.0f) + OutputGain(kMusicVoice, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(OutputGain(3, 0.5f), 0.5f * kEffectsBusGain);
}

TEST(PeakLimiter, AMixUnderTheCeilingPassesUnchanged) {
    std::vector<float> samples;
    for (int i = 0; i < 200; ++i) {
        samples.push_back(0.8f * std::sin(i * 0.3f));
    }
    // The limiter overwrites its input, so a copy is needed for the comparison.
    const std::vector<float> original = samples;
    PeakLimiter limiter(kRate, 1);
    limiter.Process(samples.data(), samples.size());
    EXPECT_EQ(samples, original);
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

TEST(PeakLimiter, NothingPassesTheCeilingAndTheGainComesBackAfterward) {
    struct Case {
        const char* name;
        float level;
    };
    for (const Case& c : {Case{"just over", 0.95f}, Case{"twice full scale", 2.0f},
                          Case{"ten sounds at once", 9.0f}}) {
        SCOPED_TRACE(c.name);
        std::vector<float> loud;
        for (int i = 0; i < 100; ++i) {
            // The sign alternates so that negative peaks must be limited as well as positive ones.
            loud.push_back(c.level * (i % 2 == 0 ? 1.0f : -1.0f));
        }
        PeakLimiter limiter(kRate, 1);
        limiter.Process(loud.data(), loud.size());
        EXPECT_LE(Peak(loud), PeakLimiter::CEILING + 1e-6f);
        EXPECT_NEAR(Peak(loud), PeakLimiter::CEILING, 1e-3f) << "held at the ceiling, not lower";

        // Quiet again: the gain recovers within a few release times.
        std::vector<float> quiet(static_cast<std::size_t>(kRate * PeakLimiter::RELEASE_SECONDS * 8),
                                 0.1f);
        // The same limiter goes on with the gain the loud part left behind. The first quiet sample
        // is therefore still turned down, and eight release times later the gain is nearly back to
        // 1.
        limiter.Process(quiet.data(), quiet.size());
        EXPECT_GT(limiter.Gain(), 0.99f);
        EXPECT_LT(quiet.front(), 0.1f) << "the recovery is gradual";
    }
}

TEST(PeakLimiter, ChannelsOfAFrameAreLimitedTogether) {
    std::vector<float> frame = {1.8f, 0.5f};  // left loud, right not
    PeakLimiter limiter(kRate, 2);
    // The count is in frames, not floats: these two values are one stereo frame. The left channel
    // needs a gain of CEILING / 1.8, and the right must get the same one although it is quiet
    // enough alone.
    limiter.Process(frame.data(), 1);
    EXPECT_FLOAT_EQ(frame[0], PeakLimiter::CEILING);
    EXPECT_FLOAT_EQ(frame[1], 0.5f * PeakLimiter::CEILING / 1.8f) << "the stereo image holds";
}

}  // namespace
}  // namespace engine
