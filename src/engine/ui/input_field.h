#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/pointer_events.h"

namespace engine {

class Text;
class Image;

// A one-line text field. A tap starts editing (text input on, on-screen keyboard up,
// `onBeginEdit`); typed text and backspace change the value (`onValueChanged` after every
// change); Return, a tap elsewhere, hiding the field or DeactivateInputField end editing
// (`onEndEdit`). Shows its value in `textComponent` (as typed, no markup) and
// `placeholder` while the value is empty; a blinking caret follows the text while
// editing.
//
// Needs a raycast-target graphic on its object to receive taps.
class InputField : public Component, public IPointerClickHandler {
  public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onBeginEdit;
    Event<const std::string&> onEndEdit;
    // Typed characters the field refused (see acceptsCharacter), once per keystroke that
    // brought any, after the rest of that keystroke is typed.
    Event<const std::string&> onRefuseCharacters;

    bool interactable = true;
    // Longest value in characters (code points); 0 for no limit.
    int characterLimit = 0;
    // Which typed characters the field takes (all when empty). It filters typing only: a
    // value handed in keeps them (a saved name loses nothing).
    std::function<bool(char32_t)> acceptsCharacter;

    const std::string& text() const { return text_; }
    // Replaces the value (control characters and line breaks dropped, cut to the limit)
    // and reports a change.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    void SetTextComponent(Text* text);
    void SetPlaceholder(Text* placeholder);
    // The caret: a child of the text component's object, anchored at its left edge
    // (left-aligned text).
    void SetCaret(Image* caret);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // The on-screen keyboard's height in output pixels (0 on desktop).
    static float KeyboardHeight();

    void OnPointerClick(PointerEventData& e) override;

    // Seconds a held backspace waits before repeating, and between repeats (real time).
    static constexpr double BACKSPACE_REPEAT_DELAY = 0.5;
    static constexpr double BACKSPACE_REPEAT_INTERVAL = 0.05;

  protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void Type(const std::string& typed);
    void Backspace();
    void UpdateBackspace();
    void Refresh();

    std::string text_;
    Handle<Text> textComponent_;
    Handle<Text> placeholder_;
    Handle<Image> caret_;
    bool focused_ = false;
    bool focusedThisFrame_ = false;
    double focusTime_ = 0.0;
    double backspaceHeldSince_ = -1.0;
    double lastBackspaceRepeat_ = 0.0;
};

}  // namespace engine
