// The committed sound files measured as a mixing engineer would: FFmpeg's EBU R128 meter
// for loudness and true peak, the decoded samples for length, level and the loop seam.
// FFmpeg is part of the set-up (scripts/setup-deps.sh); without it these tests fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/decoded_clip.h"
#include "engine/paths.h"
#include "framework/sound/game_sound.h"

using namespace Korvane;

namespace {

constexpr double kTruePeakCeilingDb = -1.0;

// What FFmpeg's ebur128 filter reports for a whole file.
struct R128Summary {
    double integratedLufs = 0.0;
    double truePeakDb = 0.0;
};

// The number after `key` in the last line of `text` that holds it.
std::optional<double> FigureAfter(const std::string& text, const std::string& key) {
    const size_t at = text.rfind(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    try {
        return std::stod(text.substr(at + key.size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<R128Summary> MeasureR128(const std::filesystem::path& file) {
    const std::string command = "ffmpeg -nostdin -nostats -hide_banner -i '" + file.string() +
                                "' -af ebur128=peak=true -f null - 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    const int status = pclose(pipe);
    const size_t summary = output.rfind("Summary:");
    if (status != 0 || summary == std::string::npos) {
        ADD_FAILURE() << "ffmpeg could not measure " << file << " (is it installed? "
                      << "scripts/setup-deps.sh installs it):\n"
                      << output.substr(0, 2000);
        return std::nullopt;
    }
    const std::string tail = output.substr(summary);
    const std::optional<double> lufs = FigureAfter(tail, "I:");
    const std::optional<double> peak = FigureAfter(tail, "Peak:");
    if (!lufs || !peak) {
        ADD_FAILURE() << "no loudness figures in ffmpeg's summary:\n" << tail;
        return std::nullopt;
    }
    return R128Summary{*lufs, *peak};
}

std::filesystem::path SoundFile(const std::string& resourcePath) {
    const auto file = engine::ResolveAudioClipFile(resourcePath, engine::Paths::AssetsDir());
    return file.value_or(std::filesystem::path());
}

// RMS in dB of full scale over frames [first, first + count), all channels together.
double RmsDb(const engine::DecodedClip& clip, size_t first, size_t count) {
    double sum = 0.0;
    for (size_t i = first * clip.channels; i < (first + count) * clip.channels; ++i) {
        sum += double(clip.samples[i]) * clip.samples[i];
    }
    const double mean = sum / std::max<size_t>(1, count * clip.channels);
    return 10.0 * std::log10(std::max(mean, 1e-12));
}

double WholeRmsDb(const engine::DecodedClip& clip) {
    return RmsDb(clip, 0, clip.FrameCount());
}

size_t Frames(const engine::DecodedClip& clip, double seconds) {
    return size_t(seconds * clip.sampleRate);
}

engine::DecodedClip Decode(const std::string& resourcePath) {
    std::optional<engine::DecodedClip> clip = engine::DecodeClipFile(SoundFile(resourcePath));
    EXPECT_TRUE(clip && clip->FrameCount() > 0) << resourcePath << " does not decode";
    return clip.value_or(engine::DecodedClip{});
}

struct EffectCase {
    const char* path;
    double maxSeconds;
    bool frequent;  // heard at every drag or button press
};

const std::vector<EffectCase> kEffects = {
    {SoundPath::PICK_ELEMENT, 0.15, true}, {SoundPath::CLICK, 0.15, true},
    {SoundPath::COMBINE, 1.5, false},      {SoundPath::NEW_ELEMENT, 2.5, false},
    {SoundPath::MINIGAME_WIN, 3.0, false}, {SoundPath::MINIGAME_LOSE, 3.0, false},
};

}  // namespace

TEST(SoundSet, EverySoundIsThereAndTogetherTheyStaySmall) {
    std::vector<std::string> paths = {SoundPath::BGM};
    for (const EffectCase& effect : kEffects) {
        paths.push_back(effect.path);
    }
    std::uintmax_t bytes = 0;
    for (const std::string& path : paths) {
        const std::filesystem::path file = SoundFile(path);
        ASSERT_FALSE(file.empty()) << path << " has no file";
        bytes += std::filesystem::file_size(file);
    }
    EXPECT_LE(bytes, 3u * 1024 * 1024) << "all sounds together";
}

TEST(SoundSet, TheMusicIsLongLevelAndLoopsWithoutASeam) {
    const engine::DecodedClip music = Decode(SoundPath::BGM);
    ASSERT_GT(music.FrameCount(), 0u);
    EXPECT_GE(music.Seconds(), 120.0) << "two minutes at least before it repeats";

    const std::optional<R128Summary> r128 = MeasureR128(SoundFile(SoundPath::BGM));
    ASSERT_TRUE(r128);
    EXPECT_NEAR(r128->integratedLufs, -18.0, 2.0);
    EXPECT_LE(r128->truePeakDb, kTruePeakCeilingDb);

    // The seam: the last seconds and the first are equally loud, neither end falls
    // silent (a gap), and the last sample leads into the first (no jump).
    const size_t frames = music.FrameCount();
    const size_t threeSeconds = Frames(music, 3.0);
    const size_t fiftyMs = Frames(music, 0.05);
    EXPECT_NEAR(RmsDb(music, frames - threeSeconds, threeSeconds), RmsDb(music, 0, threeSeconds),
                1.5);
    EXPECT_GT(RmsDb(music, 0, fiftyMs), -40.0) << "a gap at the start";
    EXPECT_GT(RmsDb(music, frames - fiftyMs, fiftyMs), -40.0) << "a gap at the end";
    // A sample jump at the seam is a step larger than any the music takes near it.
    const size_t near = Frames(music, 0.02);
    for (int c = 0; c < music.channels; ++c) {
        SCOPED_TRACE(c);
        float largestNearStep = 0.0f;
        for (size_t i = 1; i < near; ++i) {
            largestNearStep =
                std::max({largestNearStep, std::abs(music.At(i, c) - music.At(i - 1, c)),
                          std::abs(music.At(frames - i, c) - music.At(frames - i - 1, c))});
        }
        EXPECT_LE(std::abs(music.At(0, c) - music.At(frames - 1, c)), largestNearStep);
    }
}

TEST(SoundSet, EffectsAreShortEvenlyLoudAndUnderTheCeiling) {
    std::map<std::string, double> rms;
    for (const EffectCase& effect : kEffects) {
        SCOPED_TRACE(effect.path);
        const engine::DecodedClip clip = Decode(effect.path);
        EXPECT_LE(clip.Seconds(), effect.maxSeconds);
        rms[effect.path] = WholeRmsDb(clip);
        const std::optional<R128Summary> r128 = MeasureR128(SoundFile(effect.path));
        ASSERT_TRUE(r128);
        EXPECT_LE(r128->truePeakDb, kTruePeakCeilingDb);
    }
    const auto [quietest, loudest] = std::minmax_element(
        rms.begin(), rms.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, 6.0)
        << loudest->first << " against " << quietest->first;
    for (const EffectCase& effect : kEffects) {
        if (effect.frequent) {
            EXPECT_LE(rms[effect.path], rms[SoundPath::COMBINE] + 0.1) << effect.path;
        }
    }
}
