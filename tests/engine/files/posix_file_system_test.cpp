/*
 * Checks the real file system's capped read in a fresh scratch folder: a read yields either the
 * whole file or a status that says why not, with the buffer left empty.
 */
#include "engine/files/file_system.h"

#include <gtest/gtest.h>

#include "engine/files/scratch_folder.h"

namespace {

using engine::FileSystem;
using engine::ReadStatus;

TEST(PosixFileSystem, ReadsWholeFilesUpToTheCapOnly) {
    const auto folder = test_files::ScratchFolder();
    test_files::WriteBytes(folder / "small", "12345");
    struct Case {
        const char* name;
        std::size_t cap;
        ReadStatus status;
        std::string bytes;
    };
    const Case cases[] = {
        {"small", 5, ReadStatus::Ok, "12345"},
        {"small", 4, ReadStatus::TooLarge, ""},
        {"missing", 100, ReadStatus::Missing, ""},
        {".", 100, ReadStatus::Failed, ""},  // a folder is not a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " cap " + std::to_string(c.cap));
        // Starts non-empty, so a failed read that left the buffer alone would show up as "stale".
        std::string bytes = "stale";
        EXPECT_EQ(FileSystem::Real().Read(folder / c.name, c.cap, bytes), c.status);
        EXPECT_EQ(bytes, c.bytes);
    }
}

}  // namespace
