/*
 * Checks that a device identifier is made once, stays the same on later starts, and is still found
 * after a place that holds it is lost. A later start is played by a new PreferenceStore on the
 * same path, so it can only know what reached the disk. The first test uses the preference store
 * alone. The second adds the copy in the save folder and damages both places in turn, each step
 * building on the files the step before left behind.
 */
#include "framework/save/device_identifier.h"

#include <gtest/gtest.h>

#include "engine/files/scratch_folder.h"
#include "engine/log.h"

namespace {

TEST(DeviceIdentifier, IsMadeOnceAndKeptAcrossStarts) {
    const auto file = test_files::ScratchFolder() / "prefs.json";
    engine::PreferenceStore prefs(file);
    prefs.Load();
    const std::string identifier = Korvane::DeviceUniqueIdentifier(prefs);
    EXPECT_EQ(identifier.size(), 32u);
    EXPECT_EQ(identifier.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_FALSE(prefs.HasUnsavedChanges());  // on disk before any save uses it
    EXPECT_EQ(Korvane::DeviceUniqueIdentifier(prefs), identifier);

    engine::PreferenceStore nextStart(file);
    nextStart.Load();
    EXPECT_EQ(Korvane::DeviceUniqueIdentifier(nextStart), identifier);

    // Never loaded and on a path from a separate ScratchFolder call, so it has no identifier to
    // return and must make one; two made identifiers must differ.
    engine::PreferenceStore otherInstall(test_files::ScratchFolder() / "prefs.json");
    EXPECT_NE(Korvane::DeviceUniqueIdentifier(otherInstall), identifier);
}

// The identifier is the key of the save: it must outlive the preference file.
TEST(DeviceIdentifier, IsKeptBesideTheSaveAndSurvivesALostOrDamagedPreferenceFile) {
    const auto folder = test_files::ScratchFolder();
    const auto prefsFile = folder / "prefs.json";
    const auto saveFolder = folder / "Save";
    engine::FileSystem& files = engine::FileSystem::Real();
    std::string identifier;
    {
        engine::PreferenceStore prefs(prefsFile);
        prefs.Load();
        const Korvane::DeviceIdentifiers made =
            Korvane::KnownDeviceIdentifiers(prefs, saveFolder, files);
        identifier = made.current;
        EXPECT_EQ(identifier.size(), 32u);
        EXPECT_TRUE(made.others.empty());
        EXPECT_EQ(test_files::ReadBytes(saveFolder / Korvane::kDeviceIdentifierFile),
                  identifier + "\n");
    }

    std::filesystem::remove(prefsFile);  // lost
    {
        engine::PreferenceStore prefs(prefsFile);
        prefs.Load();
        EXPECT_EQ(Korvane::KnownDeviceIdentifiers(prefs, saveFolder, files).current, identifier);
        EXPECT_EQ(prefs.GetString(Korvane::kDeviceIdentifierKey), identifier) << "put back";
    }

    // Damaged (kept aside whole by the preference store) and the copy lost too: the
    // identifier in the kept-aside file is still known.
    std::string damaged = test_files::ReadBytes(prefsFile);
    // Cuts the last three bytes, leaving the text without its end. The file must hold at least
    // three bytes, or the unsigned subtraction wraps and erase throws.
    damaged.erase(damaged.size() - 3);
    test_files::WriteBytes(prefsFile, damaged);
    std::filesystem::remove(saveFolder / Korvane::kDeviceIdentifierFile);
    engine::Log::StartCapture();
    engine::PreferenceStore prefs(prefsFile);
    prefs.Load();
    engine::Log::StopCapture();
    const Korvane::DeviceIdentifiers known =
        Korvane::KnownDeviceIdentifiers(prefs, saveFolder, files);
    EXPECT_EQ(known.current, identifier);

    // A different identifier in each place: both are known, the preference store's first.
    test_files::WriteBytes(saveFolder / Korvane::kDeviceIdentifierFile, "0123abcd\n");
    // The store still holds the identifier from the step above, so the file's 0123abcd goes to
    // others, and the call also rewrites the file with the current one.
    const Korvane::DeviceIdentifiers both =
        Korvane::KnownDeviceIdentifiers(prefs, saveFolder, files);
    EXPECT_EQ(both.current, identifier);
    EXPECT_EQ(both.others, std::vector<std::string>{"0123abcd"});
    EXPECT_EQ(test_files::ReadBytes(saveFolder / Korvane::kDeviceIdentifierFile),
              identifier + "\n");
}

}  // namespace
