#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/content/game_mode_type.h"
#include "game/content/scene_names.h"

namespace Korvane {
class UIManager;
}

namespace Varnel {
struct SceneContext;
}

namespace Varnel::ModeEntry {

// Shown instead of a screen or mode this build does not have yet.
inline constexpr const char* COMING_SOON_TOAST = "Coming soon!";

// The screen a mode opens, by view identifier ("Menu/EndlessMenu").
const char* ScreenOf(EGameMode mode);

// True when the play field's scene and the mode's screen are part of this build.
bool IsModeAvailable(const SceneContext& ctx, EGameMode mode);

// Loads "Game" additively and makes it the active scene, with the touches of `views`
// locked by `lockHolder` until it has loaded; then runs `onLoaded`. The load runs as a routine of
// `host`. A "Game" scene that is already loaded is reused at once, so a mode never runs
// on two play fields. False (nothing locked, nothing loaded) when the scene is missing.
bool LoadGameScene(Korvane::UIManager& views, engine::Component& host,
                   const engine::Object* lockHolder, std::function<void()> onLoaded);

// Unloads "Game" as a routine of `host`, then runs `onUnloaded`; at once when the field
// was never loaded on its own.
void UnloadGameScene(engine::Component& host, std::function<void()> onUnloaded);

// Switches the play field to `mode`, which opens the mode's screen.
void ChangeGameMode(EGameMode mode);

// The analytics event of a mode button and the button click sound: the first two steps
// of every mode button.
void SelectMode(const SceneContext& ctx, const std::string& selectValue);

// Opens the toast with `text`.
void ShowToast(const SceneContext& ctx, const std::string& text);

// Opens the view `identifier` when this build has it; otherwise shows the coming-soon
// toast. True when the view opened.
bool OpenOrComingSoon(const SceneContext& ctx, const std::string& identifier);

}  // namespace Varnel::ModeEntry
