/*
 * Checks how files that should not be lost are set aside under a name built from the original
 * name, the word "unreadable" and a timestamp. One function moves an existing file and another
 * writes bytes from memory, and both share the naming and the limit on how many copies stay. Most
 * tests pass a fixed time, so the names can be compared exactly.
 */
#include "engine/files/keep_aside.h"

#include <gtest/gtest.h>

#include "engine/files/scratch_folder.h"

namespace {

using test_files::FileNames;

TEST(KeepAside, MovesTheFileUnderATimestampedNameAndNeverReusesOne) {
    const auto folder = test_files::ScratchFolder();
    const auto now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} +
                     std::chrono::hours{15} + std::chrono::minutes{9} + std::chrono::seconds{26};
    // Both rounds use the same second, so the timestamp alone cannot tell the copies apart and the
    // second one gets "-2".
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
    // Occupies the plain name for midnight, which forces the new copy on to "-2".
    test_files::WriteBytes(folder / "save.record.unreadable-20260314-000000", "older");
    EXPECT_EQ(
        engine::KeepBytesAside(engine::FileSystem::Real(), folder / "save.record", "kept", now),
        folder / "save.record.unreadable-20260314-000000-2");

    EXPECT_EQ(FileNames(folder),
              (std::vector<std::string>{"save.record.unreadable-20260314-000000",
                                        "save.record.unreadable-20260314-000000-2"}));
    EXPECT_EQ(test_files::ReadBytes(folder / "save.record.unreadable-20260314-000000-2"), "kept");
}

TEST(KeepAside, AnEmptyFileIsRemovedNotKept) {
    const auto folder = test_files::ScratchFolder();
    test_files::WriteBytes(folder / "save.tmp", "");
    std::error_code error;
    // An empty path with a clear error means that there was nothing worth keeping, so the path
    // alone does not signal a failure.
    EXPECT_TRUE(engine::KeepAside(engine::FileSystem::Real(), folder / "save.tmp",
                                  std::chrono::system_clock::now(), error)
                    .empty());
    EXPECT_FALSE(error);
    EXPECT_TRUE(FileNames(folder).empty());
}

TEST(KeepAside, OnlyTheNewestCopiesOfAFileStay) {
    const auto folder = test_files::ScratchFolder();
    const auto day = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14};
    // Older copies, and one of another file that must not count.
    test_files::WriteBytes(folder / "save.unreadable-20260313-000000", "day before");
    // Its name also starts with "save" and its date is the oldest, so it would be the first to go
    // if it were counted as a copy of save.
    test_files::WriteBytes(folder / "save.record.unreadable-20260101-000000", "other file");
    engine::FileSystem& files = engine::FileSystem::Real();
    // Ten copies with one timestamp get the plain name and then "-2" to "-10". Names freed by the
    // clean-up are not used again: numbering goes on from the highest copy, since otherwise a new
    // copy would look like the oldest.
    for (const char* bytes : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}) {
        test_files::WriteBytes(folder / "save", bytes);
        std::error_code error;
        ASSERT_FALSE(engine::KeepAside(files, folder / "save", day, error).empty());
    }
    // Copies 8, 9 and 10 are left. Adding the eleventh through the other function pushes out 8, so
    // both functions apply the same limit.
    EXPECT_EQ(engine::KeptAsideCopies(files, folder / "save").size(), 3u);
    ASSERT_FALSE(engine::KeepBytesAside(files, folder / "save", "11", day).empty());

    // Copy numbers sort as numbers: "-11" is newer than "-9".
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{
                                     "save.record.unreadable-20260101-000000",
                                     "save.unreadable-20260314-000000-10",
                                     "save.unreadable-20260314-000000-11",
                                     "save.unreadable-20260314-000000-9",
                                 }));
    EXPECT_EQ(test_files::ReadBytes(folder / "save.unreadable-20260314-000000-11"), "11");
}

}  // namespace
