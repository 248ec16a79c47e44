// The three records loaded through the save store from a main file of arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "game/progress/record_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Varnel::FuzzSaveStoreLoad(data, size);
}
