#pragma once

#include <optional>

#include "engine/render/draw_command.h"
#include "engine/ui/graphic.h"

namespace engine {

// A picture or a box filling its rectangle: a flat or rounded box in `color` (with an
// optional outline and soft shadow), a texture, or an emoji of the sheet, tinted by
// `color`. A fill amount below 1 shows only part of it (bars, radial timers).
class Image : public Graphic {
  public:
    // Box corner radius; RoundedRectCommand::PILL rounds the short sides fully.
    float cornerRadius = 0.0f;
    float outlineWidth = 0.0f;
    Color outlineColor = colors::Black;
    std::optional<Shadow> shadow;
    // A box shading diagonally from `color` (top-left) to this (bottom-right).
    std::optional<Color> gradientEnd;

    // A picture instead of a box: a texture, or picture N of the emoji sheet.
    const Texture* sprite = nullptr;
    int emojiIndex = -1;
    // Keeps the picture's proportions, fitted inside the rectangle.
    bool preserveAspect = true;

    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    bool ShowsPicture() const { return sprite != nullptr || emojiIndex >= 0; }

    void Draw(const UiDrawContext& context) override;

  private:
    void DrawBox(const UiDrawContext& context, Vec2 center, Vec2 size, Vec2 scale);
    void DrawPicture(const UiDrawContext& context, Vec2 center, Vec2 size);
    void DrawFilled(const UiDrawContext& context, const Texture* texture, Vec2 center, Vec2 size,
                    Color tint);

    float fillAmount_ = 1.0f;
};

}  // namespace engine
