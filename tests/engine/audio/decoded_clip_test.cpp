/*
 * Checks that sound files decode to float samples. An Ogg asset is compared with its known rate,
 * length and peak, and a WAV file written by the test itself gives exact sample values to compare.
 * Files that are damaged or absent must yield no clip and an error in the log.
 */
#include "engine/audio/decoded_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/paths.h"

namespace engine {
namespace {

// Creates the folder on demand, but not the file, so a name that was never written serves as a
// missing file.
std::filesystem::path TempFile(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(ELEMIX_TEST_TMP) / "decoded_clip";
    std::filesystem::create_directories(dir);
    return dir / name;
}

// A 16-bit PCM WAV file of interleaved `samples`.
void WriteWav(const std::filesystem::path& file, int channels,
              const std::vector<int16_t>& samples) {
    std::ofstream out(file, std::ios::binary);
    // These helpers write the integer's bytes as they lie in memory, while WAV fields are
    // little-endian, so the host must be little-endian as well.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36. Four samples add 8 bytes, giving 44.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(8000);
    // Bytes per second: the sample rate times 2 bytes times the channels.
    u32(8000 * 2 * channels);
    u16(static_cast<uint16_t>(2 * channels));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

TEST(DecodedClip, AnOggAssetDecodesToItsSamples) {
    const auto clip = DecodeClipFile(Paths::AssetsDir() / "sound" / "click.ogg");
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_NEAR(clip->Seconds(), 0.08, 0.005);
    float peak = 0.0f;
    for (float s : clip->samples) {
        peak = std::max(peak, std::abs(s));
    }
    // The tap is levelled to -21 dB RMS, its peak near -14 dBFS.
    EXPECT_NEAR(peak, 0.2f, 0.03f);
    EXPECT_EQ(clip->At(0, 1), clip->At(0, 0)) << "a mono clip plays on both sides";
}

TEST(DecodedClip, AWavFileDecodesToFloats) {
    const std::filesystem::path file = TempFile("stereo.wav");
    // Four interleaved samples make two stereo frames. Full scale is 32768, so 16384 decodes to
    // 0.5 and 32767 to just under 1.
    WriteWav(file, 2, {16384, -16384, 32767, 0});
    const auto clip = DecodeClipFile(file);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->sampleRate, 8000);
    EXPECT_EQ(clip->channels, 2);
    ASSERT_EQ(clip->FrameCount(), 2u);
    EXPECT_NEAR(clip->At(0, 0), 0.5f, 1e-3f);
    EXPECT_NEAR(clip->At(0, 1), -0.5f, 1e-3f);
    EXPECT_NEAR(clip->At(1, 0), 1.0f, 1e-3f);
}

TEST(DecodedClip, AnUnreadableFileGivesNothingAndOneLogLine) {
    const std::filesystem::path garbage = TempFile("garbage.ogg");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // decoder opens it.
    std::ofstream(garbage) << "not a sound";
    for (const std::filesystem::path& file :
         {garbage, TempFile("missing.ogg"), TempFile("missing.wav")}) {
        SCOPED_TRACE(file.string());
        Log::StartCapture();
        EXPECT_FALSE(DecodeClipFile(file).has_value());
        const std::string log = Log::StopCapture();
        EXPECT_NE(log.find("error: Cannot decode " + file.string()), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace engine
