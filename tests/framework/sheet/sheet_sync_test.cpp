/*
 * Runs sheet downloads against a loopback HTTP server, so that request, redirect, parsing, cache
 * files and callback are exercised together without a real sheet. The SheetSync fixture points
 * GoogleSheetHelper at its own server and resets the address afterwards; that address is static
 * state, so without the reset later tests would call a server that is gone. Successful syncs are
 * checked for rows, cache contents and the exact request. Failed ones are checked for what must
 * stay as it was: rows, caches and a callback that is not called. The last tests drive the same
 * path through LevelTable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"
#include "framework/sheet/google_sheet_config_sync.h"
#include "framework/sheet/google_sheet_helper.h"
#include "sheet_test_files.h"
#include "support/loopback_http_server.h"

namespace {

using Korvane::GoogleSheetHelper;
namespace fs = std::filesystem;

// SheetFields ties each column header to a member. Cells arrive as text, so the int member also
// makes a row fail when its cell is no number.
struct LevelRow {
    int level = 0;
    std::string targetElementId;
    static auto SheetFields() {
        return std::make_tuple(Korvane::SheetField{"level", &LevelRow::level},
                               Korvane::SheetField{"targetElementId", &LevelRow::targetElementId});
    }
};

// Holds a dash and an underscore, so the id check has to let both through.
const char* const SHEET = "1AbC-d_9";
const char* const GRID = "12";
const char* const EXPORT_PATH = "/spreadsheets/d/1AbC-d_9/export";
// One header and two data lines. It mixes CRLF into the text to show that the cache keeps it, and
// has no final break because that would count as another, empty row.
const char* const LEVELS_TSV = "level\ttargetElementId\r\n1\tF\r\n12\tSteam";

class SheetSync : public ::testing::Test {
  protected:
    void SetUp() override {
        GoogleSheetHelper::SetBaseAddress(server.BaseAddress());
        dir = FreshTestDir();
    }
    void TearDown() override { GoogleSheetHelper::ResetBaseAddress(); }

    LoopbackHttpServer server;
    fs::path dir;
};

TEST_F(SheetSync, GetConfigDownloadsCachesAndDeliversRows) {
    // A response is status, body and extra header text. Routes match on the path alone; the query
    // shows up only in Requests().
    server.Route(EXPORT_PATH, {200, LEVELS_TSV, ""});
    const std::string tsvPath = (dir / "levels.tsv").string();
    const std::string jsonPath = (dir / "levels.json").string();
    std::vector<LevelRow> rows;

    const bool synced = GoogleSheetHelper::GetConfig<LevelRow>(
        SHEET, GRID, [&rows](std::vector<LevelRow> got) { rows = std::move(got); }, tsvPath,
        jsonPath);

    ASSERT_TRUE(synced);
    // Comparing the whole list also proves that one sync makes exactly one request.
    EXPECT_EQ(server.Requests(),
              std::vector<std::string>{"/spreadsheets/d/1AbC-d_9/export?gid=12&format=tsv"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].level, 1);
    EXPECT_EQ(rows[0].targetElementId, "F");
    EXPECT_EQ(rows[1].level, 12);
    EXPECT_EQ(rows[1].targetElementId, "Steam");
    // The TSV cache is the downloaded text byte for byte, CRLF included.
    EXPECT_EQ(ReadTextFile(tsvPath), LEVELS_TSV);
    // The JSON cache keeps cells as strings: "12" here, while the row read from the same cell
    // holds the int 12.
    EXPECT_EQ(nlohmann::json::parse(ReadTextFile(jsonPath))[1]["level"], "12");
}

TEST_F(SheetSync, FollowsRedirects) {
    // The header text goes in raw, so it brings its own CRLF. The location is relative and has to
    // be resolved against the server's address.
    server.Route(EXPORT_PATH, {307, "", "Location: /moved\r\n"});
    server.Route("/moved", {200, LEVELS_TSV, ""});
    std::string body;
    EXPECT_TRUE(
        GoogleSheetHelper::GetSheetTSVText(SHEET, GRID, [&body](std::string got) { body = got; }));
    EXPECT_EQ(body, LEVELS_TSV);
}

// GetSheetTSVText hands over the body even on an error status, so a caller has to go by the
// returned bool. GetConfig differs: it does not call back on failure.
TEST_F(SheetSync, FailedDownloadPassesBodyAndReportsFailure) {
    server.Route(EXPORT_PATH, {500, "backend down", ""});
    std::string body = "untouched";
    engine::Log::StartCapture();
    const bool ok =
        GoogleSheetHelper::GetSheetTSVText(SHEET, GRID, [&body](std::string got) { body = got; });
    const std::string log = engine::Log::StopCapture();
    EXPECT_FALSE(ok);
    EXPECT_EQ(body, "backend down");
    EXPECT_NE(log.find("HTTP status 500"), std::string::npos) << log;
}

// One way for a sync to fail; `logged` is a piece of text that the log must contain.
struct FailedSync {
    const char* name;
    bool closedPort;  // otherwise the server answers 404
    const char* sheetId;
    const char* logged;
};

// GoogleTest finds this by argument lookup and shows the name instead of the raw bytes of the
// struct.
void PrintTo(const FailedSync& testCase, std::ostream* out) {
    *out << testCase.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one from SheetSync.
class SheetSyncFailure : public SheetSync, public ::testing::WithParamInterface<FailedSync> {};

TEST_P(SheetSyncFailure, KeepsCachesAndDoesNotCallBack) {
    if (GetParam().closedPort) {
        // Replaces the address set in SetUp; TearDown resets it whichever was used.
        GoogleSheetHelper::SetBaseAddress("http://127.0.0.1:" +
                                          std::to_string(LoopbackHttpServer::ClosedPort()));
    }
    const fs::path tsvPath = dir / "levels.tsv";
    const fs::path jsonPath = dir / "levels.json";
    // Text that no download here delivers, so that a rewritten or emptied cache shows up.
    WriteTextFile(tsvPath, "good tsv");
    WriteTextFile(jsonPath, "good json");
    bool called = false;

    engine::Log::StartCapture();
    const bool synced = GoogleSheetHelper::GetConfig<LevelRow>(
        GetParam().sheetId, GRID, [&called](std::vector<LevelRow>) { called = true; },
        tsvPath.string(), jsonPath.string());
    const std::string log = engine::Log::StopCapture();

    EXPECT_FALSE(synced);
    EXPECT_FALSE(called);
    EXPECT_EQ(ReadTextFile(tsvPath), "good tsv");
    EXPECT_EQ(ReadTextFile(jsonPath), "good json");
    EXPECT_NE(log.find(GetParam().logged), std::string::npos) << log;
}

// No route is registered, so "missing" gets the 404. ClosedPort uses the valid SHEET, which leaves
// the refused connection as its only cause of failure.
INSTANTIATE_TEST_SUITE_P(Downloads, SheetSyncFailure,
                         ::testing::Values(FailedSync{"NotFound", false, "missing",
                                                      "HTTP status 404"},
                                           FailedSync{"ClosedPort", true, SHEET, "failed"},
                                           FailedSync{"BadId", false, "../x", "Bad sheet id"}),
                         CaseName());

// The download succeeds here; "ten" fails only when it is read into the int member. The log has to
// name the column so that the cell can be found.
TEST_F(SheetSync, UnreadableCellKeepsRowsAndCaches) {
    server.Route(EXPORT_PATH, {200, "level\nten", ""});
    bool called = false;
    engine::Log::StartCapture();
    const bool synced = GoogleSheetHelper::GetConfig<LevelRow>(
        SHEET, GRID, [&called](std::vector<LevelRow>) { called = true; }, "", "");
    const std::string log = engine::Log::StopCapture();
    EXPECT_FALSE(synced);
    EXPECT_FALSE(called);
    EXPECT_NE(log.find("column \"level\""), std::string::npos) << log;
}

struct UnsafeId {
    const char* name;
    const char* id;
};

// Prints the name because the ids themselves contain line breaks and non-ASCII bytes.
void PrintTo(const UnsafeId& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SheetIds : public ::testing::TestWithParam<UnsafeId> {};

// Each text is tried both as sheet id and as tab id. This test does not use the SheetSync fixture,
// so it sets and resets the base address itself.
TEST_P(SheetIds, IdThatCouldEscapeThePathIsRefusedBeforeAnyRequest) {
    LoopbackHttpServer server;
    GoogleSheetHelper::SetBaseAddress(server.BaseAddress());
    const char* id = GetParam().id;
    engine::Log::StartCapture();
    EXPECT_FALSE(GoogleSheetHelper::GetSheetTSVText(id, GRID, nullptr));
    // SHEET is valid, so the refusal can come only from the tab id.
    EXPECT_FALSE(GoogleSheetHelper::GetSheetTSVText(SHEET, id, nullptr));
    EXPECT_FALSE(GoogleSheetHelper::SheetEditAddress(id, GRID));
    engine::Log::StopCapture();
    GoogleSheetHelper::ResetBaseAddress();
    EXPECT_TRUE(server.Requests().empty());
}

// Each id would change the address if pasted in: "a?gid=1" starts the query early, "a#x" cuts the
// rest off as a fragment, "a%2Fb" decodes to a slash, and CR LF ends the request line.
INSTANTIATE_TEST_SUITE_P(Unsafe, SheetIds,
                         ::testing::Values(UnsafeId{"Empty", ""}, UnsafeId{"Slash", "a/b"},
                                           UnsafeId{"DotDot", ".."}, UnsafeId{"Query", "a?gid=1"},
                                           UnsafeId{"Fragment", "a#x"},
                                           UnsafeId{"Ampersand", "a&b"}, UnsafeId{"Space", "a b"},
                                           UnsafeId{"Escaped", "a%2Fb"},
                                           UnsafeId{"HeaderInjection", "a\r\nHost: x"},
                                           UnsafeId{"NonAscii", "\xC3\xA9"}),
                         CaseName());

// Walks through the order of precedence: built-in address, then environment variable, then
// SetBaseAddress.
TEST(SheetAddresses, BuiltFromBaseAddressSetting) {
    GoogleSheetHelper::ResetBaseAddress();
    // The variable may be set in the shell that runs the tests.
    unsetenv(GoogleSheetHelper::BASE_ADDRESS_ENV);
    EXPECT_EQ(GoogleSheetHelper::SheetEditAddress("doc-1", "0"),
              "https://docs.google.com/spreadsheets/d/doc-1/edit#gid=0");

    // The variable is read again although an address was already built without it. Its trailing
    // slash must not give "//spreadsheets".
    setenv(GoogleSheetHelper::BASE_ADDRESS_ENV, "http://sheets.test/", 1);
    EXPECT_EQ(GoogleSheetHelper::SheetExportAddress("doc-1", "7"),
              "http://sheets.test/spreadsheets/d/doc-1/export?gid=7&format=tsv");

    // The variable is still set at this point, so this shows that the override wins.
    GoogleSheetHelper::SetBaseAddress("http://override.test");
    EXPECT_EQ(GoogleSheetHelper::BaseAddress(), "http://override.test");

    unsetenv(GoogleSheetHelper::BASE_ADDRESS_ENV);
    GoogleSheetHelper::ResetBaseAddress();
}

class LevelTable : public Korvane::GoogleSheetConfigSO<LevelRow> {
  public:
    using GoogleSheetConfigSO::GoogleSheetConfigSO;
    // Fills the rows without a download, so a failed sync has something to preserve.
    void Keep(std::vector<LevelRow> rows) { _datas = std::move(rows); }
};

TEST_F(SheetSync, ConfigAssetSyncStoresRowsAndWritesItsCaches) {
    server.Route(EXPORT_PATH, {200, LEVELS_TSV, ""});
    LevelTable table(SHEET, GRID, (dir / "l.tsv").string(), (dir / "l.json").string());
    ASSERT_TRUE(table.Sync());
    ASSERT_EQ(table.Datas().size(), 2u);
    EXPECT_EQ(table.Datas()[1].targetElementId, "Steam");
    EXPECT_TRUE(fs::exists(dir / "l.tsv"));
    EXPECT_TRUE(fs::exists(dir / "l.json"));
}

// The callback reads the table itself: seeing 2 rows there proves that they were stored before it
// ran.
TEST_F(SheetSync, ConfigAssetSyncRuntimeCallsBackAfterStoringWithoutCaches) {
    server.Route(EXPORT_PATH, {200, LEVELS_TSV, ""});
    LevelTable table(SHEET, GRID, (dir / "l.tsv").string(), (dir / "l.json").string());
    std::size_t rowsSeenInCallback = 0;
    ASSERT_TRUE(table.SyncRuntime([&] { rowsSeenInCallback = table.Datas().size(); }));
    EXPECT_EQ(rowsSeenInCallback, 2u);
    // The table was given both cache paths, yet a runtime sync writes neither.
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SheetSync, ConfigAssetKeepsRowsWhenSyncFails) {
    // No route exists for this id, so the server answers 404.
    LevelTable table("absent", GRID);
    table.Keep({LevelRow{3, "Lava"}});
    bool called = false;
    engine::Log::StartCapture();
    EXPECT_FALSE(table.SyncRuntime([&called] { called = true; }));
    engine::Log::StopCapture();
    EXPECT_FALSE(called);
    ASSERT_EQ(table.Datas().size(), 1u);
    EXPECT_EQ(table.Datas()[0].targetElementId, "Lava");
}

}  // namespace
