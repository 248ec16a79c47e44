#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void SetTint(const Texture& texture, Color tint) {
    SDL_SetTextureColorMod(texture.Get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.Get(), tint.a);
}

SDL_Rect ToPixels(Rect r) {
    int left = static_cast<int>(std::floor(r.x));
    int top = static_cast<int>(std::floor(r.y));
    int right = static_cast<int>(std::ceil(r.Right()));
    int bottom = static_cast<int>(std::ceil(r.Bottom()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Vec2 Abs(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

}  // namespace

Painter::Painter(RenderDevice& device, TextRenderer& text) : _device(device), _text(text) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_device.Renderer(), &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        _vertexBias = 0.5f;
    }
    _white = Texture::WhitePixel(_device.Renderer());
    SetCamera(Camera2D());
}

void Painter::SetCamera(const Camera2D& camera) {
    _camera = camera;
    _camera.SetScreenSize(_device.Mapping().canvasSize);
}

Painter::SpaceTransform Painter::TransformFor(Space space) const {
    const CanvasMapping& mapping = _device.Mapping();
    if (space == Space::Canvas) {
        return {mapping.offset, {mapping.scale, mapping.scale}};
    }
    float unit = _camera.PixelsPerUnit() * mapping.scale;
    Vec2 origin = mapping.CanvasToOutput(_camera.WorldToScreen({0.0f, 0.0f}));
    return {origin, {unit, -unit}};
}

TextStyle Painter::CanvasStyle(const TextStyle& style, const SpaceTransform& t) const {
    const float toCanvas = t.Length(1.0f) / _device.Mapping().scale;
    TextStyle scaled = style;
    scaled.size *= toCanvas;
    scaled.wrapWidth *= toCanvas;
    return scaled;
}

Vec2 Painter::MeasureRichText(std::string_view markup, const TextStyle& style, Space space) {
    SpaceTransform t = TransformFor(space);
    const float toCanvas = t.Length(1.0f) / _device.Mapping().scale;
    return _text.MeasureRichText(markup, CanvasStyle(style, t)) / toCanvas;
}

void Painter::UseClip(const std::optional<Rect>& clip) {
    const CanvasMapping& mapping = _device.Mapping();
    Rect area = mapping.CanvasArea();
    if (clip) {
        Rect mapped{mapping.offset.x + clip->x * mapping.scale,
                    mapping.offset.y + clip->y * mapping.scale, clip->w * mapping.scale,
                    clip->h * mapping.scale};
        float left = std::max(area.x, mapped.x);
        float top = std::max(area.y, mapped.y);
        area = {left, top, std::max(0.0f, std::min(area.Right(), mapped.Right()) - left),
                std::max(0.0f, std::min(area.Bottom(), mapped.Bottom()) - top)};
    }
    SDL_Rect pixels = ToPixels(area);
    if (_clip && SDL_RectEquals(&*_clip, &pixels)) {
        return;
    }
    FlushBatch();
    _clip = pixels;
    SDL_RenderSetClipRect(_device.Renderer(), &pixels);
}

void Painter::SubmitGeometry(SDL_Texture* texture, Mesh& mesh) {
    if (mesh.Empty()) {
        return;
    }
    if (_vertexBias != 0.0f) {
        for (SDL_Vertex& v : mesh.vertices) {
            v.position.x += _vertexBias;
            v.position.y += _vertexBias;
        }
    }
    SDL_RenderGeometry(_device.Renderer(), texture, mesh.vertices.data(),
                       static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
    mesh.Clear();
}

void Painter::FlushBatch() {
    SubmitGeometry(nullptr, _batch);
}

void Painter::Finish() {
    FlushBatch();
    _clip.reset();
    SDL_RenderSetClipRect(_device.Renderer(), nullptr);
}

void Painter::Draw(const DrawCommand& command) {
    UseClip(command.clip);
    SpaceTransform transform = TransformFor(command.space);
    std::visit([&](const auto& shape) { DrawShape(shape, transform); }, command.shape);
}

void Painter::DrawShape(const SpriteCommand& c, const SpaceTransform& t) {
    const Texture* texture = c.emojiIndex >= 0 ? _text.EmojiTexture(c.emojiIndex) : c.texture;
    if (texture == nullptr || !texture->IsValid()) {
        return;
    }
    Vec2 size = Abs(t.Vector(c.size));
    Vec2 pivotPoint = t.Point(c.position);
    Vec2 topLeft = pivotPoint - Vec2{c.pivot.x * size.x, c.pivot.y * size.y};
    SDL_FRect dest{topLeft.x, topLeft.y, size.x, size.y};
    if (c.emojiIndex >= 0) {
        // Emoji keep their aspect inside the box.
        float fit = std::min(size.x / texture->Width(), size.y / texture->Height());
        dest.w = texture->Width() * fit;
        dest.h = texture->Height() * fit;
        dest.x += (size.x - dest.w) * 0.5f;
        dest.y += (size.y - dest.h) * 0.5f;
    }
    FlushBatch();
    SetTint(*texture, c.tint);
    if (c.rotation == 0.0f) {
        SDL_RenderCopyF(_device.Renderer(), texture->Get(), nullptr, &dest);
        return;
    }
    SDL_FPoint centre{pivotPoint.x - dest.x, pivotPoint.y - dest.y};
    // SDL turns clockwise on screen.
    SDL_RenderCopyExF(_device.Renderer(), texture->Get(), nullptr, &dest, -c.rotation, &centre,
                      SDL_FLIP_NONE);
}

void Painter::DrawShape(const RoundedRectCommand& c, const SpaceTransform& t) {
    Vec2 center = t.Point(c.center);
    Vec2 size = Abs(t.Vector(c.size));
    float radius =
        c.cornerRadius < 0.0f ? std::min(size.x, size.y) * 0.5f : t.Length(c.cornerRadius);
    if (c.shadow) {
        float spread = t.Length(c.shadow->spread);
        float blur = std::max(t.Length(c.shadow->blur), EDGE_FEATHER);
        Vec2 offset = t.Vector(c.shadow->offset);
        auto outline = RoundedRectOutline(center + offset, size + Vec2{2 * spread, 2 * spread},
                                          radius + spread);
        // Under an opaque face the shadow's solid middle never shows.
        bool hidden = c.fill.a == 255 && offset.Length() + spread <= blur * 0.5f &&
                      blur <= std::min(size.x, size.y);
        AppendConvexFill(_batch, outline, c.shadow->color, blur, hidden);
    }
    auto outline = RoundedRectOutline(center, size, radius);
    const std::size_t firstFillVertex = _batch.vertices.size();
    AppendConvexFill(_batch, outline, c.fill, EDGE_FEATHER);
    if (c.fillEnd) {
        ShadeDiagonally(std::span(_batch.vertices).subspan(firstFillVertex), center, size, c.fill,
                        *c.fillEnd);
    }
    if (c.outlineWidth > 0.0f) {
        AppendConvexOutline(_batch, outline, t.Length(c.outlineWidth), c.outlineColor,
                            EDGE_FEATHER);
    }
}

void Painter::DrawShape(const FilledImageCommand& c, const SpaceTransform& t) {
    Vec2 center = t.Point(c.center);
    Vec2 size = Abs(t.Vector(c.size));
    Rect rect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    if (c.texture == nullptr || !c.texture->IsValid()) {
        AppendFilledRect(_batch, rect, c.fill, c.tint);
        return;
    }
    FlushBatch();
    SetTint(*c.texture, colors::White);
    AppendFilledRect(_scratch, rect, c.fill, c.tint);
    SubmitGeometry(c.texture->Get(), _scratch);
}

void Painter::DrawShape(const DiscCommand& c, const SpaceTransform& t) {
    AppendConvexFill(_batch, CircleOutline(t.Point(c.center), t.Length(c.radius)), c.color,
                     EDGE_FEATHER);
}

void Painter::DrawShape(const RingCommand& c, const SpaceTransform& t) {
    float sweep = std::clamp(c.fill, 0.0f, 1.0f) * 360.0f;
    float start = c.clockwise ? c.startDegrees : c.startDegrees - sweep;
    AppendRing(_batch, t.Point(c.center), t.Length(c.radius), t.Length(c.thickness), start, sweep,
               c.color, EDGE_FEATHER);
}

void Painter::DrawShape(const LineCommand& c, const SpaceTransform& t) {
    AppendLine(_batch, t.Point(c.from), t.Point(c.to), t.Length(c.thickness), c.color,
               EDGE_FEATHER);
}

void Painter::DrawShape(const TextCommand& c, const SpaceTransform& t) {
    const float canvasScale = _device.Mapping().scale;
    const TextLayout& layout = _text.Layout(c.markup, CanvasStyle(c.style, t));
    if (layout.items.empty()) {
        return;
    }
    Vec2 box = Vec2{layout.alignWidth, layout.size.y} * canvasScale;
    Vec2 origin = t.Point(c.position) - Vec2{c.pivot.x * box.x, c.pivot.y * box.y};
    FlushBatch();
    _text.DrawLayout(layout, origin, canvasScale, c.style.color, c.opacity);
}

}  // namespace engine
