/*
 * Runs the built command line tool as a child process and checks its exit code, output and files.
 * RunTool quotes the arguments into one shell command, sends both output streams to files in the
 * test's folder and reads them back. The SheetTool fixture serves a single sheet, "doc", from a
 * loopback server. The exit codes expected are 0 for success, 1 for a failed download or
 * conversion and 2 for bad usage.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sheet_test_files.h"
#include "support/loopback_http_server.h"

namespace {

namespace fs = std::filesystem;

// exitCode is -1 when the command did not exit normally.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Inside single quotes the shell treats only the closing quote as special. A quote in the text
// therefore closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs the built elemix-sheets; `environment` is prefixed to the command ("NAME=value").
ToolRun RunTool(const fs::path& dir, const std::vector<std::string>& args,
                const std::string& environment = "") {
    // The environment goes in unquoted so that the shell takes it as an assignment; its value must
    // hold no spaces or other shell characters.
    std::string command = environment + " " + Quoted(ELEMIX_BINARY_DIR "/elemix-sheets");
    for (const auto& arg : args) {
        command += " " + Quoted(arg);
    }
    // The names are fixed, so a second run in the same folder overwrites the output of the first.
    const fs::path out = dir / "tool.out";
    const fs::path err = dir / "tool.err";
    command += " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
    // std::system returns a wait status, not the exit code: on Linux an exit code of 2 arrives as
    // 512, hence the macros.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadTextFile(out), ReadTextFile(err)};
}

class SheetTool : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = FreshTestDir();
        // Only this path has a route; another sheet id gets a 404.
        server.Route("/spreadsheets/d/doc/export", {200, "Id\tTier\n1\t3\n", ""});
    }
    LoopbackHttpServer server;
    fs::path dir;
};

TEST_F(SheetTool, SyncWritesRowsAndCaches) {
    const ToolRun run =
        RunTool(dir, {"sync", "--sheet", "doc", "--grid", "5", "--base-url", server.BaseAddress(),
                      "--tsv-cache", (dir / "c.tsv").string(), "--json-cache",
                      (dir / "c.json").string(), "--out", (dir / "rows.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The served text ends in a line break, and the empty line after it counts as a row: hence the
    // {}.
    EXPECT_EQ(nlohmann::json::parse(ReadTextFile(dir / "rows.json")),
              nlohmann::json::parse(R"([{"Id":"1","Tier":"3"},{}])"));
    EXPECT_EQ(ReadTextFile(dir / "c.tsv"), "Id\tTier\n1\t3\n");
    EXPECT_TRUE(fs::exists(dir / "c.json"));
    EXPECT_EQ(server.Requests(),
              std::vector<std::string>{"/spreadsheets/d/doc/export?gid=5&format=tsv"});
}

TEST_F(SheetTool, SyncToStdoutTakesBaseAddressFromEnvironment) {
    // There is no --base-url, so the server is reached only if the variable is read.
    const ToolRun run = RunTool(dir, {"sync", "--sheet", "doc", "--grid", "0"},
                                "ELEMIX_SHEETS_BASE_URL=" + server.BaseAddress());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)[0]["Tier"], "3");
}

// Standard output must still parse as JSON when the download fails, so it holds an empty array and
// the message goes to standard error. The loop covers a server that answers 404 and a port where
// nothing listens.
TEST_F(SheetTool, FailedDownloadGivesEmptyArrayAndFailureExit) {
    for (const std::string& base :
         {server.BaseAddress(),
          "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort())}) {
        SCOPED_TRACE(base);
        const ToolRun run = RunTool(dir, {"sync", "--sheet", "missing", "--grid", "0", "--base-url",
                                          base, "--json-cache", (dir / "c.json").string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::array());
        EXPECT_NE(run.err.find("download of sheet missing tab 0 failed"), std::string::npos)
            << run.err;
        EXPECT_FALSE(fs::exists(dir / "c.json"));
    }
}

TEST_F(SheetTool, ConvertsLocalFileAndReportsDuplicateColumns) {
    WriteTextFile(dir / "good.tsv", "level\ttargetElementId\r\n1\tF");
    const ToolRun good = RunTool(dir, {"convert", (dir / "good.tsv").string()});
    ASSERT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(nlohmann::json::parse(good.out)[0]["targetElementId"], "F");

    // Both "a" cells are filled on the same line, 1 and 2, so neither value can be chosen.
    WriteTextFile(dir / "dup.tsv", "a\ta\n1\t2");
    const ToolRun dup = RunTool(dir, {"convert", (dir / "dup.tsv").string()});
    EXPECT_EQ(dup.exitCode, 1);
    EXPECT_NE(dup.err.find("two columns named \"a\""), std::string::npos) << dup.err;

    const ToolRun missing = RunTool(dir, {"convert", (dir / "absent.tsv").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

class SheetToolUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

// No server is started: these arguments must be refused before a download is tried.
TEST_P(SheetToolUsage, BadUsageExitsWithTwoAndUsage) {
    const fs::path dir = FreshTestDir();
    const ToolRun run = RunTool(dir, GetParam());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
}

// The sheet id "d/oc" counts as bad usage, not as a failed download. The parameters are plain
// vectors without a name member, so CaseName does not fit and GoogleTest numbers the cases.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SheetToolUsage,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"fetch"},
                      std::vector<std::string>{"sync", "--grid", "0"},
                      std::vector<std::string>{"sync", "--sheet", "doc"},
                      std::vector<std::string>{"sync", "--sheet", "doc", "--grid"},
                      std::vector<std::string>{"sync", "--sheet", "d/oc", "--grid", "0"},
                      std::vector<std::string>{"sync", "--sheet", "doc", "--grid", "0", "--bogus",
                                               "1"},
                      std::vector<std::string>{"sync", "--sheet", "doc", "--grid", "0", "extra"},
                      std::vector<std::string>{"convert"},
                      std::vector<std::string>{"convert", "a.tsv", "b.tsv"}));

}  // namespace
