/*
 * Picks the text entry service in use and implements the SDL one, which Current falls back to when
 * Use has set none.
 */
#include "engine/ui/text_input.h"

#include <SDL_keyboard.h>

namespace engine {
namespace {

// Returns a reference so that Use writes the very pointer Current reads. The service is not owned,
// so it must outlive its time in use.
TextInputService*& Chosen() {
    static TextInputService* chosen = nullptr;
    return chosen;
}

}  // namespace

TextInputService& TextInputService::Current() {
    if (TextInputService* chosen = Chosen()) {
        return *chosen;
    }
    static SdlTextInput sdl;
    return sdl;
}

void TextInputService::Use(TextInputService* service) {
    Chosen() = service;
}

void SdlTextInput::Start() {
    SDL_StartTextInput();
}

void SdlTextInput::Stop() {
    SDL_StopTextInput();
}

bool SdlTextInput::IsActive() const {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

bool SdlTextInput::HasScreenKeyboard() const {
    return SDL_HasScreenKeyboardSupport() == SDL_TRUE;
}

float SdlTextInput::KeyboardHeight() const {
    // The height source is not consulted unless a screen keyboard is supported and text input is
    // active.
    if (!HasScreenKeyboard() || !IsActive()) {
        return 0.0f;
    }
    return heightSource_ ? heightSource_() : 0.0f;
}

}  // namespace engine
