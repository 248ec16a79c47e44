#pragma once

#include <cstddef>
#include <cstdint>

namespace Varnel {

// Fuzz entries for SetData of the game's three records, one libFuzzer input each. Any
// bytes must load without a crash into a record that keeps its invariants, and what the
// record then saves must load back to the same text. A broken property aborts with the
// line that broke, so the fuzzer and the corpus replay report it. A target is
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
//       return Varnel::FuzzUserDataSetData(d, n);
//   }
// linked with the game library.
int FuzzUserDataSetData(const std::uint8_t* data, std::size_t size);
int FuzzMinigameSaveDataSetData(const std::uint8_t* data, std::size_t size);
int FuzzHotModeSaveDataSetData(const std::uint8_t* data, std::size_t size);

// The three records loaded through the save store from a main file holding the bytes
// (plain, no checksums), with a good save as the backup: a record that does not read
// comes from the backup or starts fresh, every record keeps its invariants, the save
// that follows succeeds and the next start loads it back to the same records.
int FuzzSaveStoreLoad(const std::uint8_t* data, std::size_t size);

}  // namespace Varnel
