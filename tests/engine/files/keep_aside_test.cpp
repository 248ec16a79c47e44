#include "engine/files/keep_aside.h"

#include <gtest/gtest.h>

#include "engine/files/scratch_folder.h"

namespace {

using test_files::FileNames;

TEST(KeepAside, MovesTheFileUnderATimestampedNameAndNeverReusesOne) {
    const auto folder = test_files::ScratchFolder();
    const auto now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} +
                     std::chrono::hours{15} + std::chrono::minutes{9} + std::chrono::seconds{26};
    for (const char* bytes : {"first", "second"}) {
        test_files::WriteBytes(folder / "save", bytes);
        std::error_code error;
        EXPECT_FALSE(
            engine::KeepAside(engine::FileSystem::Real(), folder / "save", now, error).empty());
        EXPECT_FALSE(error);
    }

    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"save.unreadable-20260314-150926",
                                                           "save.unreadable-20260314-150926-2"}));
    EXPECT_EQ(test_files::ReadBytes(folder / "save.unreadable-20260314-150926"), "first");
    EXPECT_EQ(test_files::ReadBytes(folder / "save.unreadable-20260314-150926-2"), "second");
}

TEST(KeepAside, BytesInMemoryTakeTheNextFreeNameAndLeaveNoTemporaryFile) {
    const auto folder = test_files::ScratchFolder();
    const auto now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14};
    test_files::WriteBytes(folder / "save.record.unreadable-20260314-000000", "older");
    EXPECT_EQ(
        engine::KeepBytesAside(engine::FileSystem::Real(), folder / "save.record", "kept", now),
        folder / "save.record.unreadable-20260314-000000-2");

    EXPECT_EQ(FileNames(folder),
              (std::vector<std::string>{"save.record.unreadable-20260314-000000",
                                        "save.record.unreadable-20260314-000000-2"}));
    EXPECT_EQ(test_files::ReadBytes(folder / "save.record.unreadable-20260314-000000-2"), "kept");
}

}  // namespace
