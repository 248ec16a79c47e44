// The save file loader: any bytes either decode to an envelope that writes and reads
// back to the same entries, or are refused; never a crash, a hang or unbounded memory.
// The envelope's direct writer gives the bytes the JSON library writes for it.

#include <cstdint>
#include <string>

#include "framework/save/record_json.h"
#include "framework/save/save_codec.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Plain, so the fuzzer's mutations reach the parser directly; the scramble is a
    // fixed XOR in front of it.
    static const Korvane::SaveCodec codec("", true);
    std::optional<Korvane::DecodedSave> save =
        codec.Decode(std::string(reinterpret_cast<const char*>(data), size));
    if (!save) {
        return 0;
    }
    const std::string written = Korvane::WriteEnvelope(save->envelope);
    FUZZ_CHECK(written == Korvane::ToSaveText(nlohmann::ordered_json(save->envelope)));
    std::optional<Korvane::LoadDictionary> again = Korvane::ReadEnvelope(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == save->envelope);
    return 0;
}
