/*
 * Checks how sheet text and its converted JSON are written to cache files. TryWriteTextToFile
 * replaces a whole file, creates folders on the way and reports failure by its result and a log
 * line. CacheAndConvert builds on such writes: it converts the sheet text first and touches the
 * two caches only when that worked. Each test works in a folder obtained from FreshTestDir.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "framework/sheet/google_sheet_helper.h"
#include "sheet_test_files.h"

namespace {

using Korvane::GoogleSheetHelper;
namespace fs = std::filesystem;

TEST(SheetCacheFiles, EmptyPathWritesNothing) {
    const fs::path dir = FreshTestDir();
    const fs::path before = fs::current_path();
    // The working directory is moved to the empty folder so that a file created from an empty
    // relative path would show up there. It is restored before the checks.
    fs::current_path(dir);
    const bool written = GoogleSheetHelper::TryWriteTextToFile("", "text");
    fs::current_path(before);
    EXPECT_TRUE(written);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST(SheetCacheFiles, CreatesMissingFileAndFolders) {
    const fs::path path = FreshTestDir() / "cache" / "levels.tsv";
    EXPECT_TRUE(GoogleSheetHelper::TryWriteTextToFile(path.string(), "a\tb\n1\t2"));
    EXPECT_EQ(ReadTextFile(path), "a\tb\n1\t2");
}

TEST(SheetCacheFiles, OverwritesWholeExistingContent) {
    const fs::path path = FreshTestDir() / "levels.json";
    // The old content is longer than the new one, so writing over it without truncating would
    // leave a visible tail.
    WriteTextFile(path, "a much longer earlier content");
    EXPECT_TRUE(GoogleSheetHelper::TryWriteTextToFile(path.string(), "[]"));
    EXPECT_EQ(ReadTextFile(path), "[]");
    EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
}

TEST(SheetCacheFiles, UnwritablePathIsLoggedAndFalse) {
    const fs::path dir = FreshTestDir();
    engine::Log::StartCapture();
    // A folder stands where the file should go, so the write must fail, and the folder has to
    // survive the attempt.
    EXPECT_FALSE(GoogleSheetHelper::TryWriteTextToFile(dir.string(), "x"));
    EXPECT_NE(engine::Log::StopCapture().find("Could not write"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir));
}

TEST(SheetCacheFiles, ConvertWritesBothCachesOnlyWhenConversionSucceeds) {
    const fs::path dir = FreshTestDir();
    const std::string tsvPath = (dir / "t.tsv").string();
    const std::string jsonPath = (dir / "t.json").string();

    const auto good = GoogleSheetHelper::CacheAndConvert("a\n1", tsvPath, jsonPath);
    ASSERT_TRUE(good.Ok());
    EXPECT_EQ(ReadTextFile(tsvPath), "a\n1");
    EXPECT_EQ(ReadTextFile(jsonPath), good.json);

    engine::Log::StartCapture();
    // The column name "a" appears twice in the header, which makes the conversion fail. Both
    // caches must still hold the result of the good call, the sheet text included.
    const auto bad = GoogleSheetHelper::CacheAndConvert("a\ta\n1\t2", tsvPath, jsonPath);
    engine::Log::StopCapture();
    EXPECT_FALSE(bad.Ok());
    EXPECT_EQ(ReadTextFile(tsvPath), "a\n1") << "a failed conversion keeps the good caches";
    EXPECT_EQ(ReadTextFile(jsonPath), good.json);
}

TEST(SheetCacheFiles, UnwritableCacheFailsTheConversionStep) {
    const fs::path dir = FreshTestDir();
    engine::Log::StartCapture();
    // The empty first path counts as a successful write of nothing, so the failure can only come
    // from the second path, which is a folder. The error has to name it.
    const auto result = GoogleSheetHelper::CacheAndConvert("a\n1", "", dir.string());
    engine::Log::StopCapture();
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find(dir.string()), std::string::npos) << result.error;
}

}  // namespace
