/*
 * Overrides one environment variable while the object lives, then puts back the earlier value, or
 * unsets the variable if there was none.
 */
#pragma once

#include <cstdlib>
#include <string>

namespace audio_test {

// Sets an environment variable for a scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
            _had = true;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (_had) {
            setenv(_name, _old.c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

  private:
    // Kept as a bare pointer, so the string must outlive this object.
    const char* _name;
    std::string _old;
    bool _had = false;
};

}  // namespace audio_test
