/*
 * Builds a tab's addresses and turns its downloaded text into cache files and JSON rows. Export
 * and editing addresses both go through SheetAddress, which checks the ids before joining them to
 * the base address. GetConfig first calls GetSheetTSVText, then CacheAndConvert, which converts
 * before it touches a cache. The base address override lasts for the whole process and affects
 * each address built after it is set.
 */
#include "framework/sheet/google_sheet_helper.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Korvane {
namespace {

std::optional<std::string>& BaseAddressOverride() {
    static std::optional<std::string> address;
    return address;
}

// The joined path starts with its own "/", so "host//" is cut to "host" to avoid a doubled slash.
std::string WithoutTrailingSlashes(std::string address) {
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    return address;
}

// Returns nothing unless both ids are valid. For tab 12 the export form ends in
// "/export?gid=12&format=tsv", the 12 sitting between `gridPrefix` and `suffix`.
std::optional<std::string> SheetAddress(std::string_view sheetId, std::string_view gridId,
                                        std::string_view gridPrefix, std::string_view suffix) {
    if (!GoogleSheetHelper::IsValidId(sheetId) || !GoogleSheetHelper::IsValidId(gridId)) {
        engine::Log::Error("Bad sheet id \"", sheetId, "\" or tab id \"", gridId,
                           "\": ids hold only letters, digits, '_' and '-'");
        return std::nullopt;
    }
    return engine::Log::Join(GoogleSheetHelper::BaseAddress(), "/spreadsheets/d/", sheetId,
                             gridPrefix, gridId, suffix);
}

}  // namespace

std::string GoogleSheetHelper::BaseAddress() {
    if (BaseAddressOverride()) {
        return *BaseAddressOverride();
    }
    // Read anew on each call while no override is set; an empty variable counts as unset.
    const char* fromEnvironment = std::getenv(BASE_ADDRESS_ENV);
    if (fromEnvironment != nullptr && fromEnvironment[0] != '\0') {
        return WithoutTrailingSlashes(fromEnvironment);
    }
    return DEFAULT_BASE_ADDRESS;
}

void GoogleSheetHelper::SetBaseAddress(std::string address) {
    // Even an empty address counts as set and hides the environment; only ResetBaseAddress brings
    // the lookup back.
    BaseAddressOverride() = WithoutTrailingSlashes(std::move(address));
}

void GoogleSheetHelper::ResetBaseAddress() {
    BaseAddressOverride().reset();
}

bool GoogleSheetHelper::IsValidId(std::string_view id) {
    // Explicit ranges keep the check independent of the locale and reject every non-ASCII byte; an
    // empty id fails too.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

std::optional<std::string> GoogleSheetHelper::SheetExportAddress(std::string_view sheetId,
                                                                 std::string_view gridId) {
    return SheetAddress(sheetId, gridId, "/export?gid=", "&format=tsv");
}

std::optional<std::string> GoogleSheetHelper::SheetEditAddress(std::string_view sheetId,
                                                               std::string_view gridId) {
    return SheetAddress(sheetId, gridId, "/edit#gid=", "");
}

bool GoogleSheetHelper::OpenSheetInBrowser(std::string_view sheetId, std::string_view gridId) {
    const auto address = SheetEditAddress(sheetId, gridId);
    if (!address) {
        return false;
    }
    if (SDL_OpenURL(address->c_str()) != 0) {
        engine::Log::Error("Could not open ", *address, " in the browser: ", SDL_GetError());
        return false;
    }
    return true;
}

bool GoogleSheetHelper::GetSheetTSVText(const std::string& sheetId, const std::string& gridId,
                                        const std::function<void(std::string)>& callback) {
    const auto address = SheetExportAddress(sheetId, gridId);
    if (!address) {
        // Bad ids still reach the callback with empty text, so callers must tell failure from an
        // empty tab by the return value.
        if (callback) {
            callback({});
        }
        return false;
    }
    return LoadTextFromWeb(*address, callback);
}

bool GoogleSheetHelper::TryWriteTextToFile(const std::string& path, std::string_view text) {
    if (path.empty()) {
        return true;
    }
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code error;
    if (target.has_parent_path()) {
        // The error is not checked here: if the folder is still missing, opening the temporary
        // file fails and is reported below.
        fs::create_directories(target.parent_path(), error);
    }
    // Write beside the file and swap it in, so a failed write never leaves half a cache.
    fs::path temporary = target;
    temporary += ".tmp";
    {
        // This block closes the stream before the rename, so buffered bytes are flushed and the
        // file is no longer held open when it is swapped in.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out.good()) {
            engine::Log::Error("Could not write ", path);
            // Closed first because some platforms refuse to remove an open file.
            out.close();
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        engine::Log::Error("Could not write ", path, ": ", error.message());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

SheetJson GoogleSheetHelper::CacheAndConvert(std::string_view tsvText,
                                             const std::string& tsvCachePath,
                                             const std::string& jsonCachePath) {
    // Conversion comes first, so text that does not convert leaves both earlier caches in place.
    SheetJson converted = ConvertTSVTextToJsonListObject(tsvText);
    if (!converted.Ok()) {
        return converted;
    }
    // Either failed write makes Ok() false, so GetConfig stops before its callback even though
    // `json` holds the rows. An empty path counts as written.
    if (!TryWriteTextToFile(tsvCachePath, tsvText)) {
        converted.error = "could not write " + tsvCachePath;
    } else if (!TryWriteTextToFile(jsonCachePath, converted.json)) {
        converted.error = "could not write " + jsonCachePath;
    }
    return converted;
}

}  // namespace Korvane
