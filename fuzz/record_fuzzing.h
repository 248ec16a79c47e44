#pragma once

#include <cstdint>
#include <string>

#include "framework/save/record_json.h"
#include "framework/save/saveable.h"
#include "fuzz_check.h"

// The property every save participant's SetData must keep, whatever text the file
// held: no crash, and once it has read a text, what it saves it reads back (SetData says
// so) to the same record (saving is stable from the first save on). A participant's fuzz target is
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
//       return FuzzSetData<MyParticipant>(d, n);
//   }
template <class Participant>
int FuzzSetData(const std::uint8_t* data, std::size_t size) {
    Participant first;
    first.SetData(std::string(reinterpret_cast<const char*>(data), size));
    const std::string saved = Korvane::ToSaveText(first.GetData());

    Participant second;
    FUZZ_CHECK(second.SetData(saved));
    FUZZ_CHECK(Korvane::ToSaveText(second.GetData()) == saved);
    return 0;
}
