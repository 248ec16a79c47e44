/*
 * Checks the sound settings as a saved JSON record: the exact text, its return in a new manager,
 * the defaults that replace unusable text, and the limits put on values out of range. SetData
 * takes the settings from the text and brings the mixer into line, and GetData with ToSaveText
 * turns them back into text. The last test covers the float writer on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "framework/save/record_json.h"
#include "framework/sound/sound_manager.h"
#include "sound_fixture.h"

using namespace Korvane;
using namespace sound_test;

namespace {

using SoundSaveTest = SoundFixture;

std::string SavedText(const SoundManager& sound) {
    return ToSaveText(sound.GetData());
}

}  // namespace

TEST_F(SoundSaveTest, RecordHasItsFourMembersInOrder) {
    EXPECT_EQ(sound->SaveKey(), "SoundManager");
    // Comparing text and not parsed values also pins the member order and the number format.
    EXPECT_EQ(SavedText(*sound),
              R"({"musicStatus":true,"sfxStatus":true,"musicVolume":1.0,"sfxVolume":1.0})");
    sound->SetMusicStatus(false);
    sound->SetSFXVolume(0.7f);
    EXPECT_EQ(SavedText(*sound),
              R"({"musicStatus":false,"sfxStatus":true,"musicVolume":1.0,"sfxVolume":0.7})");
}

TEST_F(SoundSaveTest, SavedSettingsComeBackInANewManager) {
    sound->SetMusicVolume(0.35f);
    sound->SetSFXStatus(false);
    const std::string saved = SavedText(*sound);

    engine::Runtime next;
    auto* restored = next.CreateGameObject("SoundManager")->AddComponent<SoundManager>();
    restored->SetData(saved);
    EXPECT_FLOAT_EQ(restored->MusicVolume(), 0.35f);
    EXPECT_FALSE(restored->SFXStatus());
    EXPECT_TRUE(restored->MusicStatus());
    // Saving what was just loaded gives the same text, so repeated loads and saves do not drift.
    EXPECT_EQ(SavedText(*restored), saved);
    float db = 0.0f;
    restored->audioMixer().GetFloat(SoundManager::SFX_VOLUME_KEY, db);
    EXPECT_FLOAT_EQ(db, -80.0f) << "the mixer follows the loaded settings";
}

TEST_F(SoundSaveTest, UnusableTextGivesTheDefaults) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not JSON", "{musicStatus:"},
        {"not an object", "[true,true,1,1]"},
        {"wrong type", R"({"musicStatus":"no","musicVolume":0.2})"},
        {"huge number", R"({"musicVolume":1e400})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves each setting off its default first; otherwise a SetData that did nothing would
        // pass.
        sound->SetData(
            R"({"musicStatus":false,"sfxStatus":false,"musicVolume":0.1,"sfxVolume":0.1})");
        engine::Log::StartCapture();
        EXPECT_EQ(sound->SetData(c.text), *c.text == 0) << "only the empty text counts as read";
        engine::Log::StopCapture();
        EXPECT_TRUE(sound->MusicStatus());
        EXPECT_TRUE(sound->SFXStatus());
        // The "wrong type" case holds a readable musicVolume of 0.2, yet 1.0 is expected: one bad
        // member discards the whole record.
        EXPECT_EQ(sound->MusicVolume(), 1.0f);
        EXPECT_EQ(sound->SFXVolume(), 1.0f);
        EXPECT_FLOAT_EQ(MixerDb(SoundManager::MUSIC_VOLUME_KEY), 0.0f);
    }
}

TEST_F(SoundSaveTest, PartialOrOutOfRangeRecordsAreMadeSafe) {
    // Values of the right type but out of range do not discard the record: 4.5 becomes 1 and -1
    // becomes 0.
    sound->SetData(R"({"sfxStatus":false,"musicVolume":4.5,"sfxVolume":-1})");
    EXPECT_TRUE(sound->MusicStatus()) << "a missing member keeps its default";
    EXPECT_FALSE(sound->SFXStatus());
    EXPECT_EQ(sound->MusicVolume(), 1.0f);
    EXPECT_EQ(sound->SFXVolume(), 0.0f);
}

TEST(ShortestJsonFloat, WritesTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Widened to double, 0.7f would print as 0.699999988..., so the writer must look for the
    // fewest digits that still give the same float. Whole numbers keep their ".0".
    const Case cases[] = {
        {0.7f, "0.7"}, {0.35f, "0.35"}, {1.0f, "1.0"}, {0.0f, "0.0"}, {0.123456789f, "0.12345679"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShortestJsonFloat(c.value).dump(), c.text) << c.value;
        EXPECT_EQ(ShortestJsonFloat(c.value).get<float>(), c.value);
    }
}
