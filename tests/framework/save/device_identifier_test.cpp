#include "framework/save/device_identifier.h"

#include <gtest/gtest.h>

#include "engine/files/scratch_folder.h"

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

    engine::PreferenceStore otherInstall(test_files::ScratchFolder() / "prefs.json");
    EXPECT_NE(Korvane::DeviceUniqueIdentifier(otherInstall), identifier);
}

}  // namespace
