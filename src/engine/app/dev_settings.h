#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// Development settings given with --set KEY=VALUE (e.g. time_load_startapp=0). Read by
// the few systems that let a developer or a test shorten or switch something.
class DevSettings {
  public:
    static void Set(const std::string& key, const std::string& value);
    static void Clear();
    static std::optional<std::string> Get(const std::string& key);
    static std::optional<int> GetInt(const std::string& key);
    static bool GetBool(const std::string& key, bool fallback = false);
};

}  // namespace engine
