// The web build's platform services, answered by the page (web/page.js).
#include <SDL_events.h>
#include <SDL_keyboard.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/app/page_services.h"
#include "engine/audio/audio_system.h"
#include "engine/haptics/haptics.h"
#include "engine/log.h"
#include "engine/render/font_library.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

// SDL's text input, with the page's hidden field in front of it: focusing the field
// raises a phone's keyboard, and what the keyboard types comes back as text events.
class PageTextInput : public SdlTextInput {
  public:
    void Start() override {
        SdlTextInput::Start();
        EM_ASM({
            if (Module.elemixKeyboard)
                Module.elemixKeyboard.show();
        });
    }
    void Stop() override {
        EM_ASM({
            if (Module.elemixKeyboard)
                Module.elemixKeyboard.hide();
        });
        SdlTextInput::Stop();
    }
    bool HasScreenKeyboard() const override {
        return EM_ASM_INT({
                   return Module.elemixKeyboard && Module.elemixKeyboard.onScreen() ? 1 : 0;
               }) != 0;
    }
    // Output pixels of the canvas the keyboard covers (the page measures it).
    float KeyboardHeight() const override {
        if (!IsActive()) {
            return 0.0f;
        }
        return static_cast<float>(EM_ASM_DOUBLE(
            { return Module.elemixKeyboard ? Module.elemixKeyboard.coveredPixels() : 0; }));
    }
};

// The presets as vibration lengths in milliseconds; patterns alternate on and off.
const char* VibrationPattern(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "[8]";
        case HapticPreset::LightImpact:
            return "[12]";
        case HapticPreset::SoftImpact:
            return "[18]";
        case HapticPreset::MediumImpact:
            return "[24]";
        case HapticPreset::RigidImpact:
            return "[30]";
        case HapticPreset::HeavyImpact:
            return "[40]";
        case HapticPreset::Success:
            return "[16,60,24]";
        case HapticPreset::Warning:
            return "[30,80,30]";
        case HapticPreset::Failure:
            return "[40,60,40,60,40]";
        case HapticPreset::None:
            break;
    }
    return nullptr;
}

// Haptics through the browser's vibration call, where the browser has one. The
// player's setting is checked before the device is asked.
class VibrationHapticsDevice : public HapticsDevice {
  public:
    void Play(HapticPreset preset) override {
        if (const char* pattern = VibrationPattern(preset)) {
            EM_ASM(
                {
                    if (navigator.vibrate)
                        navigator.vibrate(JSON.parse(UTF8ToString($0)));
                },
                pattern);
        }
    }
};

void PushText(const char* text) {
    // A text event holds a few bytes: longer text goes in pieces cut between characters.
    const std::size_t limit = sizeof(SDL_TextInputEvent::text) - 1;
    std::size_t start = 0;
    const std::size_t length = std::strlen(text);
    while (start < length) {
        std::size_t end = std::min(length, start + limit);
        while (end < length && end > start &&
               (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text + start, end - start);
        SDL_PushEvent(&event);
        start = end;
    }
}

}  // namespace

void InstallPageServices() {
    static PageTextInput textInput;
    TextInputService::Use(&textInput);
    Haptics::SetDevice(std::make_unique<VibrationHapticsDevice>());
    // The page names the clips it downloads after the first screen.
    const int count = EM_ASM_INT({ return (Module.elemixLateClips || []).length; });
    for (int i = 0; i < count; ++i) {
        std::string name(static_cast<std::size_t>(EM_ASM_INT(
                             { return lengthBytesUTF8(Module.elemixLateClips[$0]); }, i)),
                         '\0');
        EM_ASM({ stringToUTF8(Module.elemixLateClips[$0], $1, $2); }, i, name.data(),
               name.size() + 1);
        AudioSystem::Get().ExpectLateClip(name);
        Log::Info("Audio clip '", name, "' comes after the first screen");
    }
    // And the whole emoji font, when the first download holds the first screens' cut.
    if (EM_ASM_INT({ return (Module.elemixLateFonts || []).length; }) > 0) {
        FontLibrary::ExpectLaterFile(FontFace::Emoji);
        Log::Info("The emoji font's pictures past the first screens come after the first frame");
    }
}

}  // namespace engine

// Called by the page.
extern "C" {

EMSCRIPTEN_KEEPALIVE void elemix_page_typed(const char* text) {
    if (text != nullptr && SDL_IsTextInputActive() == SDL_TRUE) {
        engine::PushText(text);
    }
}

// A key the phone keyboard pressed without a key event of its own (erase, enter).
EMSCRIPTEN_KEEPALIVE void elemix_page_key(int keycode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = keycode;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

EMSCRIPTEN_KEEPALIVE void elemix_page_font_arrived(const char* path) {
    if (path != nullptr) {
        engine::FontLibrary::LaterFileArrived(engine::FontFace::Emoji, path);
        engine::Log::Info("The whole emoji font arrived");
    }
}

EMSCRIPTEN_KEEPALIVE void elemix_page_clip_arrived(const char* resourcePath) {
    if (resourcePath != nullptr) {
        engine::AudioSystem::Get().LateClipArrived(resourcePath);
    }
}
}
