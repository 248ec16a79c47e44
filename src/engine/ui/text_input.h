#pragma once

#include <functional>

namespace engine {

// The platform's text entry: text input events and, where the platform has one, the
// on-screen keyboard. The input field talks to it; tests put in their own.
class TextInputService {
  public:
    virtual ~TextInputService() = default;

    // Starts delivering typed text (Input::TextThisFrame) and shows the on-screen
    // keyboard.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    virtual bool HasScreenKeyboard() const = 0;
    // Height of the on-screen keyboard in output pixels; 0 while it is hidden and on
    // platforms without one.
    virtual float KeyboardHeight() const = 0;

    // The service in use: SDL's unless one was put in.
    static TextInputService& Current();
    // Null goes back to SDL's.
    static void Use(TextInputService* service);
};

// SDL text input. SDL reports no keyboard height; a platform bridge that knows it
// (Android's window insets) can supply it.
class SdlTextInput : public TextInputService {
  public:
    void Start() override;
    void Stop() override;
    bool IsActive() const override;
    bool HasScreenKeyboard() const override;
    float KeyboardHeight() const override;

    void SetKeyboardHeightSource(std::function<float()> source) {
        heightSource_ = std::move(source);
    }

  private:
    std::function<float()> heightSource_;
};

}  // namespace engine
