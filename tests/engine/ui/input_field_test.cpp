/*
 * Exercises an input field from tap to end of editing, with typed text and keys fed through the
 * runtime's input and a fake text input service in place of the platform. The fixture wires the
 * field to a text and a placeholder and records its events, so tests compare the value, what is
 * shown and what was reported. The service has to be in use while the fixture lives and is
 * withdrawn in its destructor.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_metrics.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiFixture;

// Stands in for SDL: records starts and stops, reports a keyboard while active.
class FakeTextInput : public TextInputService {
  public:
    void Start() override {
        active = true;
        ++starts;
    }
    void Stop() override {
        active = false;
        ++stops;
    }
    bool IsActive() const override { return active; }
    bool HasScreenKeyboard() const override { return true; }
    // The height depends on the active flag, so a test can see through InputField::KeyboardHeight
    // whether the keyboard is up.
    float KeyboardHeight() const override { return active ? 700.0f : 0.0f; }

    bool active = false;
    int starts = 0;
    int stops = 0;
};

class InputFieldTest : public UiFixture {
  protected:
    // The field covers x 100 to 700 and y 100 to 200. ELSEWHERE is far below it, so a tap there
    // misses the field.
    static constexpr Vec2 ON_FIELD{300, 150};
    static constexpr Vec2 ELSEWHERE{500, 1500};

    InputFieldTest() {
        TextInputService::Use(&platform);
        GameObject* object = Panel("Search", {100, 100}, {600, 100});
        field = object->AddComponent<InputField>();
        GameObject* label = Widget("Text", {0, 0}, {600, 100}, object);
        shown = label->AddComponent<Text>();
        placeholder = Widget("Placeholder", {0, 0}, {600, 100}, object)->AddComponent<Text>();
        placeholder->SetText("Search");
        field->SetTextComponent(shown);
        field->SetPlaceholder(placeholder);
        field->onValueChanged.Subscribe([this](const std::string& v) { changes.push_back(v); });
        field->onBeginEdit.Subscribe([this](const std::string&) { ++begins; });
        field->onEndEdit.Subscribe([this](const std::string& v) { ended.push_back(v); });
    }
    ~InputFieldTest() override {
        // The runtime (in the base fixture) outlives this fixture's members: the field's
        // last end-edit on teardown must not reach them.
        field->onValueChanged.Clear();
        field->onBeginEdit.Clear();
        field->onEndEdit.Clear();
        // The fake service is a member of this fixture and is destroyed right after this body, so
        // the global pointer to it is dropped here.
        TextInputService::Use(nullptr);
    }

    // The whole string arrives in one frame, and the field reports it as one change.
    void TypeText(const std::string& typed) {
        rt.Frame(DT, [&](Input& in) { in.FeedText(typed); });
    }
    // Press and release fall in the same frame, so a held-key repeat cannot start.
    void Key(SDL_Keycode key) {
        rt.Frame(DT, [key](Input& in) {
            in.FeedKeyDown(key);
            in.FeedKeyUp(key);
        });
    }

    FakeTextInput platform;
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    int begins = 0;
};

TEST_F(InputFieldTest, TapBeginsEditingAndTypedTextChangesTheValue) {
    Tap(ON_FIELD);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(platform.starts, 1);
    EXPECT_EQ(InputField::KeyboardHeight(), 700.0f);
    TypeText("Wa");
    TypeText("t");
    // An event carries the whole value, not just the newly typed part.
    EXPECT_EQ(changes, (std::vector<std::string>{"Wa", "Wat"}));
    EXPECT_EQ(shown->text(), "Wat");
    EXPECT_FALSE(placeholder->gameObject()->activeSelf());
}

TEST_F(InputFieldTest, EditingEndsOnReturnTapElsewhereOrHiding) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"return", [this] { Key(SDLK_RETURN); }},
        {"tap elsewhere", [this] { Tap(ELSEWHERE); }},
        {"hidden", [this] { field->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case starts from an active field and an empty record, so exactly one end event must
        // come from that case. The test does not reset the value between cases, so the reported
        // text is compared with the field's current one.
        field->gameObject()->SetActive(true);
        ended.clear();
        Tap(ON_FIELD);
        TypeText("x");
        c.end();
        EXPECT_FALSE(field->IsFocused());
        EXPECT_FALSE(platform.active);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0], field->text());
        EXPECT_EQ(InputField::KeyboardHeight(), 0.0f);
    }
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharactersAndRepeatsWhileHeld) {
    Tap(ON_FIELD);
    // The last two characters take two and four bytes in UTF-8. Removing single bytes would leave
    // a broken character behind.
    TypeText("ab\xC3\xA9\xF0\x9F\x94\xA5");  // "abé🔥"
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "ab\xC3\xA9");
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "ab");
    TypeText("cdefgh");
    rt.Frame(DT, [](Input& in) { in.FeedKeyDown(SDLK_BACKSPACE); });
    EXPECT_EQ(field->text(), "abcdefg");
    // The key has been held since the frame before. At about 60 frames a second, 29 frames are
    // 0.48 s, and five more make 0.57 s, which passes the repeats at 0.5 and 0.55 s and removes
    // two characters.
    rt.Advance(29, DT);  // under the repeat delay
    EXPECT_EQ(field->text(), "abcdefg");
    rt.Advance(5, DT);  // past it: at 0.5 s, then 0.05 s later
    EXPECT_EQ(field->text(), "abcde");
    rt.Frame(DT, [](Input& in) { in.FeedKeyUp(SDLK_BACKSPACE); });
    rt.Advance(30, DT);
    EXPECT_EQ(field->text(), "abcde");
    field->SetText("");
    Key(SDLK_BACKSPACE);  // nothing left to remove: no change reported
    // SetText has already reported the empty value, and it must still be the last entry.
    EXPECT_EQ(changes.back(), "");
}

TEST_F(InputFieldTest, LimitAndControlCharactersKeepTheValueOneShortLine) {
    field->characterLimit = 4;
    Tap(ON_FIELD);
    TypeText("a\nb\tc");
    EXPECT_EQ(field->text(), "abc");
    TypeText("\xC3\xA9\xC3\xA9");
    // The limit counts characters, not bytes: three letters and one accented letter make four
    // characters in five bytes, so the second accented letter is dropped.
    EXPECT_EQ(field->text(), "abc\xC3\xA9");
    TypeText("z");
    // Typing at the limit changes nothing and reports nothing, so only the two earlier inputs are
    // recorded.
    EXPECT_EQ(changes.size(), 2u);
    field->SetText("longer than four");
    EXPECT_EQ(field->text(), "long");
}

// A value handed in (a saved name, a pasted search) holds one line like a typed one.
TEST_F(InputFieldTest, AValueSetWithLineBreaksShowsOnOneLine) {
    const TextStyle style = shown->StyleFor({600, 100});
    const float oneLine = TextMetrics::Measure("Sky", style).y;
    // Line breaks are removed without putting a space in their place, whichever of the three forms
    // is used.
    for (const char* value : {"Sky\r\nfall", "Sky\rfall", "Sky\nfall"}) {
        SCOPED_TRACE(value);
        field->SetText(value);
        EXPECT_EQ(field->text(), "Skyfall");
        // Measure reads markup, so the plain value is escaped first. A remaining break would make
        // the text taller than the single line.
        EXPECT_FLOAT_EQ(TextMetrics::Measure(Text::EscapeMarkup(shown->text()), style).y, oneLine);
    }
}

TEST_F(InputFieldTest, TypedMarkupIsShownLiterally) {
    Tap(ON_FIELD);
    TypeText("<sprite index=3><color=#FF0000>x");
    // Once escaped, the tags must parse as plain text runs without a colour. The shown text also
    // has rich text turned off, so it does not interpret them either.
    for (const RichRun& run : ParseRichText(Text::EscapeMarkup(field->text()))) {
        EXPECT_EQ(run.kind, RichRun::Kind::Text);
        EXPECT_FALSE(run.color.has_value());
    }
    EXPECT_FALSE(shown->richText);
}

TEST_F(InputFieldTest, NotInteractableFieldDoesNotStartEditing) {
    field->interactable = false;
    Tap(ON_FIELD);
    // Text is sent after the tap as well, because a field that refuses focus must also refuse the
    // typing that follows.
    TypeText("x");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(begins, 0);
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, TextIsIgnoredWhileNotEditing) {
    TypeText("x");
    EXPECT_TRUE(changes.empty());
    // The placeholder stays because the value is still empty.
    EXPECT_TRUE(placeholder->gameObject()->activeSelf());
}

}  // namespace
}  // namespace engine
