// The challenge progress record's SetData on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "game/progress/record_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Varnel::FuzzMinigameSaveDataSetData(data, size);
}
