#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "framework/sheet/sheet_row.h"

namespace Korvane {

// Result of turning a sheet tab's text into its JSON rows.
struct SheetJson {
    std::string json = "[]";  // the array of row objects; "[]" when the conversion failed
    std::string error;        // empty on success
    bool Ok() const { return error.empty(); }
};

// Authoring-time copy of spreadsheet tabs: download as tab-separated text, cache, convert
// to JSON rows keyed by the header line, hand the rows to the caller. Blocking; runs on the
// calling thread.
class GoogleSheetHelper {
  public:
    static constexpr const char* DEFAULT_BASE_ADDRESS = "https://docs.google.com";
    static constexpr const char* BASE_ADDRESS_ENV = "ELEMIX_SHEETS_BASE_URL";

    // The spreadsheet service's address: set here, else ELEMIX_SHEETS_BASE_URL, else
    // DEFAULT_BASE_ADDRESS. A trailing "/" is dropped.
    static std::string BaseAddress();
    static void SetBaseAddress(std::string address);
    static void ResetBaseAddress();

    // Sheet and tab ids may hold only letters, digits, '_' and '-', so an id can never
    // change the path or the query of the address it is put into.
    static bool IsValidId(std::string_view id);
    // Export and editing addresses of a tab; nothing (with an error logged) for bad ids.
    static std::optional<std::string> SheetExportAddress(std::string_view sheetId,
                                                         std::string_view gridId);
    static std::optional<std::string> SheetEditAddress(std::string_view sheetId,
                                                       std::string_view gridId);
    static bool OpenSheetInBrowser(std::string_view sheetId, std::string_view gridId);

    // Downloads the tab, writes the caches, converts and passes the rows to `callback`.
    // When the download, the conversion or reading the rows fails, the failure is logged,
    // the cache files are left alone, `callback` is not called and the result is false: a
    // failed sync must not wipe a table that was good before.
    template <SheetRow T>
    static bool GetConfig(const std::string& sheetId, const std::string& gridId,
                          const std::function<void(std::vector<T>)>& callback,
                          const std::string& tsvCachePath, const std::string& jsonCachePath);

    // Downloads the tab's text and passes it to `callback` (empty for bad ids). True when
    // the download succeeded.
    static bool GetSheetTSVText(const std::string& sheetId, const std::string& gridId,
                                const std::function<void(std::string)>& callback);

    // Blocking HTTP GET, following redirects, with connect and total timeouts. `callBack`
    // (if given) receives the body even when the request failed (then possibly empty);
    // the failure is logged and the result is false.
    static bool LoadTextFromWeb(const std::string& url,
                                const std::function<void(std::string)>& callBack);

    // Header line = column names; every later line = one object of its non-empty cells,
    // in header order, all values strings. Lines split at "\r\n", "\r" or "\n" (empty lines
    // kept), cells at tabs (empty cells kept). A line shorter than the header has its
    // missing cells taken as empty; cells beyond the header are ignored. Two header
    // columns of the same name both filled in one line fail the conversion.
    static SheetJson ConvertTSVTextToJsonListObject(std::string_view tsvText);

    // Empty path: nothing, true. Otherwise creates the file (and its folder) if needed
    // and replaces its whole content; false with an error logged when that fails.
    static bool TryWriteTextToFile(const std::string& path, std::string_view text);

    // Sync steps after the download, shared by GetConfig and the command line tool:
    // convert, then cache the text and the JSON. Caches are written only when the
    // conversion succeeded; a cache that cannot be written is reported in `error` (the
    // rows stay in `json`).
    static SheetJson CacheAndConvert(std::string_view tsvText, const std::string& tsvCachePath,
                                     const std::string& jsonCachePath);
};

template <SheetRow T>
bool GoogleSheetHelper::GetConfig(const std::string& sheetId, const std::string& gridId,
                                  const std::function<void(std::vector<T>)>& callback,
                                  const std::string& tsvCachePath,
                                  const std::string& jsonCachePath) {
    std::string text;
    if (!GetSheetTSVText(sheetId, gridId, [&text](std::string body) { text = std::move(body); })) {
        engine::Log::Error("Sheet ", sheetId, " tab ", gridId,
                           ": download failed, rows and caches kept");
        return false;
    }
    const SheetJson converted = CacheAndConvert(text, tsvCachePath, jsonCachePath);
    if (!converted.Ok()) {
        return false;
    }
    if (!callback) {
        return true;
    }
    std::string error;
    auto rows = ReadSheetRows<T>(nlohmann::json::parse(converted.json), error);
    if (!rows) {
        engine::Log::Error("Sheet ", sheetId, " tab ", gridId, ": ", error);
        return false;
    }
    callback(std::move(*rows));
    return true;
}

}  // namespace Korvane
