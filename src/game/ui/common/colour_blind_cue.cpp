/*
 * Shows an extra glyph only while the colour-blind comfort setting is on. The cue listens for
 * settings changes while enabled, and Apply copies the current setting to the graphic's enabled
 * state.
 */
#include "game/ui/common/colour_blind_cue.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/ui/text.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/views/view_builder.h"

namespace Varnel {

using namespace Korvane::ViewBuilder;

// The glyph is set at 0.7 of the box: a size of 40 gives 28-point text in a 40 by 40 square.
ColourBlindCue* ColourBlindCue::CreateGlyph(engine::GameObject& parent, const char* glyph,
                                            float size, engine::Color color) {
    engine::Text* text =
        CreateLabel(parent, "ColourBlindCue", glyph,
                    {.size = size * 0.7f, .color = color, .bold = true, .autoSize = false}, CENTER,
                    {}, {size, size});
    auto* cue = text->gameObject()->AddComponent<ColourBlindCue>();
    cue->SetGraphic(text);
    // Applied explicitly because an OnEnable during AddComponent would have found no graphic yet.
    cue->Apply();
    return cue;
}

bool ColourBlindCue::IsShown() const {
    const engine::Graphic* graphic = _graphic.Get();
    return graphic && graphic->enabled() && graphic->gameObject()->activeInHierarchy();
}

void ColourBlindCue::OnEnable() {
    const engine::Handle<ColourBlindCue> self(this);
    _whileShown.Add(Korvane::ComfortSettings::OnChanged,
                    engine::IfAlive(self, &ColourBlindCue::Apply));
    // Catches up with changes made while the cue was disabled and not subscribed.
    Apply();
}

void ColourBlindCue::OnDisable() {
    _whileShown.Clear();
}

void ColourBlindCue::Apply() {
    if (engine::Graphic* graphic = _graphic.Get()) {
        graphic->SetEnabled(Korvane::ComfortSettings::Current().ColourBlind());
    }
}

}  // namespace Varnel
