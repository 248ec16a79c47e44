/*
 * Edits one line of UTF-8 text from each frame's input. A click activates the field; while it is
 * focused, Update types the new text, handles backspace and looks for Return or a press elsewhere.
 * Typing and deleting both go through SetText, which cleans the value, refreshes the widgets and
 * reports real changes. The focus flag guards both ends of editing, so begin and end events come
 * in pairs.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/utf8.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {
namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx. In C3 A9, one character, only
// A9 matches, so counting the other bytes counts code points.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CodePointCount(const std::string& s) {
    int count = 0;
    for (char c : s) {
        count += IsContinuationByte(c) ? 0 : 1;
    }
    return count;
}

// The longest prefix of `s` with at most `limit` code points.
std::string CutToCodePoints(std::string s, int limit) {
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Cuts only where a new character starts, so none is split. With a limit of 2, the bytes
        // 61 C3 A9 62 are cut before 62. A limit of zero or less gives an empty string.
        if (!IsContinuationByte(s[i]) && ++count > limit) {
            s.resize(i);
            break;
        }
    }
    return s;
}

// Text without control characters (line breaks among them): the field holds one line.
std::string Printable(const std::string& typed) {
    std::string kept;
    for (char c : typed) {
        // Where char is signed, the bytes of non-ASCII characters would be negative and fail the
        // 0x20 test without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            kept += c;
        }
    }
    return kept;
}

}  // namespace

void InputField::SetTextWithoutNotify(std::string value) {
    // A value handed in (a saved name, a paste) holds one line, as a typed one does.
    value = Printable(value);
    text_ =
        characterLimit > 0 ? CutToCodePoints(std::move(value), characterLimit) : std::move(value);
    Refresh();
}

void InputField::SetText(std::string value) {
    const std::string before = text_;
    SetTextWithoutNotify(std::move(value));
    // Compares the stored values, after cleaning and cutting: with a limit of 3, setting "abcd"
    // over "abc" reports nothing.
    if (text_ != before) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text) {
        // Typed markup must show as the characters it is made of.
        text->richText = false;
    }
    Refresh();
}

void InputField::SetPlaceholder(Text* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void InputField::SetCaret(Image* caret) {
    caret_ = caret;
}

float InputField::KeyboardHeight() {
    return TextInputService::Current().KeyboardHeight();
}

void InputField::ActivateInputField() {
    if (focused_ || !interactable || !CanvasGroup::EffectOn(*gameObject()).interactable) {
        return;
    }
    focused_ = true;
    // Spares the field one outside-press check, so a press on another widget whose handler
    // activates it does not end editing at once.
    focusedThisFrame_ = true;
    // A backspace already held when editing starts does nothing until it is pressed again.
    backspaceHeldSince_ = -1.0;
    if (Runtime* rt = Runtime::Current()) {
        focusTime_ = rt->clock().UnscaledTime();
    }
    TextInputService::Current().Start();
    onBeginEdit.Invoke(text_);
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a listener that disables or deactivates the field does not end
    // editing a second time.
    focused_ = false;
    TextInputService::Current().Stop();
    if (Image* caret = caret_.Get()) {
        caret->gameObject()->SetActive(false);
    }
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Type(const std::string& typed) {
    std::string kept = Printable(typed);
    std::string refused;
    if (acceptsCharacter) {
        std::string accepted;
        for (std::size_t at = 0; at < kept.size();) {
            const Utf8Step step = NextCodePoint(kept, at);
            (acceptsCharacter(step.point) ? accepted : refused).append(kept, at, step.length);
            at += step.length;
        }
        kept = std::move(accepted);
    }
    if (characterLimit > 0) {
        // The room left, counted in code points: with a limit of 5 and 4 in the field, "xyz"
        // becomes "x". A full field leaves 0, and one already over the limit a negative number;
        // both keep nothing.
        kept = CutToCodePoints(std::move(kept), characterLimit - CodePointCount(text_));
    }
    if (!kept.empty()) {
        SetText(text_ + kept);
    }
    // After the change, so what it reports is the last word on this keystroke.
    if (!refused.empty()) {
        onRefuseCharacters.Invoke(refused);
    }
}

void InputField::Backspace() {
    if (text_.empty()) {
        return;
    }
    // Steps back over continuation bytes to the start of the last code point: 61 C3 A9 is cut at
    // index 1, leaving 61. A symbol built from several code points takes several presses.
    size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuationByte(text_[cut])) {
        --cut;
    }
    SetText(text_.substr(0, cut));
}

// A held key reports one key-down; the repeat is ours, on real time.
void InputField::UpdateBackspace() {
    Runtime& rt = *Runtime::Current();
    const double now = rt.clock().UnscaledTime();
    if (rt.input().GetKeyDown(SDLK_BACKSPACE)) {
        backspaceHeldSince_ = now;
        lastBackspaceRepeat_ = now;
        Backspace();
        return;
    }
    if (!rt.input().GetKey(SDLK_BACKSPACE)) {
        backspaceHeldSince_ = -1.0;
        return;
    }
    // Pressed at 10.0, the key deletes at once, then from 10.5 on at least 0.05 apart. Each call
    // deletes at most one character, so a long frame is not made up for.
    if (backspaceHeldSince_ >= 0.0 && now - backspaceHeldSince_ >= BACKSPACE_REPEAT_DELAY &&
        now - lastBackspaceRepeat_ >= BACKSPACE_REPEAT_INTERVAL) {
        lastBackspaceRepeat_ = now;
        Backspace();
    }
}

void InputField::Update() {
    if (!focused_) {
        return;
    }
    Runtime& rt = *Runtime::Current();
    const Input& input = rt.input();
    if (!focusedThisFrame_ && input.PointerPressedThisFrame() &&
        !IsPointerOver(rt, *gameObject())) {
        DeactivateInputField();
        return;
    }
    focusedThisFrame_ = false;
    Type(input.TextThisFrame());
    UpdateBackspace();
    // Checked after typing, so text arriving in the same frame as Return is part of the value
    // onEndEdit reports.
    if (input.GetKeyDown(SDLK_RETURN) || input.GetKeyDown(SDLK_KP_ENTER)) {
        DeactivateInputField();
    }
}

void InputField::Refresh() {
    if (Text* shown = textComponent_.Get()) {
        shown->SetText(text_);
    }
    if (Text* placeholder = placeholder_.Get()) {
        placeholder->gameObject()->SetActive(text_.empty());
    }
}

void InputField::LateUpdate() {
    Image* caret = caret_.Get();
    Text* shown = textComponent_.Get();
    if (!caret || !shown) {
        return;
    }
    // Counting from the moment of focus makes the caret start in its visible half second.
    const double sinceFocus = Runtime::Current()->clock().UnscaledTime() - focusTime_;
    const bool blinkOn = std::fmod(sinceFocus, 1.0) < 0.5;
    caret->gameObject()->SetActive(focused_ && blinkOn);
    if (auto* rect = caret->gameObject()->GetComponent<RectTransform>()) {
        const Vec2 box = rects::Size(RectTransform::PlacementOf(*shown->gameObject()).rect);
        // Escaped so that typed markup is measured as the plain characters on show. An empty value
        // puts the caret at 2, the same gap it keeps after text.
        const float width =
            text_.empty() ? 0.0f
                          : TextMetrics::Measure(Text::EscapeMarkup(text_), shown->StyleFor(box)).x;
        rect->SetAnchoredPosition({width + 2.0f, rect->AnchoredPosition().y});
    }
}

void InputField::OnDisable() {
    DeactivateInputField();
}

}  // namespace engine
