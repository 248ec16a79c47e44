#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/files/file_system.h"
#include "engine/files/wall_clock.h"
#include "engine/prefs/prefs_file.h"

namespace engine {

// The platform's key-value preference store: small typed values (ints, floats, texts)
// kept outside the save file (ad and rating counters, remote values, analytics
// markers, the device identifier...).
//
// Values live in memory; Save() writes them to the file with a crash-safe replace. A
// key holds one type at a time: setting a float under an int's key replaces it, and a
// typed get of a key holding another type returns the fallback. A damaged file loads
// as empty with one log line and is kept aside, never overwritten.
//
// Main thread only.
class PreferenceStore {
  public:
    // The store in engine::Paths::DataDir() ("prefs.json"), loaded on first use.
    static PreferenceStore& Shared();

    explicit PreferenceStore(std::filesystem::path file, FileSystem& files = FileSystem::Real(),
                             WallClock clock = SystemWallClock());

    // Replaces the values in memory with the file's; a missing file gives none.
    void Load();
    // Writes the values when they changed since the last load or save. True when the
    // file holds them afterwards; on failure the values stay in memory, still pending.
    bool Save();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    // Infinite and NaN values cannot be written to the file: they are refused with a log
    // line and the key keeps its value.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool HasUnsavedChanges() const { return changed_; }
    const std::filesystem::path& File() const { return file_; }

  private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PrefValue value);

    std::filesystem::path file_;
    FileSystem& files_;
    WallClock clock_;
    PrefValues values_;
    bool changed_ = false;
};

}  // namespace engine
