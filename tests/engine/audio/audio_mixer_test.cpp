/*
 * Checks the conversion from decibels to linear gain, and the mixer whose named parameters set the
 * gain of their groups and notify listeners.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(DecibelsToGain, FollowsTheDecibelRuleBetweenSilenceAndUnity) {
    struct Case {
        float decibels;
        float gain;
    };
    const Case cases[] = {
        {0.0f, 1.0f},
        {-6.0206f, 0.5f},
        {-20.0f, 0.1f},
        {-79.9f, 1.0116e-4f},
        {-80.0f, 0.0f},
        {-200.0f, 0.0f},
        {6.0f, 1.0f},  // never louder than the sound itself
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    // Gain is 10^(dB/20), so -20 dB gives 0.1. At -80 dB the formula would give 0.0001, but the
    // result must be cut to 0; the 1e-5 tolerance is tight enough to tell these apart.
    for (const Case& c : cases) {
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-5f) << c.decibels << " dB";
    }
}

TEST(AudioMixer, ExposedParametersDriveTheirGroups) {
    AudioMixer mixer;
    auto music = mixer.AddGroup("Music", "MusicVolume");
    auto sfx = mixer.AddGroup("SFX", "SFXVolume");
    int musicChanges = 0;
    music->OnGainChanged.Subscribe([&] { ++musicChanges; });

    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
    EXPECT_EQ(music->Gain(), 0.0f);
    EXPECT_EQ(sfx->Gain(), 1.0f);
    // Setting the same level again still returns true, since false means that no group exposes the
    // name.
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
    EXPECT_EQ(musicChanges, 1) << "an unchanged level raises nothing";

    float level = 0.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", level));
    EXPECT_EQ(level, -80.0f);
    EXPECT_FALSE(mixer.SetFloat("Master", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("Master", level));
    EXPECT_EQ(mixer.FindGroup("SFX"), sfx);
}
