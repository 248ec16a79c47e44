/*
 * Turns draw commands into textured triangles and sends them to the render device in batches. Draw
 * sets the clip, works out the mapping to output pixels and passes the command to the matching
 * DrawShape. Plain shapes are built by the mesh functions between BeginShape and EndShape, while
 * sprites and text pictures go through AddImage. Both add to one batch that holds a single
 * texture, and it is flushed when the texture or clip changes, before an atlas page is reused, and
 * in Finish. Finish must therefore end a run of draws, or the last batch stays unsent.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Presents a standalone texture as an image covering all of it, so that sprites can share AddImage
// with atlas pictures.
AtlasImage WholeTexture(const Texture& texture) {
    return {texture.Get(),
            {0, 0, texture.Width(), texture.Height()},
            texture.Width(),
            texture.Height(),
            -1};
}

// Rounds outwards so that partly covered pixels are kept: x 10.2 with width 5 spans 10 to 16, a
// width of 6.
SDL_Rect ToPixels(Rect r) {
    int left = static_cast<int>(std::floor(r.x));
    int top = static_cast<int>(std::floor(r.y));
    int right = static_cast<int>(std::ceil(r.Right()));
    int bottom = static_cast<int>(std::ceil(r.Bottom()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// World space maps with a negative y scale, so a mapped size can have a negative height; the
// shapes need plain extents.
Vec2 Abs(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

}  // namespace

Painter::Painter(RenderDevice& device, TextRenderer& text) : device_(device), text_(text) {
    SDL_RendererInfo info{};
    // If the query fails, the bias and the atlas sharing keep their default values.
    if (SDL_GetRendererInfo(device_.Renderer(), &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        // The software renderer drops the fraction of a vertex position, so half a pixel makes it
        // round to the nearest one: 10.7 becomes 11.2 and lands on 11 instead of 10.
        vertexBias_ = 0.5f;
        // SDL's software rasteriser blends flat triangles through a fast blitter but
        // textured ones pixel by pixel: there, fewer calls would cost more time.
        shapesFromAtlas_ = false;
    }
    // PlaceLayout hands over its pictures through this callback, so text joins the same batch as
    // everything else.
    imageSink_ = [this](const AtlasImage& image, const SDL_FRect& dest, Color tint) {
        AddImage(image, dest, tint);
    };
    // Reusing an atlas page overwrites pictures the batch may still point at.
    text_.SetBeforePageReuse([this] { FlushBatch(); });
    // Gives the camera a screen size from the start, so world-space commands can be mapped before
    // a caller sets a camera.
    SetCamera(Camera2D());
}

Painter::~Painter() {
    // The text renderer is only referenced here and may outlive the painter, so the callback
    // holding `this` has to go. Geometry still in the batch is dropped, not drawn.
    text_.SetBeforePageReuse(nullptr);
}

// Overrides the choice the constructor made from the renderer type.
void Painter::ShareAtlasWithShapes(bool share) {
    FlushBatch();
    shapesFromAtlas_ = share;
}

void Painter::SetCamera(const Camera2D& camera) {
    camera_ = camera;
    // The camera works in canvas units; TransformFor adds the step to output pixels. The canvas
    // size is read at this call, so a later change of it needs the camera set again.
    camera_.SetScreenSize(device_.Mapping().canvasSize);
}

Painter::SpaceTransform Painter::TransformFor(Space space) const {
    const CanvasMapping& mapping = device_.Mapping();
    if (space == Space::Canvas) {
        return {mapping.offset, {mapping.scale, mapping.scale}};
    }
    // World units go to canvas units and then to output pixels: 50 pixels per unit at a canvas
    // scale of 2 gives 100. The negative y scale is there because world y grows upwards and output
    // y downwards.
    float unit = camera_.PixelsPerUnit() * mapping.scale;
    Vec2 origin = mapping.CanvasToOutput(camera_.WorldToScreen({0.0f, 0.0f}));
    return {origin, {unit, -unit}};
}

// Text is laid out in canvas units, with the canvas scale applied only when it is placed, so that
// scale is divided out here. At 50 canvas units per world unit, a world size of 0.5 becomes 25.
TextStyle Painter::CanvasStyle(const TextStyle& style, const SpaceTransform& t) const {
    const float toCanvas = t.Length(1.0f) / device_.Mapping().scale;
    TextStyle scaled = style;
    scaled.size *= toCanvas;
    scaled.wrapWidth *= toCanvas;
    return scaled;
}

Vec2 Painter::MeasureRichText(std::string_view markup, const TextStyle& style, Space space) {
    SpaceTransform t = TransformFor(space);
    const float toCanvas = t.Length(1.0f) / device_.Mapping().scale;
    // The layout is measured in canvas units; dividing by the same factor returns the result in
    // the caller's space.
    return text_.MeasureRichText(markup, CanvasStyle(style, t)) / toCanvas;
}

// The clip is in canvas coordinates whatever space the command uses. Without one, drawing is still
// limited to the canvas area of the output.
void Painter::UseClip(const std::optional<Rect>& clip) {
    const CanvasMapping& mapping = device_.Mapping();
    Rect area = mapping.CanvasArea();
    if (clip) {
        Rect mapped{mapping.offset.x + clip->x * mapping.scale,
                    mapping.offset.y + clip->y * mapping.scale, clip->w * mapping.scale,
                    clip->h * mapping.scale};
        float left = std::max(area.x, mapped.x);
        float top = std::max(area.y, mapped.y);
        // The overlap of the two rectangles; where they do not meet, the size becomes 0 instead of
        // negative.
        area = {left, top, std::max(0.0f, std::min(area.Right(), mapped.Right()) - left),
                std::max(0.0f, std::min(area.Bottom(), mapped.Bottom()) - top)};
    }
    SDL_Rect pixels = ToPixels(area);
    // Compared in whole pixels, so commands that share a clip stay in one batch.
    if (clip_ && SDL_RectEquals(&*clip_, &pixels)) {
        return;
    }
    // The batch must go out under the old clip, since SDL applies the clip in force when geometry
    // is submitted.
    FlushBatch();
    clip_ = pixels;
    SDL_RenderSetClipRect(device_.Renderer(), &pixels);
}

void Painter::FlushBatch() {
    if (batch_.Empty()) {
        return;
    }
    device_.DrawGeometry(batchTexture_, batch_.vertices, batch_.indices);
    // Only the geometry is cleared. The batch's texture and white point remain, so the next shape
    // can go on with them.
    batch_.Clear();
}

void Painter::UseTexture(SDL_Texture* texture) {
    if (texture == batchTexture_) {
        return;
    }
    // Has to come before the assignment, because FlushBatch draws with `batchTexture_`.
    FlushBatch();
    batchTexture_ = texture;
    // The white point belongs to one texture, so it is looked up again at each change and stays
    // unset for a texture without a white block.
    batchWhite_.reset();
    if (std::optional<AtlasImage> white = text_.Atlas().WhiteBlockOf(texture)) {
        batchWhite_ = white->Uv(0.5f, 0.5f);
    }
}

// Picks a texture that plain shapes can be drawn with and returns the index of the shape's first
// vertex, which EndShape needs. If the current texture has a white block the shape joins its
// batch; otherwise it moves to the atlas's white block, or to no texture when there is none.
std::size_t Painter::BeginShape() {
    if (!shapesFromAtlas_) {
        UseTexture(nullptr);
    } else if (!batchWhite_) {
        const AtlasImage* white = text_.Atlas().WhiteBlock();
        UseTexture(white != nullptr ? white->texture : nullptr);
    }
    // Read after UseTexture, since a flush there empties the batch and would make an earlier index
    // wrong.
    return batch_.vertices.size();
}

void Painter::EndShape(std::size_t firstVertex) {
    // All of the shape's vertices sample one white texel, so the texture leaves their colours
    // unchanged. This replaces whatever coordinates the mesh functions wrote.
    const SDL_FPoint uv = batchWhite_.value_or(SDL_FPoint{0.0f, 0.0f});
    for (std::size_t i = firstVertex; i < batch_.vertices.size(); ++i) {
        batch_.vertices[i].tex_coord = uv;
    }
    ApplyVertexBias(firstVertex);
}

// Adds to the positions in place, so it must run once per vertex; `firstVertex` keeps it off
// shapes already in the batch.
void Painter::ApplyVertexBias(std::size_t firstVertex) {
    if (vertexBias_ == 0.0f) {
        return;
    }
    for (std::size_t i = firstVertex; i < batch_.vertices.size(); ++i) {
        batch_.vertices[i].position.x += vertexBias_;
        batch_.vertices[i].position.y += vertexBias_;
    }
}

void Painter::AddImage(const AtlasImage& image, const SDL_FRect& dest, Color tint, float rotation,
                       Vec2 pivot) {
    if (image.texture == nullptr || tint.a == 0 || dest.w <= 0.0f || dest.h <= 0.0f) {
        return;
    }
    // Must precede reading `base`, because a change of texture flushes the batch and restarts
    // vertex numbering at 0.
    UseTexture(image.texture);
    std::array<Vec2, 4> corners = {Vec2{dest.x, dest.y}, Vec2{dest.x + dest.w, dest.y},
                                   Vec2{dest.x + dest.w, dest.y + dest.h},
                                   Vec2{dest.x, dest.y + dest.h}};
    if (rotation != 0.0f) {
        // Counter-clockwise on screen, where y grows downwards.
        const float radians = rotation * PI / 180.0f;
        const float cosA = std::cos(radians);
        const float sinA = std::sin(radians);
        for (Vec2& corner : corners) {
            // At 90 degrees an offset of (10, 0), right of the pivot, becomes (0, -10), above it.
            const Vec2 d = corner - pivot;
            corner = pivot + Vec2{d.x * cosA + d.y * sinA, -d.x * sinA + d.y * cosA};
        }
    }
    // Listed in the same order as the corners, so the picture turns with its box.
    const std::array<SDL_FPoint, 4> uvs = {image.Uv(0.0f, 0.0f), image.Uv(1.0f, 0.0f),
                                           image.Uv(1.0f, 1.0f), image.Uv(0.0f, 1.0f)};
    const int base = static_cast<int>(batch_.vertices.size());
    const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        batch_.vertices.push_back({{corners[i].x, corners[i].y}, color, uvs[i]});
    }
    batch_.indices.insert(batch_.indices.end(),
                          {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Painter::Finish() {
    FlushBatch();
    // SDL's clip is removed below, so the remembered one is forgotten too; otherwise UseClip would
    // skip setting an equal clip on the next draw.
    clip_.reset();
    SDL_RenderSetClipRect(device_.Renderer(), nullptr);
}

void Painter::Draw(const DrawCommand& command) {
    // Comes before any geometry is added, since it may flush the batch.
    UseClip(command.clip);
    SpaceTransform transform = TransformFor(command.space);
    std::visit([&](const auto& shape) { DrawShape(shape, transform); }, command.shape);
}

void Painter::DrawShape(const SpriteCommand& c, const SpaceTransform& t) {
    std::optional<AtlasImage> image;
    // An emoji index of 0 or more takes precedence over the texture. If neither yields a picture,
    // the sprite draws nothing.
    if (c.emojiIndex >= 0) {
        if (const AtlasImage* emoji = text_.EmojiImage(c.emojiIndex)) {
            image = *emoji;
        }
    } else if (c.texture != nullptr && c.texture->IsValid()) {
        image = WholeTexture(*c.texture);
    }
    if (!image) {
        return;
    }
    Vec2 size = Abs(t.Vector(c.size));
    Vec2 pivotPoint = t.Point(c.position);
    // The pivot is a fraction of the box from its top-left corner on screen: (0.5, 1) puts the
    // position at the bottom middle. Rotation turns about the same point.
    Vec2 topLeft = pivotPoint - Vec2{c.pivot.x * size.x, c.pivot.y * size.y};
    SDL_FRect dest{topLeft.x, topLeft.y, size.x, size.y};
    if (c.emojiIndex >= 0) {
        // Emoji keep their aspect inside the box.
        float fit = std::min(size.x / image->Width(), size.y / image->Height());
        // A 100 by 100 picture in a 60 by 40 box is scaled by 0.4 to 40 by 40 and moved 10 to the
        // right to centre it. The pivot still refers to the whole box.
        dest.w = image->Width() * fit;
        dest.h = image->Height() * fit;
        dest.x += (size.x - dest.w) * 0.5f;
        dest.y += (size.y - dest.h) * 0.5f;
    }
    AddImage(*image, dest, c.tint, c.rotation, pivotPoint);
}

void Painter::DrawShape(const RoundedRectCommand& c, const SpaceTransform& t) {
    Vec2 center = t.Point(c.center);
    Vec2 size = Abs(t.Vector(c.size));
    // A negative corner radius asks for fully rounded ends, half the shorter side.
    float radius =
        c.cornerRadius < 0.0f ? std::min(size.x, size.y) * 0.5f : t.Length(c.cornerRadius);
    const std::size_t first = BeginShape();
    // Added first, so the face and outline in the same batch are drawn over it.
    if (c.shadow) {
        float spread = t.Length(c.shadow->spread);
        float blur = std::max(t.Length(c.shadow->blur), EDGE_FEATHER);
        Vec2 offset = t.Vector(c.shadow->offset);
        // The spread enlarges the box and the corner radius alike, which keeps the shadow's
        // corners concentric with the face's.
        auto outline = RoundedRectOutline(center + offset, size + Vec2{2 * spread, 2 * spread},
                                          radius + spread);
        // Under an opaque face the shadow's solid middle never shows.
        bool hidden = c.fill.a == 255 && offset.Length() + spread <= blur * 0.5f &&
                      blur <= std::min(size.x, size.y);
        // The shadow turns solid half a blur inside its own outline. With spread 2, an offset 3
        // long and blur 12, that point is at least 1 pixel inside the face's edge (2 + 3 - 6), so
        // the middle can be left out.
        AppendConvexFill(batch_, outline, c.shadow->color, blur, hidden);
    }
    auto outline = RoundedRectOutline(center, size, radius);
    const std::size_t firstFillVertex = batch_.vertices.size();
    AppendConvexFill(batch_, outline, c.fill, EDGE_FEATHER);
    if (c.fillEnd) {
        // Limited to the fill's vertices so that the shadow keeps its colour, and run before
        // EndShape shifts positions that the gradient is measured from.
        ShadeDiagonally(std::span(batch_.vertices).subspan(firstFillVertex), center, size, c.fill,
                        *c.fillEnd);
    }
    if (c.outlineWidth > 0.0f) {
        AppendConvexOutline(batch_, outline, t.Length(c.outlineWidth), c.outlineColor,
                            EDGE_FEATHER);
    }
    EndShape(first);
}

void Painter::DrawShape(const FilledImageCommand& c, const SpaceTransform& t) {
    Vec2 center = t.Point(c.center);
    Vec2 size = Abs(t.Vector(c.size));
    Rect rect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    // Without a usable texture the same fill is drawn in the plain tint, as for a simple progress
    // bar.
    if (c.texture == nullptr || !c.texture->IsValid()) {
        const std::size_t first = BeginShape();
        AppendFilledRect(batch_, rect, c.fill, c.tint);
        EndShape(first);
        return;
    }
    // The rectangle's texture coordinates span the whole texture.
    UseTexture(c.texture->Get());
    // BeginShape and EndShape are not used here, because EndShape would overwrite the texture
    // coordinates; only the bias is applied.
    const std::size_t first = batch_.vertices.size();
    AppendFilledRect(batch_, rect, c.fill, c.tint);
    ApplyVertexBias(first);
}

void Painter::DrawShape(const DiscCommand& c, const SpaceTransform& t) {
    const std::size_t first = BeginShape();
    // A radius of 0 gives coincident points, which the fill discards, so nothing is drawn.
    AppendConvexFill(batch_, CircleOutline(t.Point(c.center), t.Length(c.radius)), c.color,
                     EDGE_FEATHER);
    EndShape(first);
}

void Painter::DrawShape(const RingCommand& c, const SpaceTransform& t) {
    float sweep = std::clamp(c.fill, 0.0f, 1.0f) * 360.0f;
    // AppendRing only sweeps clockwise, so a counter-clockwise ring starts earlier and ends at its
    // start angle: a quarter from 0 is drawn from -90 to 0.
    float start = c.clockwise ? c.startDegrees : c.startDegrees - sweep;
    const std::size_t first = BeginShape();
    AppendRing(batch_, t.Point(c.center), t.Length(c.radius), t.Length(c.thickness), start, sweep,
               c.color, EDGE_FEATHER);
    EndShape(first);
}

void Painter::DrawShape(const LineCommand& c, const SpaceTransform& t) {
    const std::size_t first = BeginShape();
    AppendLine(batch_, t.Point(c.from), t.Point(c.to), t.Length(c.thickness), c.color,
               EDGE_FEATHER);
    EndShape(first);
}

void Painter::DrawShape(const TextCommand& c, const SpaceTransform& t) {
    const float canvasScale = device_.Mapping().scale;
    const TextLayout& layout = text_.Layout(c.markup, CanvasStyle(c.style, t));
    if (layout.items.empty()) {
        return;
    }
    // The pivot is taken over the layout's alignment width and full height, scaled from canvas
    // units to output pixels.
    Vec2 box = Vec2{layout.alignWidth, layout.size.y} * canvasScale;
    Vec2 origin = t.Point(c.position) - Vec2{c.pivot.x * box.x, c.pivot.y * box.y};
    text_.PlaceLayout(layout, origin, canvasScale, c.style.color, c.opacity, imageSink_);
}

}  // namespace engine
