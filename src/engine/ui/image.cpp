/*
 * Turns an image's settings into at most one draw command per call. Draw works out the centre and
 * size in canvas pixels and picks the picture or the box path. On either path a partial fill may
 * become a filled-image command instead, while a box with a linear fill stays a rounded rectangle
 * that is shortened and moved.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/render_list.h"

namespace engine {
namespace {

// The part of a box a linear fill leaves showing, as its centre and size.
std::pair<Vec2, Vec2> LinearFillPart(Vec2 center, Vec2 size, FillMethod method, FillOrigin origin,
                                     float amount) {
    // For a box 200 wide filled to 0.25 from the left, the shown width is 50 and the shift is (200
    // - 50) * 0.5 * -1 = -75. A centre at 100 moves to 25, so the part covers 0 to 50.
    Vec2 shown = size;
    Vec2 shift{};
    if (method == FillMethod::Horizontal) {
        shown.x = size.x * amount;
        shift.x = (size.x - shown.x) * 0.5f * (origin == FillOrigin::Right ? 1.0f : -1.0f);
    } else {
        shown.y = size.y * amount;
        // Canvas y grows downwards: a bar filling from the bottom keeps its lower part.
        shift.y = (size.y - shown.y) * 0.5f * (origin == FillOrigin::Top ? -1.0f : 1.0f);
    }
    return {center + shift, shown};
}

}  // namespace

void Image::Draw(const UiDrawContext& context) {
    const Rect& rect = context.placement.rect;
    // The middle of the rectangle, which differs from the object's pivot unless the pivot is (0.5,
    // 0.5).
    const Vec2 center = context.placement.CanvasPointAt({0.5f, 0.5f});
    const Vec2 scale = context.placement.Scale();
    const Vec2 size{rect.w * scale.x, rect.h * scale.y};
    // Also keeps a zero height away from the division in DrawPicture.
    if (size.x <= 0.0f || size.y <= 0.0f || fillAmount_ <= 0.0f) {
        return;
    }
    if (ShowsPicture()) {
        DrawPicture(context, center, size);
    } else {
        DrawBox(context, center, size, scale);
    }
}

void Image::DrawFilled(const UiDrawContext& context, const Texture* texture, Vec2 center, Vec2 size,
                       Color tint) {
    context.list.Add({.layer = context.layer,
                      .order = context.order,
                      .clip = context.clip,
                      .shape = FilledImageCommand{
                          .texture = texture,
                          .center = center,
                          .size = size,
                          .tint = tint,
                          .fill = {fillMethod, fillOrigin, fillClockwise, fillAmount_}}});
}

void Image::DrawBox(const UiDrawContext& context, Vec2 center, Vec2 size, Vec2 scale) {
    const Color fill = FinalColor(context.alpha);
    // This has to come before LinearFillPart, which treats every method other than Horizontal as
    // vertical. The null texture makes it a plain fill in the box colour.
    if (fillAmount_ < 1.0f && fillMethod == FillMethod::Radial360) {
        DrawFilled(context, nullptr, center, size, fill);
        return;
    }
    // A linear fill of a rounded box is the same rounded box, shorter: bars keep their
    // round ends at every amount.
    const auto [partCenter, partSize] =
        fillAmount_ < 1.0f ? LinearFillPart(center, size, fillMethod, fillOrigin, fillAmount_)
                           : std::pair{center, size};
    // A copy, because scaling the member itself would compound on every draw.
    std::optional<Shadow> scaledShadow = shadow;
    if (scaledShadow) {
        scaledShadow->color = scaledShadow->color.WithAlphaScaled(context.alpha);
        scaledShadow->offset = Vec2::Scale(scaledShadow->offset, scale);
        scaledShadow->blur *= scale.y;
        scaledShadow->spread *= scale.y;
    }
    // PILL is a marker compared by equality, so it passes through unscaled; a plain radius of 10
    // at a y scale of 1.5 becomes 15. The radius and outline width are single lengths and follow
    // the y scale alone. The gradient end gets the same tint and alpha as the fill, so both ends
    // fade together.
    context.list.Add(
        {.layer = context.layer,
         .order = context.order,
         .clip = context.clip,
         .shape = RoundedRectCommand{
             .center = partCenter,
             .size = partSize,
             .cornerRadius =
                 cornerRadius == RoundedRectCommand::PILL ? cornerRadius : cornerRadius * scale.y,
             .fill = fill,
             .fillEnd = gradientEnd ? std::optional(gradientEnd->Modulated(StateTint())
                                                        .WithAlphaScaled(context.alpha))
                                    : std::nullopt,
             .outlineWidth = outlineWidth * scale.y,
             .outlineColor = outlineColor.Modulated(StateTint()).WithAlphaScaled(context.alpha),
             .shadow = scaledShadow}});
}

void Image::DrawPicture(const UiDrawContext& context, Vec2 center, Vec2 size) {
    const Color tint = FinalColor(context.alpha);
    if (fillAmount_ < 1.0f && sprite) {
        DrawFilled(context, sprite, center, size, tint);
        return;
    }
    Vec2 drawn = size;
    if (preserveAspect && sprite && sprite->Width() > 0 && sprite->Height() > 0) {
        const float aspect = static_cast<float>(sprite->Width()) / sprite->Height();
        // A box wider than the picture is limited by its height: 200x100 with an aspect of 0.5
        // gives 50x100. Otherwise the width limits it: 100x200 with an aspect of 1 gives 100x100.
        drawn = size.x / size.y > aspect ? Vec2{size.y * aspect, size.y}
                                         : Vec2{size.x, size.x / aspect};
    } else if (preserveAspect && !sprite) {
        const float side = std::min(size.x, size.y);  // emoji are square
        drawn = {side, side};
    }
    // A texture wins when both a sprite and an emoji index are set.
    context.list.Add({.layer = context.layer,
                      .order = context.order,
                      .clip = context.clip,
                      .shape = SpriteCommand{.texture = sprite,
                                             .emojiIndex = sprite ? -1 : emojiIndex,
                                             .position = center,
                                             .size = drawn,
                                             .tint = tint}});
}

}  // namespace engine
