/*
 * Keeps typed preferences in a map in memory and moves them to and from one JSON file. Load fills
 * the map through DecodePrefs, and Save writes it back through EncodePrefs. The setters and
 * deletes touch only memory and raise changed_ when something really differs; Save relies on that
 * flag to skip needless writes.
 */
#include "engine/prefs/preference_store.h"

#include <cmath>
#include <utility>

#include "engine/files/atomic_write.h"
#include "engine/files/keep_aside.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace engine {

PreferenceStore& PreferenceStore::Shared() {
    // Never destroyed: code running while the program exits may still read it.
    static PreferenceStore* shared = [] {
        // The data folder is read only here, so Paths::SetDataDir must run before the first call
        // to Shared() to have an effect on this store.
        auto* store = new PreferenceStore(Paths::DataDir() / "prefs.json");
        store->Load();
        return store;
    }();
    return *shared;
}

PreferenceStore::PreferenceStore(std::filesystem::path file, FileSystem& files, WallClock clock)
    : file_(std::move(file)), files_(files), clock_(std::move(clock)) {}

void PreferenceStore::Load() {
    // Cleared before reading, so each path that fails below leaves an empty store with nothing
    // pending.
    values_.clear();
    changed_ = false;
    std::string bytes;
    switch (files_.Read(file_, kMaxPrefsFileBytes, bytes)) {
        case ReadStatus::Missing:
            return;
        case ReadStatus::Ok:
            if (std::optional<PrefValues> values = DecodePrefs(bytes)) {
                values_ = std::move(*values);
                return;
            }
            // Bytes that don't decode are handled like a file that is too large or can't be read:
            // it is moved out of the way.
            break;
        case ReadStatus::TooLarge:
        case ReadStatus::Failed:
            break;
    }
    std::error_code error;
    std::filesystem::path aside = KeepAside(files_, file_, clock_(), error);
    // An empty path has two meanings, told apart by error: without one there was nothing worth
    // keeping, with one the move failed.
    if (aside.empty() && !error) {
        Log::Warning("Preferences file ", file_.string(), " is empty; removed it, starting empty");
    } else if (aside.empty()) {
        Log::Error("Preferences file ", file_.string(), " is unreadable; starting empty (",
                   "could not keep it aside: ", error.message(), ")");
    } else {
        Log::Error("Preferences file ", file_.string(), " is unreadable; starting empty, kept as ",
                   aside.string());
    }
}

bool PreferenceStore::Save() {
    if (!changed_) {
        return true;
    }
    if (std::error_code error = files_.CreateFolder(file_.parent_path())) {
        Log::Error("Cannot create folder ", file_.parent_path().string(), ": ", error.message());
        return false;
    }
    if (!WriteFileAtomically(files_, file_, EncodePrefs(values_))) {
        return false;
    }
    // Reached only after the write succeeded; the early returns leave the flag set, so a later
    // Save tries again.
    changed_ = false;
    return true;
}

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    // get_if gives null when the key holds another type, so GetInt on a float returns the fallback
    // rather than converting.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return Get<int>(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return Get<float>(key, fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key, std::string(fallback));
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    changed_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no such numbers: they would be written as null, which ReadFloat rejects, and the
    // whole file would then fail to load.
    if (!std::isfinite(value)) {
        Log::Error("Preference ", key, " refused a non-finite value");
        return;
    }
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
        changed_ = true;
    }
}

void PreferenceStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        changed_ = true;
    }
}

}  // namespace engine
