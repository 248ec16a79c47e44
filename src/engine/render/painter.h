#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/draw_command.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/text_renderer.h"

namespace engine {

// Turns draw commands into SDL calls on a device: converts their space to output pixels
// (world through the camera onto the canvas, the canvas through the device's letterbox
// mapping), tessellates shapes, and batches consecutive commands that draw from the same
// texture into one geometry call. Text, emoji and flat shapes all draw from the text
// atlas (shapes from the white block of its pages), so a whole screen usually goes out
// in a few calls: one more for each clip change and each picture with a texture of its
// own. On the software renderer flat shapes are drawn untextured instead (faster there;
// see ShareAtlasWithShapes). Everything is clipped to the canvas so the letterbox bars
// stay clean.
// Holds a texture of the device's renderer: destroy it before the device.
class Painter {
  public:
    // Width of the soft edge given to shapes, in output pixels.
    static constexpr float EDGE_FEATHER = 1.25f;

    Painter(RenderDevice& device, TextRenderer& text);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The camera's screen is the canvas: its screen size is set to the canvas size.
    void SetCamera(const Camera2D& camera);
    const Camera2D& Camera() const { return camera_; }

    // The size a text command would take, in the units of `space` (pieces on the play
    // field size their label in world units).
    Vec2 MeasureRichText(std::string_view markup, const TextStyle& style, Space space);

    // Whether flat shapes sample the atlas's white block (and batch with text) or draw
    // untextured. On by default, except on the software renderer.
    void ShareAtlasWithShapes(bool share);
    bool SharesAtlasWithShapes() const { return shapesFromAtlas_; }

    void Draw(const DrawCommand& command);
    // Sends what is still batched; call once after the last command of a frame.
    void Finish();

  private:
    // Maps one command's space to output pixels.
    struct SpaceTransform {
        Vec2 origin;      // output position of the space's origin
        Vec2 axes{1, 1};  // output pixels per unit along x and y (y negative for world)
        Vec2 Point(Vec2 p) const { return origin + Vec2{p.x * axes.x, p.y * axes.y}; }
        Vec2 Vector(Vec2 v) const { return {v.x * axes.x, v.y * axes.y}; }
        float Length(float l) const { return l * axes.x; }
    };

    SpaceTransform TransformFor(Space space) const;
    // The style in canvas pixels, which is where text is laid out whatever its space.
    TextStyle CanvasStyle(const TextStyle& style, const SpaceTransform& t) const;
    void UseClip(const std::optional<Rect>& clip);
    void FlushBatch();

    // Makes the batch draw from `texture`, sending first what was batched with another.
    void UseTexture(SDL_Texture* texture);
    // Flat shapes: the batch draws from an atlas page; returns where the shape's vertices
    // start, for EndShape to point them at the page's white block.
    std::size_t BeginShape();
    void EndShape(std::size_t firstVertex);
    // Moves the vertices from `firstVertex` on by the software renderer's rounding bias
    // (pictures placed as rectangles are copied, which needs none).
    void ApplyVertexBias(std::size_t firstVertex);
    // A picture into `dest` (output pixels), turned `rotation` degrees counter-clockwise
    // on screen about `pivot` (output pixels).
    void AddImage(const AtlasImage& image, const SDL_FRect& dest, Color tint, float rotation = 0.0f,
                  Vec2 pivot = {});

    void DrawShape(const SpriteCommand& c, const SpaceTransform& t);
    void DrawShape(const RoundedRectCommand& c, const SpaceTransform& t);
    void DrawShape(const FilledImageCommand& c, const SpaceTransform& t);
    void DrawShape(const DiscCommand& c, const SpaceTransform& t);
    void DrawShape(const RingCommand& c, const SpaceTransform& t);
    void DrawShape(const LineCommand& c, const SpaceTransform& t);
    void DrawShape(const TextCommand& c, const SpaceTransform& t);

    RenderDevice& device_;
    TextRenderer& text_;
    Camera2D camera_;
    Mesh batch_;
    SDL_Texture* batchTexture_ = nullptr;
    // Texture coordinates of the white block when the batch draws from an atlas page.
    std::optional<SDL_FPoint> batchWhite_;
    std::optional<SDL_Rect> clip_;
    // The software renderer truncates triangle vertices to whole pixels; half a pixel
    // turns that into rounding, so shapes stay centred where they were asked to be.
    float vertexBias_ = 0.0f;
    bool shapesFromAtlas_ = true;
    ImageSink imageSink_;
};

}  // namespace engine
