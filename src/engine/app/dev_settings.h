#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Development settings given with --set KEY=VALUE (e.g. time_load_startapp=0). Read by
// the few systems that let a developer or a test shorten or switch something; each one
// checks its own values. Any thread may read them.
class DevSettings {
  public:
    static void Set(const std::string& key, const std::string& value);
    static void Clear();
    // The keys set that nothing has read so far: at the end of a run, the settings this
    // game does not have (a typo on the command line).
    static std::vector<std::string> Unread();
    static std::optional<std::string> Get(const std::string& key);
    static std::optional<int> GetInt(const std::string& key);
    static bool GetBool(const std::string& key, bool fallback = false);
};

}  // namespace engine
