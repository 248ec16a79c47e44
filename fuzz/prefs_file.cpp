// The preference file reader: any bytes either give values that write and read back
// unchanged, or are refused; never a crash.

#include <cstdint>
#include <string_view>

#include "engine/prefs/prefs_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<engine::PrefValues> values =
        engine::DecodePrefs(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!values) {
        return 0;
    }
    std::optional<engine::PrefValues> again = engine::DecodePrefs(engine::EncodePrefs(*values));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *values);
    return 0;
}
