/*
 * Connects a table to the blocking sheet download: both syncs give GetConfig a callback that
 * passes the parsed rows to the virtual OnSynced, so an override decides how they are stored. On
 * failure OnSynced is not reached.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/sheet/google_sheet_config_so.h"
#include "framework/sheet/google_sheet_helper.h"

namespace Korvane {

template <class T>
void GoogleSheetConfigSO<T>::OpenSheet() const {
    GoogleSheetHelper::OpenSheetInBrowser(_sheetId, _gridId);
}

template <class T>
bool GoogleSheetConfigSO<T>::Sync() {
    return GoogleSheetHelper::GetConfig<T>(
        _sheetId, _gridId, [this](std::vector<T> rows) { OnSynced(std::move(rows)); },
        _tsvCachePath, _jsonCachePath);
}

template <class T>
bool GoogleSheetConfigSO<T>::SyncRuntime(std::function<void()> callback) {
    // GetConfig calls back before it returns, so the reference to `callback` stays valid; the two
    // empty paths turn both cache writes into no-ops.
    return GoogleSheetHelper::GetConfig<T>(_sheetId, _gridId,
                                           [this, &callback](std::vector<T> rows) {
                                               OnSynced(std::move(rows));
                                               if (callback) {
                                                   callback();
                                               }
                                           },
                                           {}, {});
}

}  // namespace Korvane
