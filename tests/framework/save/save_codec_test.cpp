#include "framework/save/save_codec.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/save/record_json.h"

namespace {

using Json = nlohmann::ordered_json;

// Earlier builds wrote the envelope through the JSON library; the direct writer must give
// the same bytes, so every loader reads it as before.
TEST(SaveEnvelope, IsWrittenAsTheJsonLibraryWritesTheDictionaryAndReadsBack) {
    const std::vector<std::vector<Korvane::EnvelopeEntry>> cases = {
        {},
        {{"UserData", R"({"score":1,"name":"A\"nn\\"})"}},
        {{"UserData", R"({"name":"Zo\u00EB \uD83D\uDD25"})"},
         {"SoundManager", "{\"music\":0.5}"},
         {"Empty", ""}},
    };
    for (const auto& entries : cases) {
        SCOPED_TRACE(entries.size());
        Korvane::LoadDictionary envelope;
        for (const Korvane::EnvelopeEntry& entry : entries) {
            envelope.emplace(entry.key, entry.text);
        }
        std::string text = "kept ";
        Korvane::AppendEnvelope(text, entries);
        EXPECT_EQ(text, "kept " + Korvane::ToSaveText(Json(envelope)));
        EXPECT_EQ(Korvane::WriteEnvelope(envelope), Korvane::ToSaveText(Json(envelope)));
        EXPECT_EQ(Korvane::ReadEnvelope(text.substr(5)), envelope);
    }
}

}  // namespace
