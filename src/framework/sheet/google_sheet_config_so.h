#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/sheet/sheet_field.h"

namespace Korvane {

// Base of an authored table whose rows are maintained in an online spreadsheet tab.
// The rows are copied in at authoring time (Sync); the running game only reads `_datas`.
// T describes its columns with a static SheetFields() list (see sheet_field.h).
// Reading the table needs only this header; syncing it (OpenSheet, Sync, SyncRuntime)
// needs google_sheet_config_sync.h, which brings the JSON parser along.
template <class T>
class GoogleSheetConfigSO {
  public:
    GoogleSheetConfigSO() = default;
    GoogleSheetConfigSO(std::string sheetId, std::string gridId, std::string tsvCachePath = {},
                        std::string jsonCachePath = {})
        : _sheetId(std::move(sheetId)),
          _gridId(std::move(gridId)),
          _tsvCachePath(std::move(tsvCachePath)),
          _jsonCachePath(std::move(jsonCachePath)) {}
    virtual ~GoogleSheetConfigSO() = default;

    // Opens the tab's editing page in the system browser.
    void OpenSheet() const;

    // Downloads the tab, refreshes the cache files and stores the rows. False (rows and
    // caches left as they were) when the download or the conversion failed.
    bool Sync();

    // Like Sync without cache files; `callback` (if given) runs after the rows are stored.
    bool SyncRuntime(std::function<void()> callback = {});

    virtual void OnSynced(std::vector<T> googleSheetData) { _datas = std::move(googleSheetData); }

    const std::vector<T>& Datas() const { return _datas; }
    const std::string& SheetId() const { return _sheetId; }
    const std::string& GridId() const { return _gridId; }

  protected:
    std::string _sheetId;
    std::string _gridId;
    std::string _tsvCachePath;
    std::string _jsonCachePath;
    std::vector<T> _datas;
};

}  // namespace Korvane
