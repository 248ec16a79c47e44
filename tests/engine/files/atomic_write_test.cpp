/*
 * Checks that replacing a file never leaves a half-written target or a stray temporary file. The
 * file system under test records its calls and can shorten writes or fail a chosen call, so the
 * order of steps and the result of each failure can be checked against real files in a scratch
 * folder.
 */
#include "engine/files/atomic_write.h"

#include <gtest/gtest.h>

#include "engine/files/fault_injecting_file_system.h"
#include "engine/files/scratch_folder.h"
#include "engine/log.h"

namespace {

using engine::FaultInjectingFileSystem;
using test_files::FileNames;
using test_files::ReadBytes;

class AtomicWrite : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = test_files::ScratchFolder();
        target_ = folder_ / "prefs.json";
        // Each test starts with an existing target, so it is a replacement that gets checked.
        test_files::WriteBytes(target_, "old");
    }

    std::filesystem::path folder_;
    std::filesystem::path target_;
    FaultInjectingFileSystem files_;
};

TEST_F(AtomicWrite, ReplacesTheFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(engine::WriteFileAtomically(files_, target_, "new bytes"));
    EXPECT_EQ(ReadBytes(target_), "new bytes");
    EXPECT_EQ(FileNames(folder_), std::vector<std::string>{"prefs.json"});
    // The order is what protects the data: the bytes are synced before the rename makes them
    // visible, and the folder is synced after it so that the rename itself is kept.
    EXPECT_EQ(files_.Calls(), (std::vector<std::string>{"create", "write", "sync", "close",
                                                        "rename", "sync folder"}));
}

TEST_F(AtomicWrite, ContinuesShortWritesUntilEveryByteIsWritten) {
    // At 3 bytes a time, 1000 bytes need 334 writes, the last one holding a single byte.
    files_.LimitWriteSize(3);
    const std::string bytes(1000, 'x');
    ASSERT_TRUE(engine::WriteFileAtomically(files_, target_, bytes));
    EXPECT_EQ(ReadBytes(target_), bytes);
}

// Whatever step fails, the target holds the old bytes or (once renamed) the new ones, and
// no temporary file stays behind.
TEST_F(AtomicWrite, AFailureAtAnyStepLeavesOneWholeFileAndNoTemporaryFile) {
    files_.LimitWriteSize(4);  // several writes, so a failure in the middle is covered
    const std::string bytes = "0123456789";
    ASSERT_TRUE(engine::WriteFileAtomically(files_, target_, bytes));
    // The successful run gives the number of calls to fail. Ten bytes in writes of 4, 4 and 2 add
    // two calls to the basic six, which makes eight.
    const int steps = static_cast<int>(files_.Calls().size());

    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step));
        test_files::WriteBytes(target_, "old");
        files_.Reset();
        files_.LimitWriteSize(4);
        files_.FailCall(step, std::errc::no_space_on_device);
        engine::Log::StartCapture();
        EXPECT_FALSE(engine::WriteFileAtomically(files_, target_, bytes));
        EXPECT_NE(engine::Log::StopCapture(), "");
        // Steps count from 1 and the list from 0. A failed folder sync comes after the rename, so
        // the call reports failure although the new bytes are already in place.
        const bool renamed = files_.Calls()[step - 1] == "sync folder";
        EXPECT_EQ(ReadBytes(target_), renamed ? bytes : "old");
        EXPECT_EQ(FileNames(folder_), std::vector<std::string>{"prefs.json"});
    }
}

}  // namespace
