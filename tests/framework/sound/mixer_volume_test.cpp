/*
 * Checks that an on/off switch and a linear volume become decibels as 20 * log10(volume), between
 * -80 and 0.
 */
#include "framework/sound/mixer_volume.h"

#include <gtest/gtest.h>

#include <cmath>

using Korvane::MixerVolumeDb;

TEST(MixerVolumeDb, IsTwentyLog10OfTheClampedVolumeOrSilenceWhenOff) {
    struct Case {
        bool status;
        float volume;
        float decibels;
    };
    // 0.00001 would be -100 dB and is held at -80; 2 counts as 1; NAN, negative volumes and "off"
    // give silence.
    const Case cases[] = {
        {true, 1.0f, 0.0f},    {true, 0.5f, -6.0206f},   {true, 0.1f, -20.0f},
        {true, 0.0f, -80.0f},  {true, 0.00001f, -80.0f}, {true, -1.0f, -80.0f},
        {true, 2.0f, 0.0f},    {true, NAN, -80.0f},      {false, 1.0f, -80.0f},
        {false, 0.5f, -80.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(MixerVolumeDb(c.status, c.volume), c.decibels, 1e-3f)
            << (c.status ? "on, " : "off, ") << c.volume;
    }
}
